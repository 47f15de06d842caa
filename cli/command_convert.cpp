// pmvexa-tool convert: a font file to another format, by the output's name.
#include <cstdio>
#include <cstring>

#include "core/interchange/font_exchange.h"
#include "cli/tool_output.h"
#include "resources/reason_english.h"

namespace tool {
namespace {

const CommandInfo kInfo = {
    "convert",
    "IN OUT [--codepage CP] [--psf1] [--equivalents] [--width W --height H] [--dry-run]",
    "Reads font file IN (PSF1, PSF2, BDF, PCF or a C array, each plain or\n"
    "gzip-compressed, by its content) and writes OUT in the format its name asks\n"
    "for: .psf (a PSF input keeps its own header kind; other input PSF2, or PSF1\n"
    "with --psf1), .psf.gz, .bdf, .bdf.gz, .png (the first 256 glyphs), .raw or\n"
    ".bin (the glyph bytes), .c or .h (a C array). Between PSF files nothing is\n"
    "lost: header kind, flags, glyph count, the Unicode table with its sequences\n"
    "and any bytes after the font are kept.\n"
    "  --codepage CP  the characters of a font that has none (raw, C, a PSF\n"
    "                 without table, a FontSpecific BDF): glyph n is code n\n"
    "  --psf1         a .psf in PSF1 (256 or 512 glyphs 8 pixels wide)\n"
    "  --equivalents  add the console tools' equivalents to a PSF Unicode table\n"
    "  --width W --height H  the shape of a C array (default 8x16; any whole\n"
    "                 number of glyphs) or raw input (256 glyphs)\n"
    "  --dry-run      say what would be written, write nothing\n"
    "OUT must be another file than IN.\n",
    true};

bool rawName(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  std::string ext = name.substr(dot);
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext == ".raw" || ext == ".bin";
}

}  // namespace

int runConvert(int argc, char** argv, const Streams& io) {
  Arguments args;
  int code = kExitOk;
  if (!parseArguments(argc, argv, kInfo, {"--codepage", "--width", "--height"},
                      {"--psf1", "--equivalents", "--dry-run"}, &args, &code, io))
    return code;
  if (args.positional.size() != 2) return usageError(kInfo, io, "IN and OUT are required");
  const std::string& in = args.positional[0];
  const std::string& out = args.positional[1];
  CodePage page = CodePage::None;
  if (!codePageOption(args, "--codepage", kInfo, io, &page, &code)) return code;
  int width = 8;
  if (!widthOption(args, kInfo, io, &width, &code)) return code;
  std::uint32_t height = 16;
  if (const std::string* h = args.value("--height");
      h != nullptr && (!parseUnsigned(*h, &height) || height == 0 || height > 32))
    return usageError(kInfo, io, "--height '" + *h + "' is not 1 to 32");
  const ExportFormat format = exportFormatForName(out.c_str(), args.has("--psf1"));
  if (format == ExportFormat::Raw && !rawName(out))
    return usageError(kInfo, io, "'" + out + "': the name must end in .psf, .psf.gz, .bdf, "
                                 ".bdf.gz, .png, .raw, .bin, .c or .h");
  if (args.has("--psf1") && format != ExportFormat::Psf1)
    return usageError(kInfo, io, "--psf1 needs a .psf or .psf.gz output");
  Output output;
  if (!claimOutput(kInfo, io, args, out, {in}, &output, &code)) return code;

  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!readFile(in, &bytes, &error)) return failure(kInfo, io, error);
  ReadRequest request;
  request.arrayShape = GlyphShape{width, static_cast<int>(height), 0};
  FontGlyphs font;
  if (Reason why; !readFontFile(bytes.data(), bytes.size(), request, &font, &why)) {
    const GlyphShape raw{width, static_cast<int>(height), 256};
    if (bytes.size() != raw.fontBytes() || args.value("--height") == nullptr)
      return failure(kInfo, io, "'" + in + "': " + englishReasonText(why));
    // Raw glyphs of the shape asked for.
    font = FontGlyphs{};
    font.shape = GlyphShape{width, static_cast<int>(height), 0};
    for (int g = 0; g < 256; ++g)
      font.addGlyph(bytes.data() + static_cast<std::size_t>(g) * font.glyphBytes(), {}, g);
  }
  CodePage charsetPage = CodePage::None;
  CodePageTable table;
  if (!font.byCharacter && codePageForCharset(font.charset, &charsetPage) &&
      loadCodePageTable(charsetPage, &table))
    giveCharsetCharacters(table, &font);
  if (!loadCodePageTable(page, &table))
    return failure(kInfo, io, std::string("the system's iconv lacks ") + codePageIconvName(page));
  bool anyChars = false;
  for (const auto& chars : font.chars) anyChars = anyChars || !chars.empty();
  if (!anyChars && page != CodePage::None) {
    for (std::size_t g = 0; g < font.glyphCount(); ++g) {
      const int c = font.codes[g];
      if (c < 0 || c > 255) continue;
      if (table.main[c] != 0) font.chars[g].push_back(table.main[c]);
      if (table.second[c] != 0) font.chars[g].push_back(table.second[c]);
    }
    font.byCharacter = true;
    // A PSF given characters now writes its table.
    font.psf.psf1Mode |= kPsf1ModeHasTable;
    font.psf.psf2Flags |= kPsf2HasTable;
    if (font.psf.sequences.size() != font.glyphCount()) font.psf.sequences.assign(font.glyphCount(), {});
  }
  if (args.has("--equivalents")) {
    Equivalents equivalents;
    loadEquivalents(page, table, &equivalents);
    applyEquivalents(equivalents, &font.chars);
  }
  std::vector<std::uint8_t> file;
  if (Reason why; !writeFontAs(format, font, out.c_str(), args.has("--psf1"), &file, &why))
    return failure(kInfo, io, "'" + out + "': " + englishReasonText(why));
  const bool dryRun = args.has("--dry-run");
  if (!dryRun && !writeOutput(kInfo, io, output, file, false, &code)) return code;
  std::fprintf(io.out, "%s %s: %s%s from %s%s, %zu glyphs %dx%d, %zu bytes\n",
               dryRun ? "would write" : "wrote", out.c_str(),
               exportFormatName(writtenFormat(format, font, args.has("--psf1"))),
               exportNameIsGzip(out.c_str()) ? " (gzip)" : "", fontFormatName(font.format),
               font.compressed ? " (gzip)" : "", font.glyphCount(), font.shape.width,
               font.shape.height, file.size());
  if (font.leftOut > 0)
    std::fprintf(io.out, "left out %u glyphs of %s: %s\n", font.leftOut, in.c_str(),
                 englishReasonText(font.leftOutReason).c_str());
  return kExitOk;
}

}  // namespace tool
