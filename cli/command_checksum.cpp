// pmvexa-tool checksum: a ROM image's size, stored and computed checksums,
// and writing one of them into the last byte. Parse the arguments, work
// out the result, print it.
#include <cstdio>

#include "cli/file_bytes.h"
#include "cli/tool_output.h"
#include "core/tools/checksum_logic.h"

namespace tool {
namespace {

// Computes the two checksums of a ROM image and, with --write, puts one of them in its last byte.
// runChecksum passes a Request from parse to compute, which fills a Result, and print turns that
// Result into text or JSON. The first two return false with the exit code in *code, so print runs
// only after both succeeded. Request.output is claimed only when --write was given, so compute
// tests request.mode before it touches it.
const CommandInfo kInfo = {
    "checksum", "FILE [--write direct|inverse] [-o OUTFILE] [--dry-run] [--json]",
    "Prints the size of ROM image FILE in Kbit, the checksum stored in its last byte,\n"
    "the direct checksum (the sum of all other bytes modulo 256) and the inverse one\n"
    "(which brings the sum of the whole image to 0).\n"
    "  --write direct|inverse  store that checksum in the last byte\n"
    "  -o OUTFILE              write the result there; FILE is left alone\n"
    "  --dry-run               say what would change, write nothing\n"
    "  --json                  the figures as a JSON object\n",
    true};

struct Request {
  std::string path;
  const std::string* mode = nullptr;  // --write: "direct" or "inverse"
  // Null without -o; --write then changes FILE itself.
  const std::string* outName = nullptr;
  bool dryRun = false;
  bool json = false;
  Output output;  // claimed when --write is given
};

struct Result {
  std::uint32_t size = 0;
  std::uint8_t stored = 0, direct = 0, inverse = 0;
  // Set only with --write; it stays 0 when the figures are merely printed.
  std::uint8_t newStored = 0;
  std::string written;  // the file written (or that would be); empty when nothing is
};

bool parse(int argc, char** argv, const Streams& io, Arguments* args, Request* request, int* code) {
  if (!parseArguments(argc, argv, kInfo, {"--write", "-o"}, {"--dry-run", "--json"}, args, code, io))
    return false;
  if (args->positional.size() != 1) {
    *code = usageError(kInfo, io, "one FILE is required");
    return false;
  }
  request->path = args->positional[0];
  request->mode = args->value("--write");
  request->outName = args->value("-o");
  request->dryRun = args->has("--dry-run");
  request->json = args->has("--json");
  const std::string* mode = request->mode;
  // After this check mode is null, "direct" or "inverse", so compute may take anything that is not
  // "direct" as inverse.
  if (mode != nullptr && *mode != "direct" && *mode != "inverse") {
    *code = usageError(kInfo, io, "--write takes direct or inverse, not '" + *mode + "'");
    return false;
  }
  if (mode == nullptr && (request->outName != nullptr || request->dryRun || args->has("--no-backup"))) {
    *code = usageError(kInfo, io, "-o, --dry-run and --no-backup go with --write");
    return false;
  }
  // Without --write no output is claimed, and compute returns before it reaches the writing part.
  if (mode == nullptr) return true;
  const std::string& out = request->outName != nullptr ? *request->outName : request->path;
  // With -o, FILE is only read and is handed over as an input. Without it FILE is the output, so
  // the input list stays empty.
  const std::vector<std::string> inputs =
      request->outName != nullptr ? std::vector<std::string>{request->path} : std::vector<std::string>{};
  return claimOutput(kInfo, io, *args, out, inputs, &request->output, code);
}

// The file is held once: the new checksum goes into its own last byte.
bool compute(const Request& request, const Streams& io, FileBytes* file, Result* result, int* code) {
  if (const unsigned rc = file->read(request.path.c_str()); rc != 0) {
    *code = failure(kInfo, io, readFailureText(request.path, rc));
    return false;
  }
  std::uint8_t* data = file->data();
  const std::uint32_t size = file->size();
  result->size = size;
  // Read before the byte is overwritten below, since needed compares the old value with the new.
  // The image must hold at least one byte: size is unsigned, and 0 - 1 would wrap.
  result->stored = data[size - 1];
  const std::uint8_t sum = checksumSum(data, size);
  result->direct = directChecksum(sum);
  result->inverse = inverseChecksum(sum);
  if (request.mode == nullptr) return true;
  result->newStored = *request.mode == "direct" ? result->direct : result->inverse;
  data[size - 1] = result->newStored;
  // When the other bytes sum to 0x1F0, direct is 0xF0 and inverse 0x10. If 0x10 is stored already,
  // --write inverse has nothing to do, but with -o the file is written even so, because OUTFILE
  // has to come into being.
  const bool needed = result->newStored != result->stored || request.outName != nullptr;
  if (!needed) return true;
  // Set ahead of the dry-run return so that print can name the file; an empty name means nothing
  // needed writing.
  result->written = request.output.path();
  if (request.dryRun) return true;
  return writeOutput(kInfo, io, request.output, data, size, Packing::None, code);
}

void print(const Request& request, const Result& r, const Streams& io) {
  if (request.json) {
    std::fprintf(io.out,
                 "{\"size_kbit\": %u, \"stored\": \"%s\", \"direct\": \"%s\", \"inverse\": \"%s\"",
                 romSizeKbit(r.size), hexByte(r.stored).c_str(), hexByte(r.direct).c_str(),
                 hexByte(r.inverse).c_str());
    // These fields open with a comma because the object begun above is still open; the brace after
    // them closes it in both cases.
    if (request.mode != nullptr)
      std::fprintf(io.out, ", \"new_stored\": \"%s\", %s, \"written\": %s",
                   hexByte(r.newStored).c_str(), jsonNameField("output", r.written).c_str(),
                   !r.written.empty() && !request.dryRun ? "true" : "false");
    std::fprintf(io.out, "}\n");
    return;
  }
  std::fprintf(io.out, "size: %u Kbit\nstored: %s\ndirect: %s\ninverse: %s\n", romSizeKbit(r.size),
               hexByte(r.stored).c_str(), hexByte(r.direct).c_str(), hexByte(r.inverse).c_str());
  if (request.mode == nullptr) return;
  if (r.written.empty())
    std::fprintf(io.out, "the %s checksum %s is already stored; nothing written\n",
                 request.mode->c_str(), hexByte(r.newStored).c_str());
  else
    std::fprintf(io.out, "%s %s with the %s checksum %s\n", request.dryRun ? "would write" : "wrote",
                 r.written.c_str(), request.mode->c_str(), hexByte(r.newStored).c_str());
}

}  // namespace

int runChecksum(int argc, char** argv, const Streams& io) {
  Arguments args;
  Request request;
  int code = kExitOk;
  if (!parse(argc, argv, io, &args, &request, &code)) return code;
  FileBytes file;
  Result result;
  if (!compute(request, io, &file, &result, &code)) return code;
  print(request, result, io);
  return kExitOk;
}

}  // namespace tool
