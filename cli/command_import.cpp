// pmvexa-tool import: a font file into the font at an offset of a file.
#include <cstdio>
#include <cstring>

#include "core/interchange/font_exchange.h"
#include "cli/same_file.h"
#include "cli/tool_io.h"
#include "resources/reason_english.h"

namespace tool {
namespace {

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
    "Glyphs that fall past the end of FILE are left out (a warning says how many).\n"
    "OUTFILE must be another file than FILE and IN, and FILE another than IN.\n"};

std::string shapeText(const GlyphShape& shape) {
  return std::to_string(shape.width) + " pixels wide and " + std::to_string(shape.height) +
         " rows high";
}

}  // namespace

int runImport(int argc, char** argv, const Streams& io) {
  Arguments args;
  int code = kExitOk;
  if (!parseArguments(argc, argv, kInfo,
                      {"--offset", "--width", "--height", "--glyphs", "--codepage", "-o"},
                      {"--dry-run", "--json"}, &args, &code, io))
    return code;
  if (args.positional.size() != 2) return usageError(kInfo, io, "FILE and IN are required");
  const std::string& target = args.positional[0];
  const std::string& in = args.positional[1];
  const std::string* outName = args.value("-o");
  const std::string& out = outName != nullptr ? *outName : target;
  // The font being imported is never written over, nor FILE when -o
  // promises to leave it alone.
  if (!outputIsNoInput(kInfo, io, out, {in}, &code)) return code;
  if (outName != nullptr && !outputIsNoInput(kInfo, io, out, {target}, &code)) return code;

  ShapeOptions options;
  CodePage page = CodePage::None;
  if (!parseShapeOptions(args, kInfo, io, &options, &code)) return code;
  if (!codePageOption(args, "--codepage", kInfo, io, &page, &code)) return code;
  FontInput targetInput;
  std::vector<std::uint8_t> font;
  std::string error;
  if (!readFontInput(target, &targetInput, &error)) return failure(kInfo, io, error);
  // IN as it is on the disk: the reader takes gzip off and names it.
  if (!readFile(in, &font, &error)) return failure(kInfo, io, error);
  std::vector<std::uint8_t>& data = targetInput.bytes;
  std::uint32_t offset = 0;
  GlyphShape shape;
  if (!resolveShape(options, targetInput, false, kInfo, io, &offset, &shape, &code)) return code;
  // A PSF font read by its header is filled whole, every page of it.
  if (targetInput.layout.kind != PsfKind::None && !options.given)
    shape.count = targetInput.layout.shape.count;
  if (const std::string* g = args.value("--glyphs")) {
    if (*g != "256" && *g != "512") return usageError(kInfo, io, "--glyphs is 256 or 512");
    shape.count = *g == "512" ? 512 : 256;
  }
  const int width = shape.width, height = shape.height;
  if (offset >= data.size())
    return failure(kInfo, io, "offset " + std::to_string(offset) + " lies past the end of '" +
                                  target + "' (" + std::to_string(data.size()) + " bytes)");
  CodePageTable table;
  if (!loadCodePageTable(page, &table))
    return failure(kInfo, io, std::string("the system's iconv lacks ") + codePageIconvName(page));

  std::vector<std::uint8_t> block =
      fontBlock(data.data(), static_cast<std::uint32_t>(data.size()), offset, shape);
  // The same import over a block of other bytes: a glyph that agrees in
  // both was placed from IN, one that differs was left as it was.
  std::vector<std::uint8_t> probe(block.size());
  for (std::size_t i = 0; i < probe.size(); ++i) probe[i] = static_cast<std::uint8_t>(~block[i]);
  const ImportOutcome outcome =
      importFontFile(font.data(), font.size(), table, block.data(), shape, codePageLoader());
  importFontFile(font.data(), font.size(), table, probe.data(), shape, codePageLoader());
  if (outcome.status == ImportOutcome::Unreadable)
    return failure(kInfo, io, "'" + in + "': " + englishReasonText(outcome.error) + "; nothing changed");
  if (outcome.status == ImportOutcome::WrongShape) {
    const bool sameWidth = outcome.fileShape.width == width;
    return failure(kInfo, io,
                   "'" + in + "' has glyphs " +
                       (sameWidth ? std::to_string(outcome.fileShape.height) + " rows high"
                                  : shapeText(outcome.fileShape)) +
                       ", the font at offset " + std::to_string(offset) + " is " +
                       (sameWidth ? std::to_string(height) + " rows high" : shapeText(shape)) +
                       "; nothing changed");
  }
  // Only the part of the block inside the file goes back: the glyphs past
  // its end are not placed, and a warning says so as export's does.
  const std::size_t inside = std::min<std::size_t>(block.size(), data.size() - offset);
  const unsigned glyphBytes = static_cast<unsigned>(shape.glyphBytes());
  const unsigned glyphs = static_cast<unsigned>(shape.count);
  const unsigned fit = static_cast<unsigned>(inside / glyphBytes);
  unsigned placed = 0, placedPast = 0;
  for (unsigned g = 0; g < glyphs; ++g) {
    bool fromFont = false;
    for (unsigned b = 0; b < glyphBytes && !fromFont; ++b)
      fromFont = block[g * glyphBytes + b] == probe[g * glyphBytes + b];
    if (fromFont) ++(g < fit ? placed : placedPast);
  }
  if (fit < glyphs)
    std::fprintf(io.err, "pmvexa-tool import: only %u of the %u glyphs at offset %u lie inside '%s'; "
                 "%u glyphs of '%s' past its end are left out\n",
                 fit, glyphs, offset, target.c_str(), placedPast, in.c_str());
  std::size_t changed = 0;
  for (std::size_t i = 0; i < inside; ++i) {
    if (data[offset + i] != block[i]) ++changed;
    data[offset + i] = block[i];
  }
  const bool dryRun = args.has("--dry-run");
  const bool write = changed > 0 || outName != nullptr;
  if (write && !dryRun && !saveFontOutput(out, data, targetInput.packing, &error))
    return failure(kInfo, io, error);
  const std::string format =
      std::string(fontFormatName(outcome.format)) + (outcome.compressed ? ", gzip" : "");
  if (args.has("--json")) {
    std::fprintf(io.out,
                 "{%s, \"format\": \"%s\", \"compressed\": %s, \"placed\": %u, \"fit\": %u, "
                 "\"left_past_end\": %u, \"left_out\": %u, \"changed_bytes\": %zu, %s, "
                 "\"written\": %s}\n",
                 jsonNameField("input", in).c_str(), fontFormatName(outcome.format),
                 outcome.compressed ? "true" : "false", placed, fit, placedPast, outcome.leftOut,
                 changed, jsonNameField("output", out).c_str(), write && !dryRun ? "true" : "false");
  } else {
    std::fprintf(io.out, "placed %u glyphs from %s (%s), %zu bytes changed; %s %s\n",
                 placed, in.c_str(), format.c_str(), changed,
                 !write ? "nothing to write to" : dryRun ? "would write" : "wrote", out.c_str());
    if (outcome.leftOut > 0)
      std::fprintf(io.out, "left out %u glyphs of %s: %s\n", outcome.leftOut, in.c_str(),
                   englishReasonText(outcome.leftOutReason).c_str());
  }
  return kExitOk;
}

}  // namespace tool
