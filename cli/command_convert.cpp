// pmvexa-tool convert: a font file to another format, by the output's name.
#include <cstdio>
#include <cstring>

#include "core/font_files/xlfd_name.h"
#include "core/interchange/font_exchange.h"
#include "cli/tool_io.h"
#include "resources/reason_english.h"

namespace tool {
namespace {

const CommandInfo kInfo = {
    "convert",
    "IN OUT [--codepage CP] [--psf1] [--equivalents] [--width W --height H] [--dry-run]",
    "Reads font file IN (PSF1, PSF2, BDF, PCF, Unifont hex, a DOS CPI or .cp,\n"
    "a Windows .fnt or .fon, yaff, hexdraw or a C array, each plain or\n"
    "gzip-compressed, by its content) and writes OUT in the format its name asks\n"
    "for: .psf (a PSF input keeps its own header kind; other input PSF2, or PSF1\n"
    "with --psf1), .psf.gz, .bdf, .bdf.gz, .pcf, .pcf.gz, .hex, .fnt (version 3,\n"
    "fixed pitch), .yaff, .draw, .png (the first 256 glyphs), .raw or .bin (the\n"
    "glyph bytes), .c or .h (a C array). Between PSF files nothing is lost:\n"
    "header kind, flags, glyph count, the Unicode table with its sequences and\n"
    "any bytes after the font are kept. BDF and PCF are named after the input's\n"
    "own FONT or family, else its whole file name.\n"
    "  --codepage CP  the characters of a font that has none (raw, C, a PSF\n"
    "                 without table, a FontSpecific BDF): glyph n is code n;\n"
    "                 for a file of several fonts (CPI, .cp, .fon) the code\n"
    "                 page of the font to read\n"
    "  --height H     for a file of several fonts, the height of the one to read\n"
    "  --psf1         a .psf in PSF1 (256 or 512 glyphs 8 pixels wide)\n"
    "  --equivalents  add the console tools' equivalents to a PSF Unicode table\n"
    "  --width W --height H  the shape of a C array (default 8x16; any whole\n"
    "                 number of glyphs) or raw input (256 glyphs)\n"
    "  --dry-run      say what would be written, write nothing\n"};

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

  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!readFile(in, &bytes, &error)) return failure(kInfo, io, error);
  ReadRequest request;
  request.arrayShape = GlyphShape{width, static_cast<int>(height), 0};
  bool compressedInput = false;
  if (holdsPlacedFonts(contentFontFormat(bytes.data(), bytes.size(), &compressedInput))) {
    // A file of several fonts: --codepage and --height pick one.
    if (const std::string* cp = args.value("--codepage")) {
      std::string digits = *cp;
      while (!digits.empty() && (digits[0] < '0' || digits[0] > '9')) digits.erase(digits.begin());
      std::uint32_t number = 0;
      if (!parseUnsigned(digits, &number) || number > 65535)
        return usageError(kInfo, io, "--codepage '" + *cp + "' names no code page of the file");
      request.codePage = static_cast<int>(number);
    }
    if (args.value("--height") != nullptr) request.height = static_cast<int>(height);
  }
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
  CodePage page = CodePage::None;
  if (holdsPlacedFonts(font.format)) {
    // The code page that picked the font gives its characters where it is
    // one of ours.
    if (const std::string* cp = args.value("--codepage")) parseCodePageName(cp->c_str(), &page);
  } else if (!codePageOption(args, "--codepage", kInfo, io, &page, &code)) {
    return code;
  }
  // BDF and PCF are named after the input: its FONT or family, else its
  // whole file name.
  if (font.fontName.empty() && font.family.empty()) font.family = wholeFileName(in);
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
  if (!dryRun && !saveFile(out, file, &error)) return failure(kInfo, io, error);
  std::fprintf(io.out, "%s %s: %s%s from %s%s, %zu glyphs %dx%d, %zu bytes\n",
               dryRun ? "would write" : "wrote", out.c_str(), exportFormatName(format),
               exportNameIsGzip(out.c_str()) ? " (gzip)" : "", fontFormatName(font.format),
               font.compressed ? " (gzip)" : "", font.glyphCount(), font.shape.width,
               font.shape.height, file.size());
  if (font.leftOut > 0)
    std::fprintf(io.out, "left out %u glyphs of %s: %s\n", font.leftOut, in.c_str(),
                 englishReasonText(font.leftOutReason).c_str());
  return kExitOk;
}

}  // namespace tool
