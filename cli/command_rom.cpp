// pmvexa-tool rom: a ROM image between direct and interleaved addressing.
// Parse the arguments, work out the result, print it.
#include <cstdio>
#include <vector>

#include "cli/file_bytes.h"
#include "cli/tool_output.h"
#include "core/tools/rom_addressing_logic.h"

namespace tool {
namespace {

const CommandInfo kInfo = {
    "rom", "FILE --to direct|interleaved [-o OUTFILE] [--dry-run]",
    "Rewrites ROM image FILE in the other byte order: --to interleaved puts the bytes\n"
    "at even addresses in the first half and those at odd addresses in the second;\n"
    "--to direct undoes that. A file of odd size keeps its last byte in place.\n"
    "  -o OUTFILE  write the result there; FILE is left alone\n"
    "  --dry-run   say what would be written, write nothing\n",
    true};

// What parse has checked for the later steps: to holds one of its two words and output has been
// claimed.
struct Request {
  std::string path;
  std::string to;  // "direct" or "interleaved"
  bool dryRun = false;
  Output output;
};

struct Result {
  std::uint32_t size = 0;
};

// False means stop with *code, which is not always an error: after --help it is kExitOk.
bool parse(int argc, char** argv, const Streams& io, Arguments* args, Request* request, int* code) {
  if (!parseArguments(argc, argv, kInfo, {"--to", "-o"}, {"--dry-run"}, args, code, io)) return false;
  if (args->positional.size() != 1) {
    *code = usageError(kInfo, io, "one FILE is required");
    return false;
  }
  const std::string* to = args->value("--to");
  if (to == nullptr) {
    *code = usageError(kInfo, io, "--to direct|interleaved is required");
    return false;
  }
  // Checked here because compute takes any word other than interleaved to mean direct.
  if (*to != "direct" && *to != "interleaved") {
    *code = usageError(kInfo, io, "--to takes direct or interleaved, not '" + *to + "'");
    return false;
  }
  request->path = args->positional[0];
  request->to = *to;
  request->dryRun = args->has("--dry-run");
  const std::string* outName = args->value("-o");
  // Without -o the result replaces FILE, so the input list stays empty; FILE listed there would be
  // the same path as the output. With -o it is listed.
  const std::vector<std::string> inputs =
      outName != nullptr ? std::vector<std::string>{request->path} : std::vector<std::string>{};
  return claimOutput(kInfo, io, *args, outName != nullptr ? *outName : request->path, inputs,
                     &request->output, code);
}

// A dry run holds the file once and reorders nothing: the size is all it
// reports.
bool compute(const Request& request, const Streams& io, Result* result, int* code) {
  FileBytes file;
  if (const unsigned rc = file.read(request.path.c_str()); rc != 0) {
    *code = failure(kInfo, io, readFailureText(request.path, rc));
    return false;
  }
  // Set before the dry run returns, since print reports it in both cases.
  result->size = file.size();
  if (request.dryRun) return true;
  // A second buffer of the same size, as bytes change places: 10 11 12 13 becomes 10 12 11 13 when
  // interleaved, and a fifth byte would stay last. At this point memory holds the file twice.
  std::vector<std::uint8_t> reordered(file.size());
  if (request.to == "interleaved")
    directToInterleaved(file.data(), reordered.data(), file.size());
  else
    interleavedToDirect(file.data(), reordered.data(), file.size());
  return writeOutput(kInfo, io, request.output, reordered, Packing::None, code);
}

// Runs after compute has succeeded, so the word wrote is printed once writeOutput has returned
// true.
void print(const Request& request, const Result& result, const Streams& io) {
  std::fprintf(io.out, "%s %s: %u bytes, %s\n", request.dryRun ? "would write" : "wrote",
               request.output.path().c_str(), result.size, request.to.c_str());
}

}  // namespace

// parse and compute return false with code set, which becomes the exit code; print has no say in
// it.
int runRom(int argc, char** argv, const Streams& io) {
  Arguments args;
  Request request;
  int code = kExitOk;
  if (!parse(argc, argv, io, &args, &request, &code)) return code;
  Result result;
  if (!compute(request, io, &result, &code)) return code;
  print(request, result, io);
  return kExitOk;
}

}  // namespace tool
