// pmvexa-tool convert: a font file to another format, by the output's name.
#include <cstdio>
#include <cstring>

#include "core/font_files/xlfd_name.h"
#include "core/interchange/font_exchange.h"
#include "cli/tool_output.h"
#include "resources/reason_english.h"

namespace tool {
namespace {

// Turns one font file into another format by way of a FontGlyphs held in memory. parse settles the
// options and claims OUT, compute reads IN, gives the glyphs their characters, makes the output
// bytes and writes them, and print reports from the same Request and Result. Characters are
// settled in a fixed order: those the font brings, then its charset's, then those of --codepage if
// there are still none, then the equivalents. Each step works on what the one before left in the
// font, so they can't be swapped freely.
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
    "  --dry-run      say what would be written, write nothing\n"
    "OUT must be another file than IN.\n",
    true};

// Compares the part from the last dot on, in lower case: FONT.BIN gives ".bin" and passes, while a
// name without a dot fails. parse uses it to tell a wanted raw output from a name that merely
// ended up as Raw.
bool rawName(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  std::string ext = name.substr(dot);
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext == ".raw" || ext == ".bin";
}


struct Request {
  std::string in;
  Output output;  // OUT
  // --codepage as given: a code page of ours, or for a file of several
  // fonts the number of the one to read; known once IN is read.
  std::string codePageText;
  bool codePageGiven = false;
  int width = 8;
  std::uint32_t height = 16;
  // Tells a typed --height 16 from the default 16. compute needs the difference twice: to pick a
  // font by height, and to accept a file as raw glyphs.
  bool heightGiven = false;
  bool psf1 = false;
  bool equivalents = false;
  bool dryRun = false;
  ExportFormat format = ExportFormat::Raw;
};

// Both members outlive compute because print needs them: the font for its format, shape and
// left-out count, the file for its size, which is known even on a dry run.
struct Result {
  FontGlyphs font;
  std::vector<std::uint8_t> file;
};

// Checks what can be judged from the arguments alone. A --codepage is only stored here, because
// its meaning depends on what kind of file IN turns out to be.
bool parse(int argc, char** argv, const Streams& io, Arguments* args, Request* request, int* code) {
  if (!parseArguments(argc, argv, kInfo, {"--codepage", "--width", "--height"},
                      {"--psf1", "--equivalents", "--dry-run"}, args, code, io))
    return false;
  if (args->positional.size() != 2) {
    *code = usageError(kInfo, io, "IN and OUT are required");
    return false;
  }
  request->in = args->positional[0];
  const std::string& out = args->positional[1];
  if (const std::string* cp = args->value("--codepage")) {
    request->codePageText = *cp;
    request->codePageGiven = true;
  }
  if (!widthOption(*args, kInfo, io, &request->width, code)) return false;
  // An absent --height leaves the default 16 in place. A given one is parsed straight into the
  // request and must lie in 1 to 32, so 0 and 33 are both refused.
  if (const std::string* h = args->value("--height");
      h != nullptr && (!parseUnsigned(*h, &request->height) || request->height == 0 || request->height > 32)) {
    *code = usageError(kInfo, io, "--height '" + *h + "' is not 1 to 32");
    return false;
  }
  request->heightGiven = args->value("--height") != nullptr;
  request->psf1 = args->has("--psf1");
  request->equivalents = args->has("--equivalents");
  request->dryRun = args->has("--dry-run");
  request->format = exportFormatForName(out.c_str(), request->psf1);
  // Raw is accepted only for .raw and .bin, so a name such as font.txt ends in a usage error
  // instead of a file of bare glyph bytes.
  if (request->format == ExportFormat::Raw && !rawName(out)) {
    *code = usageError(kInfo, io, "'" + out + "': the name must end in .psf, .psf.gz, .bdf, "
                                  ".bdf.gz, .png, .raw, .bin, .c or .h");
    return false;
  }
  // The format already takes --psf1 into account, so anything but Psf1 here means that OUT's name
  // asks for something else, such as .bdf.
  if (request->psf1 && request->format != ExportFormat::Psf1) {
    *code = usageError(kInfo, io, "--psf1 needs a .psf or .psf.gz output");
    return false;
  }
  // Claimed last, once the other options have passed. IN goes along as an input because OUT must
  // be another file.
  return claimOutput(kInfo, io, *args, out, {request->in}, &request->output, code);
}

// A font that has no characters takes those of --codepage: glyph n is
// code n.
void giveCodePageCharacters(const CodePageTable& table, FontGlyphs* font) {
  for (std::size_t g = 0; g < font->glyphCount(); ++g) {
    const int c = font->codes[g];
    // codes[g] indexes the code page's tables, so glyphs whose code lies outside 0 to 255 keep the
    // characters they have.
    if (c < 0 || c > 255) continue;
    // A 0 entry means that the table has no character there. A code with entries in both tables
    // gives its glyph two characters, main first.
    if (table.main[c] != 0) font->chars[g].push_back(table.main[c]);
    if (table.second[c] != 0) font->chars[g].push_back(table.second[c]);
  }
  font->byCharacter = true;
  // A PSF given characters now writes its table.
  font->psf.psf1Mode |= kPsf1ModeHasTable;
  font->psf.psf2Flags |= kPsf2HasTable;
  // The sequences have to run parallel to the glyphs. They are replaced by empty ones only when
  // the counts differ; a list of the right length is kept.
  if (font->psf.sequences.size() != font->glyphCount()) font->psf.sequences.assign(font->glyphCount(), {});
}

// Reads IN, writes OUT's bytes, and writes them unless --dry-run.
bool compute(const Request& request, const Streams& io, Result* r, int* code) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!readFile(request.in, &bytes, &error)) {
    *code = failure(kInfo, io, error);
    return false;
  }
  ReadRequest read;
  // The shape for a C array. Its count is 0 because the number of glyphs follows from the data,
  // not from an option.
  read.arrayShape = GlyphShape{request.width, static_cast<int>(request.height), 0};
  bool compressedInput = false;
  // The content is examined before the real read, since for a file of several fonts the read
  // request itself must say which one to take.
  if (holdsPlacedFonts(contentFontFormat(bytes.data(), bytes.size(), &compressedInput))) {
    // A file of several fonts: --codepage and --height pick one.
    if (request.codePageGiven) {
      // Leading characters that are not digits are dropped, so "cp866" becomes "866" and picks
      // code page 866. The number must fit in 16 bits.
      std::string digits = request.codePageText;
      while (!digits.empty() && (digits[0] < '0' || digits[0] > '9')) digits.erase(digits.begin());
      std::uint32_t number = 0;
      if (!parseUnsigned(digits, &number) || number > 65535) {
        *code = usageError(kInfo, io, "--codepage '" + request.codePageText +
                                          "' names no code page of the file");
        return false;
      }
      read.codePage = static_cast<int>(number);
    }
    // Passed on only when typed; otherwise the default 16 would act as a choice the user did not
    // make.
    if (request.heightGiven) read.height = static_cast<int>(request.height);
  }
  // An alias for the result's font, so the changes made below are what print sees.
  FontGlyphs& font = r->font;
  if (Reason why; !readFontFile(bytes.data(), bytes.size(), read, &font, &why)) {
    const GlyphShape raw{request.width, static_cast<int>(request.height), 256};
    // A file that no reader accepts may still be raw glyphs, but only if --height was given and
    // the size fits exactly: 256 glyphs of 8x16 take 16 bytes each, so 4096 bytes. Otherwise the
    // reader's own reason is reported.
    if (bytes.size() != raw.fontBytes() || !request.heightGiven) {
      *code = failure(kInfo, io, "'" + request.in + "': " + englishReasonText(why));
      return false;
    }
    // Raw glyphs of the shape asked for.
    font = FontGlyphs{};
    // The shape comes before the loop, which steps through the bytes by font.glyphBytes(). The
    // count starts at 0 and the glyphs are added one by one.
    font.shape = GlyphShape{request.width, static_cast<int>(request.height), 0};
    // Glyph g gets code g and no characters, which is what lets --codepage supply them later.
    for (int g = 0; g < 256; ++g)
      font.addGlyph(bytes.data() + static_cast<std::size_t>(g) * font.glyphBytes(), {}, g);
  }
  CodePage page = CodePage::None;
  if (holdsPlacedFonts(font.format)) {
    // The code page that picked the font gives its characters where it is
    // one of ours.
    if (request.codePageGiven) parseCodePageName(request.codePageText.c_str(), &page);
  } else if (request.codePageGiven && !parseCodePageName(request.codePageText.c_str(), &page)) {
    *code = usageError(kInfo, io, "unknown code page '" + request.codePageText + "'; known: " +
                                      knownCodePageNames());
    return false;
  }
  // Every glyph left out: there is nothing to write.
  if (font.glyphCount() == 0) {
    *code = failure(kInfo, io, "'" + request.in + "' gives no glyph to write" +
                                   (font.leftOut > 0 ? ": " + englishReasonText(font.leftOutReason)
                                                     : std::string()));
    return false;
  }
  // BDF and PCF are named after the input: its FONT or family, else its
  // whole file name.
  if (font.fontName.empty() && font.family.empty()) font.family = wholeFileName(request.in);
  // An 8-bit charset's bytes keep their positions, with their characters.
  if (!giveFontItsCharset(&font))
    std::fprintf(io.err, "pmvexa-tool convert: the system's iconv does not know the charset %s "
                         "of '%s'; its glyphs have no characters\n",
                 font.charset.c_str(), request.in.c_str());
  // Used twice: first for the font's own charset, then loaded again for --codepage. The charset's
  // characters must therefore be given before the second load.
  CodePageTable table;
  // The other kinds that name a charset (hex): its characters where it is
  // one of ours.
  CodePage charsetPage = CodePage::None;
  // The conditions run left to right, so the table is loaded only for a charset name that is
  // known. A font already marked byCharacter is left as it is.
  if (font.format != FontFormat::Bdf && font.format != FontFormat::Pcf && !font.byCharacter &&
      codePageForCharset(font.charset, &charsetPage) && loadCodePageTable(charsetPage, &table))
    giveCharsetCharacters(table, &font);
  if (!loadCodePageTable(page, &table)) {
    *code = failure(kInfo, io, std::string("the system's iconv lacks ") + codePageIconvName(page));
    return false;
  }
  // Checked after the charset steps: a single glyph with a character is enough to keep --codepage
  // from adding its own.
  bool anyChars = false;
  for (const auto& chars : font.chars) anyChars = anyChars || !chars.empty();
  if (!anyChars && page != CodePage::None) giveCodePageCharacters(table, &font);
  // Comes after the characters are settled, since the equivalents are applied to the lists in
  // font.chars.
  if (request.equivalents) {
    Equivalents equivalents;
    loadEquivalents(page, table, &equivalents);
    applyEquivalents(equivalents, &font.chars);
  }
  const std::string& out = request.output.path();
  if (Reason why; !writeFontAs(request.format, font, out.c_str(), request.psf1, &r->file, &why)) {
    *code = failure(kInfo, io, "'" + out + "': " + englishReasonText(why));
    return false;
  }
  // A dry run has done the whole conversion by now, so it meets the same conversion errors and
  // knows the size; only the write is skipped.
  return request.dryRun || writeOutput(kInfo, io, request.output, r->file, Packing::None, code);
}

// What was written names the format it has: a PSF1 input stays PSF1.
void print(const Request& request, const Result& r, const Streams& io) {
  const std::string& out = request.output.path();
  const FontGlyphs& font = r.font;
  // The format is asked of writtenFormat rather than taken from the request, because a .psf output
  // may keep the header kind of its input.
  std::fprintf(io.out, "%s %s: %s%s from %s%s, %zu glyphs %dx%d, %zu bytes\n",
               request.dryRun ? "would write" : "wrote", out.c_str(),
               exportFormatName(writtenFormat(request.format, font, request.psf1)),
               exportNameIsGzip(out.c_str()) ? " (gzip)" : "", fontFormatName(font.format),
               font.compressed ? " (gzip)" : "", font.glyphCount(), font.shape.width,
               font.shape.height, r.file.size());
  if (font.leftOut > 0)
    std::fprintf(io.out, "left out %u glyphs of %s: %s\n", font.leftOut, request.in.c_str(),
                 englishReasonText(font.leftOutReason).c_str());
}

}  // namespace

// Parse the arguments, read and write the font, print what was written.
int runConvert(int argc, char** argv, const Streams& io) {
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
