// The command table of pmvexa-tool. A new command: a file tool/command_<name>.cpp
// with its run function, declared here and given one row.
#include "tool/tool_command.h"

namespace tool {

const Command kCommands[] = {
    {nullptr, nullptr, nullptr, nullptr},
};

}  // namespace tool
