// pmvexa-tool import: a font file into the font at an offset of a file.
#include <cstdio>
#include <cstring>

#include "core/interchange/font_exchange.h"
#include "cli/tool_output.h"
#include "resources/reason_english.h"

namespace tool {
namespace {

// Copies glyphs from one font file into the glyph block at a byte offset of another file, and
// reports the result as text or JSON. runImport works in three steps: parse turns the command line
// into a Request, compute reads both files and fills a Result, and print reads the two. A step
// that returns false has already stored the exit code, so runImport returns it without going on.
// Glyphs are placed in a copy of the block and merged into the target's bytes in memory;
// writeOutput, the last call in compute, is the one step that puts them in a file.
const CommandInfo kInfo = {
    "import",
    "FILE [--offset N --height H [--width W]] [--glyphs 256|512] [--codepage CP] [-o OUTFILE] "
    "[--dry-run] [--json] IN",
    "Puts the glyphs of font file IN into the 256 (or 512) glyphs of W x H pixels at\n"
    "byte offset N of FILE. IN is read by its content: PSF1, PSF2, BDF, PCF or a C\n"
    "array, each plain or gzip-compressed; a file of exactly the font's size (or of\n"
    "its first 256 glyphs) that is none of these is taken as raw bytes, and any\n"
    "other file is refused. A PSF with a\n"
    "Unicode table and a BDF or PCF with Unicode or a known legacy charset are\n"
    "placed by character through the code page of FILE's font; fonts without, and\n"
    "any font with --codepage none, by glyph index. BDF and PCF glyphs wider than W\n"
    "are left out and counted; other fonts must be W x H. Glyphs IN lacks stay.\n"
    "  --width W      the glyph width in pixels (default 8)\n"
    "  --glyphs 512   a 512-glyph font: glyphs 256-511 take IN's glyphs of the same\n"
    "                 index (PSF, C, raw) or code (BDF and PCF at U+F100 + n - 256\n"
    "                 or a FontSpecific encoding n), as export writes them\n"
    "  --codepage CP  the code page of FILE's font (default none)\n"
    "  -o OUTFILE     write the result there; FILE itself is left alone\n"
    "  --dry-run      say what would change, write nothing\n"
    "  --json         the result as a JSON object\n"
    "FILE (or OUTFILE) is written only when a byte changed or -o names it. A PSF1\n"
    "or PSF2 FILE, plain or gzip, gives N, W, H and the count from its header (all\n"
    "its glyphs, 512 in a 512-glyph font) and is written back as the same kind of\n"
    "file; IN may be gzip too.\n"
    "Glyphs that fall past the end of FILE are left out (a warning says how many);\n"
    "an import that places no glyph inside FILE writes nothing and exits with 1.\n"
    "OUTFILE must be another file than FILE and IN, and FILE another than IN.\n",
    true};

std::string shapeText(const GlyphShape& shape) {
  return std::to_string(shape.width) + " pixels wide and " + std::to_string(shape.height) +
         " rows high";
}


// What the command line asked for, filled by parse and read-only for compute and print. The
// pointer members are what Arguments::value returned, with null meaning that the option was not
// given, so the Arguments object in runImport is kept alive until print is done.
struct Request {
  std::string target;  // FILE
  std::string in;      // IN
  const std::string* outName = nullptr;
  Output output;
  ShapeOptions options;
  CodePage page = CodePage::None;
  const std::string* glyphs = nullptr;  // --glyphs
  bool dryRun = false;
  bool json = false;
};

struct Result {
  ImportOutcome outcome;
  std::uint32_t offset = 0;
  GlyphShape shape;
  unsigned placed = 0;      // glyphs of IN placed inside FILE
  unsigned placedPast = 0;  // and past its end, left out
  unsigned fit = 0;         // glyphs of the font inside FILE
  std::size_t changed = 0;  // bytes
  // Set when a byte changed or -o was given, without regard to --dry-run. Code that wants to know
  // whether a file was really written must test dryRun too, as print does.
  bool write = false;
};

// Returns false with *code set when the command is to stop here. The output is claimed before the
// shape and code page options are looked at. The value of --glyphs is only stored here; compute
// checks it once both files have been read.
bool parse(int argc, char** argv, const Streams& io, Arguments* args, Request* request, int* code) {
  if (!parseArguments(argc, argv, kInfo,
                      {"--offset", "--width", "--height", "--glyphs", "--codepage", "-o"},
                      {"--dry-run", "--json"}, args, code, io))
    return false;
  if (args->positional.size() != 2) {
    *code = usageError(kInfo, io, "FILE and IN are required");
    return false;
  }
  request->target = args->positional[0];
  request->in = args->positional[1];
  request->outName = args->value("-o");
  request->glyphs = args->value("--glyphs");
  request->dryRun = args->has("--dry-run");
  request->json = args->has("--json");
  // The font being imported is never written over, nor FILE when -o
  // promises to leave it alone.
  const std::string& out = request->outName != nullptr ? *request->outName : request->target;
  // The list holds the paths that the output must differ from. With -o these are IN and FILE;
  // without it the output is FILE itself, so only IN can be listed.
  if (!claimOutput(kInfo, io, *args, out,
                   request->outName != nullptr ? std::vector<std::string>{request->in, request->target}
                                               : std::vector<std::string>{request->in},
                   &request->output, code))
    return false;
  if (!parseShapeOptions(*args, kInfo, io, &request->options, code)) return false;
  return codePageOption(*args, "--codepage", kInfo, io, &request->page, code);
}

// The failure of an outcome that placed nothing, as the message says it.
std::string refusal(const Request& request, const Result& r) {
  if (r.outcome.status == ImportOutcome::Unreadable)
    return "'" + request.in + "': " + englishReasonText(r.outcome.error) + "; nothing changed";
  // When the widths agree only the heights are named, otherwise both full shapes are. An 8x14 font
  // for an 8x16 block reads "has glyphs 14 rows high, the font at offset 0 is 16 rows high"; a
  // 9x16 one reads "9 pixels wide and 16 rows high" against "8 pixels wide and 16 rows high".
  const bool sameWidth = r.outcome.fileShape.width == r.shape.width;
  return "'" + request.in + "' has glyphs " +
         (sameWidth ? std::to_string(r.outcome.fileShape.height) + " rows high" : shapeText(r.outcome.fileShape)) +
         ", the font at offset " + std::to_string(r.offset) + " is " +
         (sameWidth ? std::to_string(r.shape.height) + " rows high" : shapeText(r.shape)) + "; nothing changed";
}

// Reads both files, places IN into FILE's font, and writes FILE (or
// OUTFILE) where a byte changed or -o names it.
bool compute(const Request& request, const Streams& io, Result* r, int* code) {
  FontInput targetInput;
  std::vector<std::uint8_t> font;
  std::string error;
  if (!readFontInput(request.target, &targetInput, &error) || !readFile(request.in, &font, &error)) {
    *code = failure(kInfo, io, error);
    return false;
  }
  // A reference, not a copy: the merge loop below edits targetInput.bytes through it, and those
  // same bytes go to writeOutput.
  std::vector<std::uint8_t>& data = targetInput.bytes;
  if (!resolveShape(request.options, targetInput, false, kInfo, io, &r->offset, &r->shape, code)) return false;
  // A PSF font read by its header is filled whole, every page of it.
  if (targetInput.layout.kind != PsfKind::None && !request.options.given)
    r->shape.count = targetInput.layout.shape.count;
  // This comes after the count from the header, so an explicit --glyphs wins: 256 on a 512-glyph
  // PSF target fills only its first 256 glyphs.
  if (request.glyphs != nullptr) {
    if (*request.glyphs != "256" && *request.glyphs != "512") {
      *code = usageError(kInfo, io, "--glyphs is 256 or 512");
      return false;
    }
    r->shape.count = *request.glyphs == "512" ? 512 : 256;
  }
  // The subtraction data.size() - r->offset further down is unsigned and would wrap to a huge
  // length if the offset were larger than the file.
  if (r->offset >= data.size()) {
    *code = failure(kInfo, io, "offset " + std::to_string(r->offset) + " lies past the end of '" +
                                   request.target + "' (" + std::to_string(data.size()) + " bytes)");
    return false;
  }
  CodePageTable table;
  if (!loadCodePageTable(request.page, &table)) {
    *code = failure(kInfo, io, std::string("the system's iconv lacks ") + codePageIconvName(request.page));
    return false;
  }
  std::vector<std::uint8_t> block =
      fontBlock(data.data(), static_cast<std::uint32_t>(data.size()), r->offset, r->shape);
  // The import writes into block and leaves data alone, so the failure returns that follow can
  // leave without undoing anything.
  r->outcome = importFontFile(font.data(), font.size(), table, block.data(), r->shape, codePageLoader());
  if (r->outcome.status != ImportOutcome::Placed) {
    *code = failure(kInfo, io, refusal(request, *r));
    return false;
  }
  // Only the part of the block inside the file goes back: the glyphs past
  // its end are not placed, and a warning says so as export's does.
  const std::size_t inside = std::min<std::size_t>(block.size(), data.size() - r->offset);
  // Whole glyphs only, by integer division: with 16 bytes a glyph and 40 bytes left in the file,
  // fit is 2.
  r->fit = static_cast<unsigned>(inside / static_cast<unsigned>(r->shape.glyphBytes()));
  // placedGlyphs has one flag for each glyph of the target font. With fit at 200 and all 256 flags
  // set, placed becomes 200 and placedPast 56.
  for (std::size_t g = 0; g < r->outcome.placedGlyphs.size(); ++g)
    if (r->outcome.placedGlyphs[g]) ++(g < r->fit ? r->placed : r->placedPast);
  const unsigned glyphs = static_cast<unsigned>(r->shape.count);
  if (r->fit < glyphs)
    std::fprintf(io.err, "pmvexa-tool import: only %u of the %u glyphs at offset %u lie inside '%s'; "
                 "%u glyphs of '%s' past its end are left out\n",
                 r->fit, glyphs, r->offset, request.target.c_str(), r->placedPast, request.in.c_str());
  // Nothing landed inside the file. The message tells two causes apart: either not one whole glyph
  // of the block lies inside the file, or some do but IN supplied none of them. This return
  // precedes the merge, so even -o creates no file then.
  if (r->placed == 0) {
    *code = failure(kInfo, io,
                    r->fit == 0 ? "no glyph of the font at offset " + std::to_string(r->offset) +
                                      " lies inside '" + request.target + "'; nothing written"
                                : "'" + request.in + "' has no glyph for any code of the font at offset " +
                                      std::to_string(r->offset) + "; nothing written");
    return false;
  }
  for (std::size_t i = 0; i < inside; ++i) {
    // The comparison has to come before the assignment on the next line, or no byte would ever
    // count as changed.
    if (data[r->offset + i] != block[i]) ++r->changed;
    data[r->offset + i] = block[i];
  }
  r->write = r->changed > 0 || request.outName != nullptr;
  // Success, not failure: print still runs, and words the result as "would write" or "nothing to
  // write to".
  if (!r->write || request.dryRun) return true;
  // Passing on the packing found when FILE was read gives a compressed target the same compression
  // again.
  return writeOutput(kInfo, io, request.output, data, targetInput.packing, code);
}

void print(const Request& request, const Result& r, const Streams& io) {
  const ImportOutcome& outcome = r.outcome;
  const std::string& out = request.output.path();
  if (request.json) {
    // "written" is true only if a write was due and --dry-run was not given, so a dry run that
    // would change bytes shows a nonzero "changed_bytes" beside "written": false.
    std::fprintf(io.out,
                 "{%s, \"format\": \"%s\", \"compressed\": %s, \"placed\": %u, \"fit\": %u, "
                 "\"left_past_end\": %u, \"left_out\": %u, \"changed_bytes\": %zu, %s, "
                 "\"written\": %s}\n",
                 jsonNameField("input", request.in).c_str(), fontFormatName(outcome.format),
                 outcome.compressed ? "true" : "false", r.placed, r.fit, r.placedPast, outcome.leftOut,
                 r.changed, jsonNameField("output", out).c_str(), r.write && !request.dryRun ? "true" : "false");
    return;
  }
  const std::string format =
      std::string(fontFormatName(outcome.format)) + (outcome.compressed ? ", gzip" : "");
  std::fprintf(io.out, "placed %u glyphs from %s (%s), %zu bytes changed; %s %s\n", r.placed,
               request.in.c_str(), format.c_str(), r.changed,
               !r.write ? "nothing to write to" : request.dryRun ? "would write" : "wrote", out.c_str());
  if (outcome.leftOut > 0)
    std::fprintf(io.out, "left out %u glyphs of %s: %s\n", outcome.leftOut, request.in.c_str(),
                 englishReasonText(outcome.leftOutReason).c_str());
}

}  // namespace

// Parse the arguments, place the glyphs and write, print what was done.
int runImport(int argc, char** argv, const Streams& io) {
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
