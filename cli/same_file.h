// Whether an output of a command names one of its inputs: the same path,
// or another name of the same file (a symbolic or hard link), compared by
// device and inode.
#pragma once

#include <string>
#include <vector>

#include "cli/tool_io.h"

namespace tool {

bool namesTheSameFile(const std::string& a, const std::string& b);

// A usage error (exit 2) when `output` names one of `inputs`, given before
// anything is read or written; true when the output is another file.
bool outputIsNoInput(const CommandInfo& info, const Streams& io, const std::string& output,
                     const std::vector<std::string>& inputs, int* exitCode);

}  // namespace tool
