// The one way a command of pmvexa-tool writes a file. An Output is made
// only by claimOutput, which refuses (exit 2) an output that names one of
// the command's inputs, before anything is read or written; writeOutput
// takes only an Output. So a command cannot write without that check.
#pragma once

#include "core/packed/packing.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/tool_io.h"

namespace tool {

class Output {
 public:
  const std::string& path() const { return path_; }

 private:
  friend bool claimOutput(const CommandInfo&, const Streams&, const Arguments&, const std::string&,
                          const std::vector<std::string>&, Output*, int*);
  std::string path_;
  bool noBackup_ = false;  // --no-backup: an in-place write may go on without one
  bool json_ = false;      // --json: a failure is told on standard output too
  friend bool writeOutput(const CommandInfo&, const Streams&, const Output&, const std::uint8_t*,
                          std::size_t, Packing, int*);
};

// Whether two names are the same file: the same path, or another name of
// it (./name, a symbolic or hard link), compared by device and inode.
bool namesTheSameFile(const std::string& a, const std::string& b);

// The output of the command, when it is none of `inputs`; else a usage
// error and false, *exitCode kExitUsage.
bool claimOutput(const CommandInfo& info, const Streams& io, const Arguments& args,
                 const std::string& path, const std::vector<std::string>& inputs, Output* output,
                 int* exitCode);

// Writes the bytes through the program's own save (compressed again first
// for a gzip font). A failure is told on standard error and, with --json,
// as {"error": ..., "output": ...} on standard output; false with
// *exitCode kExitFailure then. An in-place write that finds no room for a
// backup (or cannot read the file for one) is refused unless --no-backup.
bool writeOutput(const CommandInfo& info, const Streams& io, const Output& output,
                 const std::uint8_t* bytes, std::size_t size, Packing packing, int* exitCode);
inline bool writeOutput(const CommandInfo& info, const Streams& io, const Output& output,
                        const std::vector<std::uint8_t>& bytes, Packing packing, int* exitCode) {
  return writeOutput(info, io, output, bytes.data(), bytes.size(), packing, exitCode);
}

}  // namespace tool
