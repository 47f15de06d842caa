// pmvexa-tool rom: a ROM image between direct and interleaved addressing.
#include <cstdio>

#include "core/tools/rom_addressing_logic.h"
#include "cli/tool_io.h"

namespace tool {
namespace {

const CommandInfo kInfo = {
    "rom", "FILE --to direct|interleaved [-o OUTFILE] [--dry-run]",
    "Rewrites ROM image FILE in the other byte order: --to interleaved puts the bytes\n"
    "at even addresses in the first half and those at odd addresses in the second;\n"
    "--to direct undoes that. A file of odd size keeps its last byte in place.\n"
    "  -o OUTFILE  write the result there; FILE is left alone\n"
    "  --dry-run   say what would be written, write nothing\n"};

}  // namespace

// The whole command line is checked before the file is opened, so a usage error reads and writes
// nothing. When parseArguments returns false, code already holds the exit code, which is 0 after
// --help and 2 after an error.
int runRom(int argc, char** argv, const Streams& io) {
  Arguments args;
  int code = kExitOk;
  if (!parseArguments(argc, argv, kInfo, {"--to", "-o"}, {"--dry-run"}, &args, &code, io))
    return code;
  if (args.positional.size() != 1) return usageError(kInfo, io, "one FILE is required");
  const std::string* to = args.value("--to");
  if (to == nullptr) return usageError(kInfo, io, "--to direct|interleaved is required");
  if (*to != "direct" && *to != "interleaved")
    return usageError(kInfo, io, "--to takes direct or interleaved, not '" + *to + "'");
  const std::string& path = args.positional[0];
  std::vector<std::uint8_t> data;
  std::string error;
  if (!readFile(path, &data, &error)) return failure(kInfo, io, error);
  // The bytes change places across the whole image, so the result goes to a second buffer of the
  // same size. As the help text puts it, bytes 0 1 2 3 4 become 0 2 1 3 4 when interleaved.
  std::vector<std::uint8_t> result(data.size());
  // The cast loses nothing: readFile fills data from a FileBytes, whose size is a 32-bit count.
  const std::uint32_t size = static_cast<std::uint32_t>(data.size());
  if (*to == "interleaved")
    directToInterleaved(data.data(), result.data(), size);
  else
    interleavedToDirect(data.data(), result.data(), size);
  const std::string* outName = args.value("-o");
  // Without -o the result replaces FILE itself.
  const std::string& out = outName != nullptr ? *outName : path;
  const bool dryRun = args.has("--dry-run");
  // A dry run skips the save alone. Reading and converting still happen, so an unreadable FILE
  // fails here too.
  if (!dryRun && !saveFile(out, result, &error)) return failure(kInfo, io, error);
  std::fprintf(io.out, "%s %s: %u bytes, %s\n", dryRun ? "would write" : "wrote", out.c_str(),
               size, to->c_str());
  return kExitOk;
}

}  // namespace tool
