// pmvexa-tool export: the font at an offset of a file to a PSF, BDF, PNG, C
// or raw file, by the output's name.
#include <cstdio>

#include "core/interchange/font_exchange.h"
#include "cli/tool_output.h"
#include "resources/reason_english.h"

namespace tool {
namespace {

// Cuts a block of 256 or 512 glyphs out of a file and writes it in the format OUT's name asks for.
// parse claims OUT and gathers the options, compute finds offset and shape, copies the block and
// encodes it, and print reports the result. The shape is settled in layers, each overriding the
// one before: the options or the PSF header, then the header's glyph count, then --glyphs. Bytes
// missing at the end of FILE become zeros, so the encoders get a full block.
const CommandInfo kInfo = {
    "export",
    "FILE [--offset N --height H [--width W]] [--glyphs 256|512] [--codepage CP] [--psf1] "
    "[--equivalents] [--dry-run] [--json] OUT",
    "Writes the 256 (or 512) glyphs of W x H pixels at byte offset N of FILE to OUT, in\n"
    "the format that OUT's name asks for: .psf a PSF2 font with a Unicode table (PSF1\n"
    "with --psf1), .bdf a BDF 2.1 font, .psf.gz and .bdf.gz the same compressed,\n"
    ".c or .h a C array, .png a picture of the 16x16 glyph sheet, anything else the\n"
    "raw bytes. Glyph bytes past the end of FILE are written as zeros (a warning\n"
    "says so).\n"
    "  --width W      the glyph width in pixels (default 8)\n"
    "  --glyphs 512   a 512-glyph font (the glyphs past 256 have no character)\n"
    "  --codepage CP  the code page of the glyphs, for the PSF Unicode table, the\n"
    "                 BDF encodings and the C comments (437, 850, 855, 866, 1251,\n"
    "                 koi8-r, iso-8859-5, mac-cyrillic, none; default none)\n"
    "  --psf1         a .psf in PSF1 (8 pixels wide only)\n"
    "  --equivalents  add to the PSF Unicode table the characters the console\n"
    "                 tools add: kbd's table of the code page and console-setup's\n"
    "                 standard.equivalents, where installed\n"
    "  --dry-run      say what would be written, write nothing\n"
    "  --json         the result as a JSON object\n"
    "A PSF1 or PSF2 FILE, plain or gzip, gives N, W, H and the glyph count from its\n"
    "header (--glyphs 256 writes its first 256 glyphs).\n",
    true};


struct Request {
  std::string in;  // FILE
  Output output;   // OUT
  ShapeOptions options;
  CodePage page = CodePage::None;
  // Null when not given, which leaves the count to the shape. The text is checked in compute,
  // where it is applied.
  const std::string* glyphs = nullptr;  // --glyphs
  bool psf1 = false;
  bool equivalents = false;
  bool dryRun = false;
  bool json = false;
  ExportFormat format = ExportFormat::Raw;
};

// Filled on a dry run as well, because print reports its size.
struct Result {
  std::vector<std::uint8_t> file;  // what OUT holds (or would)
};

// The checks run in order and stop at the first failure, so a problem with OUT is reported before
// one with the shape or the code page.
bool parse(int argc, char** argv, const Streams& io, Arguments* args, Request* request, int* code) {
  if (!parseArguments(argc, argv, kInfo, {"--offset", "--width", "--height", "--glyphs", "--codepage"},
                      {"--psf1", "--equivalents", "--dry-run", "--json"}, args, code, io))
    return false;
  if (args->positional.size() != 2) {
    *code = usageError(kInfo, io, "FILE and OUT are required");
    return false;
  }
  request->in = args->positional[0];
  const std::string& out = args->positional[1];
  if (!claimOutput(kInfo, io, *args, out, {request->in}, &request->output, code)) return false;
  if (!parseShapeOptions(*args, kInfo, io, &request->options, code)) return false;
  if (!codePageOption(*args, "--codepage", kInfo, io, &request->page, code)) return false;
  request->glyphs = args->value("--glyphs");
  request->psf1 = args->has("--psf1");
  request->equivalents = args->has("--equivalents");
  request->dryRun = args->has("--dry-run");
  request->json = args->has("--json");
  // Raw needs no further check here: a name without a known ending is documented to give the raw
  // bytes.
  request->format = exportFormatForName(out.c_str(), request->psf1);
  return true;
}

// Reads FILE, makes OUT's bytes and writes them unless --dry-run.
bool compute(const Request& request, const Streams& io, Result* result, int* code) {
  FontInput input;
  std::string error;
  if (!readFontInput(request.in, &input, &error)) {
    *code = failure(kInfo, io, error);
    return false;
  }
  const std::vector<std::uint8_t>& data = input.bytes;
  // Both are filled by resolveShape, from the options or from the header found in the input.
  std::uint32_t offset = 0;
  GlyphShape shape;
  // Every writer takes glyphs of any width.
  if (!resolveShape(request.options, input, false, kInfo, io, &offset, &shape, code)) return false;
  // A PSF font read by its header is written whole, as import fills it.
  if (input.layout.kind != PsfKind::None && !request.options.given) shape.count = input.layout.shape.count;
  // Applied after the header's count so that it wins: a 512-glyph PSF with --glyphs 256 gives its
  // first 256 glyphs.
  if (request.glyphs != nullptr) {
    if (*request.glyphs != "256" && *request.glyphs != "512") {
      *code = usageError(kInfo, io, "--glyphs is 256 or 512");
      return false;
    }
    shape.count = *request.glyphs == "512" ? 512 : 256;
  }
  // At least one byte of the font must lie in the file. An offset equal to the size is refused
  // too, while a font that merely runs over the end gets through with a warning.
  if (offset >= data.size()) {
    *code = failure(kInfo, io, "offset " + std::to_string(offset) + " lies past the end of '" +
                                   request.in + "' (" + std::to_string(data.size()) + " bytes)");
    return false;
  }
  // Added in 64 bits, since an offset near 4 GiB plus the font would wrap in 32 and look as if it
  // fitted. For 256 glyphs of 8x16 (4096 bytes) at offset 1000 of a 5000-byte file the end is
  // 5096, so 96 bytes are reported as zeros.
  const std::uint64_t blockEnd = std::uint64_t{offset} + shape.fontBytes();
  // Goes to the error stream, so that the JSON on the output stream stays a single object.
  if (blockEnd > data.size())
    std::fprintf(io.err, "pmvexa-tool export: the font runs %llu bytes past the end of '%s'; "
                 "they are written as zeros\n",
                 static_cast<unsigned long long>(blockEnd - data.size()), request.in.c_str());
  CodePageTable table;
  if (!loadCodePageTable(request.page, &table)) {
    *code = failure(kInfo, io, std::string("the system's iconv lacks ") + codePageIconvName(request.page));
    return false;
  }
  // Tested before anything is encoded or written. Raw counts as a mismatch as well, so --psf1 with
  // a .bin name is an error.
  if (request.psf1 && request.format != ExportFormat::Psf1) {
    *code = usageError(kInfo, io, "--psf1 needs a .psf or .psf.gz output");
    return false;
  }
  // Declared out here and not inside the if: exportOptions keeps a pointer to it, which must still
  // be good when exportFontFile runs.
  Equivalents equivalents;
  ExportOptions exportOptions;
  exportOptions.psf1 = request.psf1;
  if (request.equivalents) {
    loadEquivalents(request.page, table, &equivalents);
    exportOptions.equivalents = &equivalents;
  }
  // From here on the code works on this block and no longer on the file, so the encoders need no
  // offset.
  const std::vector<std::uint8_t> block =
      fontBlock(data.data(), static_cast<std::uint32_t>(data.size()), offset, shape);
  if (request.format == ExportFormat::Raw) {
    // The whole font, the bytes past the end of FILE as zeros.
    result->file = block;
  } else if (Reason why; !exportFontFile(request.format, block.data(), shape, table,
                                         request.output.path().c_str(), exportOptions, &result->file, &why)) {
    *code = failure(kInfo, io, englishReasonText(why));
    return false;
  }
  // On a dry run the bytes are complete but stay in memory, and the function still reports
  // success.
  return request.dryRun || writeOutput(kInfo, io, request.output, result->file, Packing::None, code);
}

void print(const Request& request, const Result& result, const Streams& io) {
  const std::string& out = request.output.path();
  // Built once for both kinds of output; a compressed file gets ", gzip" after its format name.
  const std::string formatText =
      std::string(exportFormatName(request.format)) + (exportNameIsGzip(out.c_str()) ? ", gzip" : "");
  if (request.json) {
    std::fprintf(io.out,
                 "{%s, \"format\": \"%s\", \"bytes\": %zu, \"codepage\": \"%s\", "
                 "\"written\": %s}\n",
                 jsonNameField("output", out).c_str(), formatText.c_str(), result.file.size(),
                 codePageName(request.page), request.dryRun ? "false" : "true");
    return;
  }
  std::fprintf(io.out, "%s %s: %s, %zu bytes, code page %s\n", request.dryRun ? "would write" : "wrote",
               out.c_str(), formatText.c_str(), result.file.size(), codePageName(request.page));
}

}  // namespace

// Parse the arguments, make and write the file, print what was done.
int runExport(int argc, char** argv, const Streams& io) {
  // Has to live as long as request, whose glyphs pointer was obtained from it.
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
