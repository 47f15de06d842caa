// Runs pmvexa-tool's dispatch in the test process and captures what it
// writes to standard output and standard error.
#pragma once

#include <vector>
#include <string>

struct ToolRun {
  int exitCode;
  std::string out;
  std::string err;
};

// args are the words after the program name.
ToolRun runToolWith(std::vector<std::string> args);
