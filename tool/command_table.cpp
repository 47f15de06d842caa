// The command table of pmvexa-tool. A new command: a file tool/command_<name>.cpp
// with its run function, declared here and given one row.
#include "tool/tool_command.h"

namespace tool {

int runFind(int argc, char** argv, const Streams& io);
int runInfo(int argc, char** argv, const Streams& io);

const Command kCommands[] = {
    {"find", "FILE [--json] [--all]", "list the fonts in FILE, best first", runFind},
    {"info", "FILE", "print FILE's size, ROM signature, checksum and font directory", runInfo},
    {nullptr, nullptr, nullptr, nullptr},
};

}  // namespace tool
