// pmvexa-tool resize: a PSF font in another cell or glyph count, the rows
// added or cut where the anchor says.
#include <cstdio>

#include "core/interchange/font_exchange.h"
#include "core/reshape/psf_resize.h"
#include "cli/tool_io.h"
#include "cli/tool_output.h"
#include "resources/reason_english.h"

namespace tool {
namespace {

const CommandInfo kInfo = {
    "resize",
    "IN OUT [--width W] [--height H] [--anchor top|middle|bottom] [--glyphs 256|512] [--dry-run]",
    "Writes the PSF font IN (plain or gzip) to OUT in another cell or count; a\n"
    "size not given stays as it is. OUT is compressed when its name ends in .gz.\n"
    "Characters stay with their glyphs; new glyphs are blank without characters.\n"
    "A PSF1 stays PSF1 while it is 8 wide with 256 or 512 glyphs, else PSF2.\n"
    "  --width W      the new width, 1 to 32: columns added or cut at the right\n"
    "  --height H     the new height, 1 to 32\n"
    "  --anchor A     which rows stay: top (the default; rows added or cut at the\n"
    "                 bottom), bottom (at the top) or middle (half at each end,\n"
    "                 the larger half at the bottom)\n"
    "  --glyphs N     256 or 512 glyphs; glyphs cut with ink or characters are\n"
    "                 named on stderr\n"
    "  --dry-run      say what would be written, write nothing\n"};

bool sizeOption(const Arguments& args, const char* name, int* value, int* exitCode,
                const Streams& io) {
  const std::string* text = args.value(name);
  if (text == nullptr) return true;
  std::uint32_t pixels = 0;
  if (!parseUnsigned(*text, &pixels) || pixels == 0 || pixels > 32) {
    *exitCode = usageError(kInfo, io, std::string(name) + " '" + *text + "' is not 1 to 32");
    return false;
  }
  *value = static_cast<int>(pixels);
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
  int width = 0;
  int height = 0;
  if (!sizeOption(args, "--width", &width, &code, io) ||
      !sizeOption(args, "--height", &height, &code, io))
    return code;
  CellAnchor anchor;
  if (const std::string* a = args.value("--anchor"); a != nullptr && !parseRowAnchor(a->c_str(), &anchor.rows))
    return usageError(kInfo, io, "--anchor '" + *a + "' is not top, middle or bottom");
  int count = 0;
  if (const std::string* g = args.value("--glyphs")) {
    if (*g != "256" && *g != "512") return usageError(kInfo, io, "--glyphs '" + *g + "' is not 256 or 512");
    count = *g == "512" ? 512 : 256;
  }
  Output output;
  if (!claimOutput(kInfo, io, args, out, {in}, &output, &code)) return code;

  FontInput input;
  std::string error;
  if (!readFontInput(in, &input, &error)) return failure(kInfo, io, error);
  if (input.layout.kind == PsfKind::None) return failure(kInfo, io, "'" + in + "' is no PSF font");
  const GlyphShape from = input.layout.shape;
  const GlyphShape to{width != 0 ? width : from.width, height != 0 ? height : from.height,
                      count != 0 ? count : from.count};
  if (to.count < from.count &&
      glyphsFromHaveContent(input.bytes, input.layout, static_cast<std::size_t>(to.count)))
    std::fprintf(io.err, "pmvexa-tool resize: glyphs %d to %d of '%s' have ink or characters; "
                         "they are not in '%s'\n",
                 to.count, from.count - 1, in.c_str(), out.c_str());
  std::vector<std::uint8_t> content;
  if (Reason why; !resizePsfContent(input.bytes, input.layout, to, anchor, &content, &why))
    return failure(kInfo, io, "'" + in + "': " + englishReasonText(why));
  const bool gzip = exportNameIsGzip(out.c_str());
  const bool dryRun = args.has("--dry-run");
  if (!dryRun && !writeOutput(kInfo, io, output, content, gzip ? Packing::Gzip : Packing::None, &code)) return code;
  PsfHeader written;
  Reason unused;
  parsePsfHeader(content.data(), content.size(), PsfStrictness::Document, &written, &unused);
  std::fprintf(io.out, "%s %s: %s%s, %d glyphs %dx%d (from %d glyphs %dx%d)\n",
               dryRun ? "would write" : "wrote", out.c_str(), psfKindName(written.kind),
               gzip ? " (gzip)" : "", to.count, to.width, to.height, from.count, from.width,
               from.height);
  return kExitOk;
}

}  // namespace tool
