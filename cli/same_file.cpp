/*
 * Detects an output that is one of the command's own inputs. outputIsNoInput compares the output
 * with the inputs in turn through namesTheSameFile and stops at the first match with a usage
 * error.
 */
#include "cli/same_file.h"

#include "platform/system/pm_system.h"

namespace tool {

bool namesTheSameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  FILEIDENTITY first{}, second{};
  // A name that does not exist (yet) names no file the other could be.
  if (DosQueryFileIdentity(a.c_str(), &first) != 0 || DosQueryFileIdentity(b.c_str(), &second) != 0)
    return false;
  // Inode numbers repeat across file systems, so the device must match as well.
  return first.device == second.device && first.inode == second.inode;
}

bool outputIsNoInput(const CommandInfo& info, const Streams& io, const std::string& output,
                     const std::vector<std::string>& inputs, int* exitCode) {
  for (const std::string& input : inputs) {
    if (!namesTheSameFile(output, input)) continue;
    *exitCode = usageError(info, io,
                           "the output '" + output + "' is the input '" + input +
                               "' (the same file); name another output");
    return false;
  }
  return true;
}

}  // namespace tool
