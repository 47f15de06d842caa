// pmvexa-tool resize: a PSF font in another cell or with another glyph
// count, as "Размер шрифта..." does.
#include <cstdio>

#include "core/charmap/glyph_characters.h"
#include "core/font/font_resize.h"
#include "core/interchange/font_formats.h"
#include "core/gzip/gzip.h"
#include "cli/tool_io.h"
#include "cli/tool_output.h"
#include "resources/reason_english.h"

namespace tool {
namespace {

const CommandInfo kInfo = {
    "resize",
    "IN OUT [--width W] [--height H] [--anchor top|middle|bottom] [--glyphs 256|512] [--dry-run]",
    "Writes the PSF font IN (plain or gzip) to OUT with another cell or glyph\n"
    "count; a size not given is kept, and so are the characters of the glyphs\n"
    "that stay. OUT is the same kind of PSF as IN (gzip when its name ends in\n"
    ".gz); a PSF1 that is no longer 8 wide or 256/512 glyphs becomes PSF2.\n"
    "  --width W     1 to 32: columns added or removed at the right\n"
    "  --height H    1 to 32: rows added or removed by --anchor\n"
    "  --anchor A    top keeps the top rows (rows change at the bottom), bottom\n"
    "                the bottom rows, middle splits (the odd row at the\n"
    "                bottom); default top. --height 14 --anchor middle takes\n"
    "                8x16 to 8x14 dropping one row at the top and one at the\n"
    "                bottom.\n"
    "  --glyphs N    256 or 512: new glyphs are blank without characters,\n"
    "                dropped glyphs take their characters with them\n"
    "  --dry-run     say what would be written, write nothing\n"};

// False means a usage error was printed and *code holds the exit code. An absent option returns
// true and leaves *value alone, so the caller must fill it first. parseUnsigned also takes hex, so
// --height 0x10 gives 16, while 0 and 33 are refused.
bool sizeOption(const Arguments& args, const char* name, int* value, int* code, const Streams& io) {
  const std::string* text = args.value(name);
  if (text == nullptr) return true;
  std::uint32_t v = 0;
  if (!parseUnsigned(*text, &v) || v < 1 || v > 32) {
    *code = usageError(kInfo, io, std::string(name) + " '" + *text + "' is not 1 to 32");
    return false;
  }
  *value = static_cast<int>(v);
  return true;
}

}  // namespace

int runResize(int argc, char** argv, const Streams& io) {
  Arguments args;
  int code = kExitOk;
  if (!parseArguments(argc, argv, kInfo, {"--width", "--height", "--anchor", "--glyphs"},
                      {"--dry-run"}, &args, &code, io))
    return code;
  if (args.positional.size() != 2) return usageError(kInfo, io, "IN and OUT are required");
  const std::string& in = args.positional[0];
  const std::string& out = args.positional[1];
  Output output;
  if (!claimOutput(kInfo, io, args, out, {in}, &output, &code)) return code;
  ResizeAnchor anchor = ResizeAnchor::Top;
  if (const std::string* a = args.value("--anchor")) {
    if (*a == "top") anchor = ResizeAnchor::Top;
    else if (*a == "middle") anchor = ResizeAnchor::Middle;
    else if (*a == "bottom") anchor = ResizeAnchor::Bottom;
    else return usageError(kInfo, io, "--anchor '" + *a + "' is not top, middle or bottom");
  }
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!readGlyphSource(in, &bytes, &error)) return failure(kInfo, io, error);
  FontGlyphs font;
  if (Reason why; !readPsf(bytes.data(), bytes.size(), &font, &why))
    return failure(kInfo, io, "'" + in + "': " + englishReasonText(why));
  // Starts from the font's own shape, so that a size option left out keeps its value: an 8x16 font
  // with --height 14 gives 8x14.
  GlyphShape to{font.shape.width, font.shape.height, font.shape.count};
  if (!sizeOption(args, "--width", &to.width, &code, io)) return code;
  if (!sizeOption(args, "--height", &to.height, &code, io)) return code;
  if (const std::string* g = args.value("--glyphs")) {
    // Compared as text, which leaves std::stoi two possible inputs and no exception to throw;
    // 0x100 is refused here though the size options take hex.
    if (*g != "256" && *g != "512") return usageError(kInfo, io, "--glyphs '" + *g + "' is not 256 or 512");
    to.count = std::stoi(*g);
  }
  // font itself stays unchanged: resizeFont reads its rows and shape, the PSF1 mode is taken from
  // it and the last message prints its old size.
  FontGlyphs resized = font;
  resized.rows = resizeFont(font.rows.data(), font.shape, to, anchor);
  resized.shape = to;
  // The per-glyph lists must be as long as the new count. Going from 256 to 512 appends 256
  // default entries, going back cuts the tail with its characters.
  resized.chars.resize(static_cast<std::size_t>(to.count));
  resized.psf.sequences.resize(static_cast<std::size_t>(to.count));
  resized.codes.resize(static_cast<std::size_t>(to.count));
  // Codes are numbered anew, so glyph 300 of a font grown to 512 has code 300 and not the value
  // resize put there.
  for (int g = 0; g < to.count; ++g) resized.codes[static_cast<std::size_t>(g)] = g;
  std::vector<std::uint8_t> file;
  // PSF1 holds 8-wide glyphs in counts of 256 or 512, so 8x16 to 8x14 stays PSF1 and --width 9
  // makes it PSF2. A PSF2 font is never turned into PSF1.
  bool psf1 = font.format == FontFormat::Psf1 && to.width == 8 && (to.count == 256 || to.count == 512);
  if (font.format == FontFormat::Psf1 && !psf1) {
    // PSF2 takes the table as the PSF1 header announced it.
    resized.format = FontFormat::Psf2;
    resized.psf.psf2Flags = (font.psf.psf1Mode & (kPsf1ModeHasTable | kPsf1ModeHasSequences)) != 0 ? kPsf2HasTable : 0;
  }
  if (psf1) {
    // The 512 bit follows the new count and the other mode bits are kept; without clearing it
    // first, 512 glyphs cut to 256 would still be announced as 512.
    resized.psf.psf1Mode = static_cast<std::uint8_t>((font.psf.psf1Mode & ~kPsf1Mode512) |
                                                     (to.count == 512 ? kPsf1Mode512 : 0));
    if (Reason why; !writePsf1(resized, &file, &why))
      return failure(kInfo, io, "'" + out + "': " + englishReasonText(why));
  } else {
    file = writePsf2(resized);
  }
  // The name of OUT alone decides, whatever IN was; a name of just .gz is too short to count.
  const bool gzip = out.size() > 3 && out.compare(out.size() - 3, 3, ".gz") == 0;
  const bool dryRun = args.has("--dry-run");
  // A dry run has done the whole conversion by now, so it reports the errors of writePsf1 too.
  if (!dryRun && !writeOutput(kInfo, io, output, file, gzip ? Packing::Gzip : Packing::None, &code)) return code;
  std::fprintf(io.out, "%s %s: %s, %d glyphs %dx%d (from %d glyphs %dx%d)\n",
               dryRun ? "would write" : "wrote", out.c_str(), psf1 ? "PSF1" : "PSF2", to.count,
               to.width, to.height, font.shape.count, font.shape.width, font.shape.height);
  return kExitOk;
}

}  // namespace tool
