/*
 * Saves a command's result in two steps: claimOutput compares the output name with the inputs and
 * fills the Output, then writeOutput packs the bytes if asked and hands them to DosReplaceFileWith
 * in one call. The Output carries the path and the --no-backup and --json choices from the first
 * step to the second. Failures of the second step go through failWrite, which reports them and
 * supplies the exit code.
 */
#include "cli/tool_output.h"

#include <cstdio>

#include "core/packed/unpack.h"
#include "platform/system/pm_system.h"

namespace tool {
namespace {

// The message of a failed save: the system's reason, and the backup where
// a failed write left one.
std::string saveFailureText(const std::string& path, APIRET rc, const std::string& keptBackup) {
  if (rc == ERROR_NO_BACKUP)
    return "cannot write '" + path + "' safely: it must be written in place (other hard links, "
           "an owner, a folder or an attribute that a new file would lose), and no whole backup "
           "fits beside it or in the temporary folder, or it cannot be read to make one; it is "
           "left as it was (--no-backup writes it in place without one; a crash during that "
           "write leaves it half old, half new)";
  std::string text = "cannot write '" + path + "': " + systemReason(rc);
  // An empty keptBackup is taken to mean that the old file is intact; otherwise this path is how
  // the user learns where the old bytes are, so it must stay in the message.
  text += keptBackup.empty() ? "; it is left as it was"
                             : "; its old bytes could not be put back and are in '" + keptBackup + "'";
  return text;
}

int failWrite(const CommandInfo& info, const Streams& io, const Output& output, bool json,
              const std::string& message) {
  // The temporary strings behind both c_str() calls live until fprintf returns.
  if (json)
    std::fprintf(io.out, "{%s, %s, \"written\": false}\n",
                 ("\"error\": " + jsonString(message)).c_str(),
                 jsonNameField("output", output.path()).c_str());
  return failure(info, io, message);
}

}  // namespace

bool namesTheSameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  FILEIDENTITY first{}, second{};
  // A name that does not exist (yet) names no file the other could be.
  if (DosQueryFileIdentity(a.c_str(), &first) != 0 || DosQueryFileIdentity(b.c_str(), &second) != 0)
    return false;
  // Both numbers must match: an inode number is unique only within its device.
  return first.device == second.device && first.inode == second.inode;
}

bool claimOutput(const CommandInfo& info, const Streams& io, const Arguments& args,
                 const std::string& path, const std::vector<std::string>& inputs, Output* output,
                 int* exitCode) {
  // The inputs are checked before any field is set, so a refusal leaves *output untouched.
  for (const std::string& input : inputs) {
    if (!namesTheSameFile(path, input)) continue;
    *exitCode = usageError(info, io,
                           "the output '" + path + "' is the input '" + input +
                               "' (the same file); name another output");
    return false;
  }
  output->path_ = path;
  output->noBackup_ = args.has("--no-backup");
  output->json_ = args.has("--json");
  return true;
}

bool writeOutput(const CommandInfo& info, const Streams& io, const Output& output,
                 const std::uint8_t* bytes, std::size_t size, Packing packing, int* exitCode) {
  const std::string& path = output.path_;
  std::vector<std::uint8_t> compressed;
  const bool packed = packing != Packing::None;
  // Packing into memory comes before the save, so a failure here has not touched the file.
  if (packed && !packAs(packing, bytes, size, &compressed)) {
    *exitCode = failWrite(info, io, output, output.json_, "cannot compress '" + path + "'; it is left as it was");
    return false;
  }
  const std::uint8_t* data = packed ? compressed.data() : bytes;
  const std::size_t length = packed ? compressed.size() : size;
  // The limit applies to the length actually written: input of 4 GiB or more still passes if it
  // packs to at most 0xFFFFFFFF bytes.
  if (length > 0xFFFFFFFFu) {
    *exitCode = failWrite(info, io, output, output.json_,
                          "cannot write '" + path + "': too large to write; it is left as it was");
    return false;
  }
  std::string keptBackup;
  const APIRET rc = DosReplaceFileWith(path.c_str(), data, static_cast<ULONG>(length),
                                       output.noBackup_ ? REPLACE_NO_BACKUP : 0, &keptBackup);
  if (rc == 0) return true;
  *exitCode = failWrite(info, io, output, output.json_, saveFailureText(path, rc, keptBackup));
  return false;
}

}  // namespace tool
