// pmvexa-tool checksum: a ROM image's size, stored and computed checksums,
// and writing one of them into the last byte.
#include <cstdio>

#include "core/tools/checksum_logic.h"
#include "cli/tool_io.h"

namespace tool {
namespace {

const CommandInfo kInfo = {
    "checksum", "FILE [--write direct|inverse] [-o OUTFILE] [--dry-run] [--json]",
    "Prints the size of ROM image FILE in Kbit, the checksum stored in its last byte,\n"
    "the direct checksum (the sum of all other bytes modulo 256) and the inverse one\n"
    "(which brings the sum of the whole image to 0).\n"
    "  --write direct|inverse  store that checksum in the last byte\n"
    "  -o OUTFILE              write the result there; FILE is left alone\n"
    "  --dry-run               say what would change, write nothing\n"
    "  --json                  the figures as a JSON object\n"};

}  // namespace

// Returns the exit code. Arguments are checked completely before the file is read, and the image
// is changed only in memory until saveFile runs.
int runChecksum(int argc, char** argv, const Streams& io) {
  Arguments args;
  int code = kExitOk;
  if (!parseArguments(argc, argv, kInfo, {"--write", "-o"}, {"--dry-run", "--json"}, &args,
                      &code, io))
    return code;
  if (args.positional.size() != 1) return usageError(kInfo, io, "one FILE is required");
  const std::string* mode = args.value("--write");
  if (mode != nullptr && *mode != "direct" && *mode != "inverse")
    return usageError(kInfo, io, "--write takes direct or inverse, not '" + *mode + "'");
  // Without --write there is no result to store, so these two options are refused instead of being
  // silently ignored.
  if (mode == nullptr && (args.has("-o") || args.has("--dry-run")))
    return usageError(kInfo, io, "-o and --dry-run go with --write");
  const std::string& path = args.positional[0];
  std::vector<std::uint8_t> data;
  std::string error;
  if (!readFile(path, &data, &error)) return failure(kInfo, io, error);

  const std::uint32_t size = static_cast<std::uint32_t>(data.size());
  const std::uint8_t stored = data[size - 1];
  // Taken while the last byte is still the original one; both candidate checksums derive from this
  // one sum. By the definitions in the help text, other bytes adding up to 0x34 give direct 0x34
  // and inverse 0xCC, since 0x34 + 0xCC = 0x100.
  const std::uint8_t sum = checksumSum(data.data(), size);
  const std::uint8_t direct = directChecksum(sum);
  const std::uint8_t inverse = inverseChecksum(sum);
  const bool dryRun = args.has("--dry-run");
  std::string written;
  if (mode != nullptr) {
    // `stored` keeps the old byte, so the comparison below and the report can still show what the
    // file held.
    data[size - 1] = *mode == "direct" ? direct : inverse;
    const std::string* outName = args.value("-o");
    written = outName != nullptr ? *outName : path;
    // In place, a byte that is already right needs no write. With -o the file is written
    // regardless, since the caller expects a copy there.
    const bool needed = data[size - 1] != stored || outName != nullptr;
    // From here on an empty `written` means that nothing needs writing; both the JSON and the text
    // report test it.
    if (!needed) written.clear();
    // A dry run skips only the save, so its report comes from the same figures as a real run.
    if (needed && !dryRun && !saveFile(written, data, &error)) return failure(kInfo, io, error);
  }
  if (args.has("--json")) {
    std::fprintf(io.out,
                 "{\"size_kbit\": %u, \"stored\": \"%s\", \"direct\": \"%s\", \"inverse\": \"%s\"",
                 romSizeKbit(size), hexByte(stored).c_str(), hexByte(direct).c_str(),
                 hexByte(inverse).c_str());
    // "output" names the target even in a dry run, while "written" is true only after a real save.
    // If the checksum was already in place, "output" is an empty string. jsonString brings its own
    // quotes, so its %s has none.
    if (mode != nullptr)
      std::fprintf(io.out, ", \"new_stored\": \"%s\", \"output\": %s, \"written\": %s",
                   hexByte(data[size - 1]).c_str(), jsonString(written).c_str(),
                   !written.empty() && !dryRun ? "true" : "false");
    std::fprintf(io.out, "}\n");
    return kExitOk;
  }
  std::fprintf(io.out, "size: %u Kbit\nstored: %s\ndirect: %s\ninverse: %s\n", romSizeKbit(size),
               hexByte(stored).c_str(), hexByte(direct).c_str(), hexByte(inverse).c_str());
  if (mode != nullptr) {
    if (written.empty())
      std::fprintf(io.out, "the %s checksum %s is already stored; nothing written\n",
                   mode->c_str(), hexByte(data[size - 1]).c_str());
    else
      std::fprintf(io.out, "%s %s with the %s checksum %s\n", dryRun ? "would write" : "wrote",
                   written.c_str(), mode->c_str(), hexByte(data[size - 1]).c_str());
  }
  return kExitOk;
}

}  // namespace tool
