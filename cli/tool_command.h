// The commands of pmvexa-tool: each is a function over its own arguments
// (argv[0] is the command's name) that writes results to out and messages to
// err, and returns the exit code.
#pragma once

#include <cstdio>

namespace tool {

// Exit codes of the command-line conventions.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;  // an unreadable file, a failed write
constexpr int kExitUsage = 2;    // wrong arguments

struct Streams {
  std::FILE* out;
  std::FILE* err;
};

struct Command {
  const char* name;
  const char* synopsis;  // the arguments after the name, for --help
  const char* summary;   // one line of what it does
  int (*run)(int argc, char** argv, const Streams& io);
};

// All commands, in the order of the help text; ends with a null name.
extern const Command kCommands[];

// The whole program: dispatches argv[1] to its command.
int runTool(int argc, char** argv, const Streams& io);

}  // namespace tool
