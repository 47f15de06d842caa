// pmvexa-tool new: a blank PSF2 font of a given cell and count, its glyphs
// given a code page's characters or none.
#include <cstdio>

#include "core/charmap/glyph_characters.h"
#include "core/interchange/font_exchange.h"
#include "core/reshape/blank_psf.h"
#include "cli/tool_io.h"
#include "cli/tool_output.h"

namespace tool {
namespace {

// Creates a PSF2 font of blank glyphs from a size, a glyph count and an optional code page. runNew
// checks the name and numbers, claims the output, loads the code page table, builds the whole font
// in memory and only then writes it. Each check returns at once with its exit code, so a wrong
// argument leaves no partial file. The ending of OUT alone decides whether the result is
// compressed.
const CommandInfo kInfo = {
    "new",
    "OUT --width W --height H [--glyphs 256|512] [--codepage CP] [--dry-run]",
    "Writes OUT, a new PSF2 font whose glyphs are all blank: .psf, or .psf.gz\n"
    "compressed. An existing OUT is replaced by the program's own save.\n"
    "  --width W      the glyphs' width in pixels, 1 to 32\n"
    "  --height H     their height, 1 to 32\n"
    "  --glyphs N     256 (the default) or 512 glyphs\n"
    "  --codepage CP  glyph n gets code n's characters in CP (its Unicode table);\n"
    "                 none: a font without table\n"
    "  --dry-run      say what would be written, write nothing\n"};

// Compares without regard to ASCII case, so "A.PSF" passes. The size must be strictly greater than
// the ending's, which refuses a bare ".psf" and also keeps the subtraction from wrapping.
bool psfName(const std::string& name) {
  std::string lower = name;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  const auto endsWith = [&](const char* tail) {
    const std::string t(tail);
    return lower.size() > t.size() && lower.compare(lower.size() - t.size(), t.size(), t) == 0;
  };
  return endsWith(".psf") || endsWith(".psf.gz");
}

// A required size option, 1 to 32.
bool sizeOption(const Arguments& args, const char* name, int* value, int* exitCode,
                const Streams& io) {
  const std::string* text = args.value(name);
  if (text == nullptr) {
    *exitCode = usageError(kInfo, io, std::string(name) + " is required");
    return false;
  }
  // Zero and values above 32 are refused before the cast to int, and *value is written only on
  // success. The caller's default therefore survives a failure, though runNew then stops anyway.
  std::uint32_t pixels = 0;
  if (!parseUnsigned(*text, &pixels) || pixels == 0 || pixels > 32) {
    *exitCode = usageError(kInfo, io, std::string(name) + " '" + *text + "' is not 1 to 32");
    return false;
  }
  *value = static_cast<int>(pixels);
  return true;
}

}  // namespace

int runNew(int argc, char** argv, const Streams& io) {
  Arguments args;
  int code = kExitOk;
  if (!parseArguments(argc, argv, kInfo, {"--width", "--height", "--glyphs", "--codepage"},
                      {"--dry-run"}, &args, &code, io))
    return code;
  if (args.positional.size() != 1) return usageError(kInfo, io, "one OUT is required");
  const std::string& out = args.positional[0];
  if (!psfName(out)) return usageError(kInfo, io, "'" + out + "': the name must end in .psf or .psf.gz");
  // Width and height are placeholders that the two required options overwrite. Only the count of
  // 256 is a real default, kept when --glyphs is absent.
  GlyphShape shape{8, 16, 256};
  if (!sizeOption(args, "--width", &shape.width, &code, io) ||
      !sizeOption(args, "--height", &shape.height, &code, io))
    return code;
  if (const std::string* g = args.value("--glyphs")) {
    if (*g != "256" && *g != "512") return usageError(kInfo, io, "--glyphs '" + *g + "' is not 256 or 512");
    shape.count = *g == "512" ? 512 : 256;
  }
  Output output;
  // The list of paths that OUT must differ from is empty because this command reads no input font.
  if (!claimOutput(kInfo, io, args, out, {}, &output, &code)) return code;
  CodePage page = CodePage::None;
  if (!codePageOption(args, "--codepage", kInfo, io, &page, &code)) return code;
  CodePageTable table;
  if (!loadCodePageTable(page, &table))
    return failure(kInfo, io, std::string("the system's iconv lacks ") + codePageIconvName(page));
  // Without a code page the characters stay empty, which is how blankPsf2 is asked for a font
  // without a Unicode table.
  const GlyphCharacters characters =
      page == CodePage::None ? GlyphCharacters{}
                             : charactersFromCodePage(table, static_cast<std::size_t>(shape.count));
  const std::vector<std::uint8_t> font = blankPsf2(shape, characters);
  const bool dryRun = args.has("--dry-run");
  // The && skips writeOutput on a dry run. By then the font has been built and every check has
  // passed, so "would write" is printed only for arguments that were accepted.
  if (!dryRun && !writeOutput(kInfo, io, output, font, exportNameIsGzip(out.c_str()) ? Packing::Gzip : Packing::None, &code))
    return code;
  // The string joined in the last argument is a temporary; it lives until the end of this full
  // expression, so its c_str() stays valid throughout the call.
  std::fprintf(io.out, "%s %s: PSF2%s, %d blank glyphs %dx%d, %s\n",
               dryRun ? "would write" : "wrote", out.c_str(),
               exportNameIsGzip(out.c_str()) ? " (gzip)" : "", shape.count, shape.width,
               shape.height,
               page == CodePage::None ? "no table"
                                      : (std::string("the characters of ") + codePageName(page)).c_str());
  return kExitOk;
}

}  // namespace tool
