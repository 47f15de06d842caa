// Dispatch of pmvexa-tool's command line: --help, --version, the command.
#include <cstring>

#include "cli/tool_command.h"

namespace tool {
namespace {

// Goes to out when help was asked for and to err after a usage error, so the stream is the
// caller's choice.
void printHelp(std::FILE* to) {
  std::fprintf(to,
               "Usage: pmvexa-tool COMMAND [ARGUMENTS]\n"
               "       pmvexa-tool --help | --version\n"
               "Works on bitmap text-mode fonts in any file, without a display.\n"
               "Commands:\n");
  for (const Command* c = kCommands; c->name != nullptr; ++c)
    std::fprintf(to, "  %s %s\n      %s\n", c->name, c->synopsis, c->summary);
  std::fprintf(to, "'pmvexa-tool COMMAND --help' describes one command.\n");
}

}  // namespace

int runTool(int argc, char** argv, const Streams& io) {
  // Tested first, as there is no command name in argv[1] to compare otherwise.
  if (argc < 2) {
    std::fprintf(io.err, "pmvexa-tool: no command given\n");
    printHelp(io.err);
    return kExitUsage;
  }
  const char* name = argv[1];
  if (std::strcmp(name, "--help") == 0 || std::strcmp(name, "-h") == 0) {
    printHelp(io.out);
    return kExitOk;
  }
  if (std::strcmp(name, "--version") == 0) {
    std::fprintf(io.out, "pmvexa-tool %s\n", PMVEXA_VERSION);
    return kExitOk;
  }
  // Shifts the arguments by one so that the command finds its own name in argv[0]: rom FILE --to
  // direct arrives with argc 4 and FILE at argv[1].
  for (const Command* c = kCommands; c->name != nullptr; ++c)
    if (std::strcmp(c->name, name) == 0) return c->run(argc - 1, argv + 1, io);
  std::fprintf(io.err, "pmvexa-tool: unknown command '%s'\n", name);
  printHelp(io.err);
  return kExitUsage;
}

}  // namespace tool
