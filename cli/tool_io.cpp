/*
 * Turns a command's arguments into checked values and its files into font bytes. A command calls
 * parseArguments first; the option functions then look words up in the filled Arguments, and
 * readFontInput and resolveShape together settle where the glyphs lie. Functions with an exitCode
 * parameter have printed a usage error, or the help, when they return false, while the readers
 * with an error parameter fill a text for the caller to print. The rest loads character tables and
 * formats small texts.
 */
#include "cli/tool_io.h"

#include "core/charmap/charset_table.h"
#include "core/interchange/x11_fonts.h"

#include <cstdio>
#include <cstring>

#include "cli/file_bytes.h"
#include "core/packed/unpack.h"
#include "core/text/control_bytes.h"
#include "core/text/utf8_code.h"
#include "platform/system/pm_system.h"
#include "resources/reason_english.h"

namespace tool {

// Matches options with and without a value, since parseArguments stores a flag with an empty text.
bool Arguments::has(const char* name) const {
  for (const auto& o : options)
    if (o.first == name) return true;
  return false;
}

// The pointer leads into options, so it holds until that list changes. Null means not given, which
// differs from given with an empty text.
const std::string* Arguments::value(const char* name) const {
  for (const auto& o : options)
    if (o.first == name) return &o.second;
  return nullptr;
}

int usageError(const CommandInfo& info, const Streams& io, const std::string& message) {
  std::fprintf(io.err, "pmvexa-tool %s: %s\nUsage: pmvexa-tool %s %s\n", info.name,
               message.c_str(), info.name, info.synopsis);
  return kExitUsage;
}

int failure(const CommandInfo& info, const Streams& io, const std::string& message) {
  // Names and quoted lines come from outside: a NUL in one must not cut the
  // message short, nor an escape sequence reach the terminal.
  std::fprintf(io.err, "pmvexa-tool %s: %s\n", info.name, escapeControlBytes(message).c_str());
  return kExitFailure;
}

namespace {
const char* const kNoBackupHelp =
    "  --no-backup    where the output must be written in place and no whole backup\n"
    "                 of it fits beside it or in $TMPDIR, write it without one (a\n"
    "                 crash during the write then leaves it half old, half new)\n";
}  // namespace

// Scans from left to right and stops at the first fault, so --help after an unknown option is not
// reached. False after --help comes with kExitOk.
bool parseArguments(int argc, char** argv, const CommandInfo& info,
                    const std::vector<std::string>& valued,
                    const std::vector<std::string>& flags, Arguments* args, int* exitCode,
                    const Streams& io) {
  auto listed = [](const std::vector<std::string>& list, const std::string& word) {
    for (const std::string& w : list)
      if (w == word) return true;
    return false;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--help" || word == "-h") {
      std::fprintf(io.out, "Usage: pmvexa-tool %s %s%s\n%s%s", info.name, info.synopsis,
                   info.writes ? " [--no-backup]" : "", info.help, info.writes ? kNoBackupHelp : "");
      *exitCode = kExitOk;
      return false;
    }
    // A lone - has size 1 and counts as positional.
    if (word.size() > 1 && word[0] == '-') {
      const bool takesValue = listed(valued, word);
      const bool writerFlag = info.writes && word == "--no-backup";
      if (!takesValue && !writerFlag && !listed(flags, word)) {
        *exitCode = usageError(info, io, "unknown option '" + word + "'");
        return false;
      }
      // Refused because has and value look at the first match, and a second one would be ignored
      // silently.
      if (args->has(word.c_str())) {
        *exitCode = usageError(info, io, "'" + word + "' given twice");
        return false;
      }
      if (takesValue) {
        if (i + 1 >= argc) {
          *exitCode = usageError(info, io, "'" + word + "' needs a value");
          return false;
        }
        // Takes the next word as it is, even one that begins with -, and ++i keeps the loop from
        // reading it again.
        args->options.emplace_back(word, argv[++i]);
      } else {
        args->options.emplace_back(word, "");
      }
    } else {
      args->positional.push_back(word);
    }
  }
  return true;
}

// Decimal, or hex after 0x; no sign, space or suffix. *value is written on success alone. A bare
// 0x is too short for the hex branch and fails at the x.
bool parseUnsigned(const std::string& text, std::uint32_t* value) {
  std::size_t i = 0;
  unsigned base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    i = 2;
  }
  if (i == text.size()) return false;
  std::uint64_t v = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    unsigned d;
    if (c >= '0' && c <= '9') d = static_cast<unsigned>(c - '0');
    else if (base == 16 && c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
    else if (base == 16 && c >= 'A' && c <= 'F') d = static_cast<unsigned>(c - 'A' + 10);
    else return false;
    v = v * base + d;
    // Checked after each digit, so v is below 2^32 before the multiplication, and times 16 plus 15
    // still fits in 64 bits. 4294967295 passes and 4294967296 fails.
    if (v > 0xFFFFFFFFu) return false;
  }
  *value = static_cast<std::uint32_t>(v);
  return true;
}

// No option gives true with CodePage::None, which the caller must tell from a named page.
bool codePageOption(const Arguments& args, const char* option, const CommandInfo& info,
                    const Streams& io, CodePage* page, int* exitCode) {
  *page = CodePage::None;
  const std::string* name = args.value(option);
  if (name == nullptr) return true;
  if (parseCodePageName(name->c_str(), page)) return true;
  *exitCode = usageError(info, io, "unknown code page '" + *name + "'; known: " +
                                       knownCodePageNames());
  return false;
}

bool readFile(const std::string& path, std::vector<std::uint8_t>* bytes, std::string* error) {
  FileBytes file;
  if (const APIRET rc = file.read(path.c_str()); rc != 0) {
    *error = readFailureText(path, rc);
    return false;
  }
  // file frees its buffer at the end of the function, so the bytes are copied.
  bytes->assign(file.data(), file.data() + file.size());
  return true;
}

std::string systemReason(unsigned long error) {
  char text[256];
  // A failed lookup or an empty text still yields something to print, such as "error 5".
  if (DosQueryErrorText(static_cast<APIRET>(error), text, sizeof text) != 0 || text[0] == '\0')
    return "error " + std::to_string(error);
  return text;
}

DocumentRead readFontDocumentChecked(const std::uint8_t* data, std::size_t size,
                                     FontDocument* document, Reason* why) {
  const DocumentRead read = readFontDocument(data, size, document, why);
  if (read != DocumentRead::Font) return read;
  // The font's own reader checks what the header does not (a PSF1 mode,
  // the Unicode table), on the decompressed content of a packed file.
  const std::uint8_t* content = document->packed() ? document->inflated.data() : data;
  const std::size_t contentSize = document->packed() ? document->inflated.size() : size;
  // The font read here is thrown away and just its success counts, at the price of one extra
  // parse; a failure turns the result from Font to Refused.
  FontGlyphs font;
  if (!readFontFile(content, contentSize, ReadRequest{}, &font, why)) return DocumentRead::Refused;
  return read;
}

// A file not recognised as a font is no error: it comes back as raw bytes with the default packing
// and layout. A font that is recognised but damaged is refused.
bool readFontInput(const std::string& path, FontInput* input, std::string* error) {
  *input = FontInput{};
  std::vector<std::uint8_t> raw;
  if (!readFile(path, &raw, error)) return false;
  FontDocument document;
  Reason why;
  switch (readFontDocumentChecked(raw.data(), raw.size(), &document, &why)) {
    case DocumentRead::Refused:
      *error = "'" + path + "' is a damaged font file: " + englishReasonText(why);
      return false;
    case DocumentRead::Raw:
      input->bytes = std::move(raw);
      return true;
    case DocumentRead::Font:
      input->packing = document.packing;
      input->layout = document.layout;
      // A packed file is handed over inflated, so the caller sees plain font bytes and learns of
      // the packing from input->packing.
      input->bytes = document.packed() ? std::move(document.inflated) : std::move(raw);
      return true;
  }
  return false;
}

bool readGlyphSource(const std::string& path, std::vector<std::uint8_t>* bytes, std::string* error) {
  if (!readFile(path, bytes, error)) return false;
  if (!isGzipStream(bytes->data(), bytes->size())) return true;
  std::vector<std::uint8_t> inflated;
  if (const Reason why = gunzipWhole(bytes->data(), bytes->size(), GzipMembers::One, &inflated,
                                     kMaxInflatedBytes);
      !why.ok()) {
    *error = "'" + path + "' is a damaged gzip file: " + englishReasonText(why);
    return false;
  }
  *bytes = std::move(inflated);
  return true;
}

bool parseShapeOptions(const Arguments& args, const CommandInfo& info, const Streams& io,
                       ShapeOptions* options, int* exitCode) {
  *options = ShapeOptions{};
  const std::string* o = args.value("--offset");
  const std::string* w = args.value("--width");
  const std::string* h = args.value("--height");
  // Both or neither: a font at a given place needs its height too, while --width may stand alone.
  if ((o == nullptr) != (h == nullptr)) {
    *exitCode = usageError(info, io, "--offset and --height are required");
    return false;
  }
  options->given = o != nullptr;
  if (o != nullptr && !parseUnsigned(*o, &options->offset)) {
    *exitCode = usageError(info, io, "--offset '" + *o + "' is not a number");
    return false;
  }
  std::uint32_t side = 0;
  if (w != nullptr) {
    // 0 is refused, so a width or height of 0 can mean not given in resolveShape.
    if (!parseUnsigned(*w, &side) || side == 0 || side > 32) {
      *exitCode = usageError(info, io, "--width '" + *w + "' is not 1 to 32 (8 is usual)");
      return false;
    }
    options->width = static_cast<int>(side);
  }
  if (h != nullptr) {
    if (!parseUnsigned(*h, &side) || side == 0 || side > 32) {
      *exitCode = usageError(info, io, "--height '" + *h + "' is not 1 to 32 (8, 14 and 16 are usual)");
      return false;
    }
    options->height = static_cast<int>(side);
  }
  return true;
}

// Options override the header. A PSF font of 8x16 without options gives its header size as the
// offset and 8x16; with --offset 100 --height 14 it gives 100 and 8x14.
bool resolveShape(const ShapeOptions& options, const FontInput& input, bool eightWide,
                  const CommandInfo& info, const Streams& io, std::uint32_t* offset,
                  GlyphShape* shape, int* exitCode) {
  const bool psf = input.layout.kind != PsfKind::None;
  if (!psf && !options.given) {
    *exitCode = usageError(info, io, "--offset and --height are required (the file is no PSF font)");
    return false;
  }
  *offset = options.given ? options.offset : input.layout.headerSize;
  *shape = psf ? input.layout.shape : GlyphShape{8, 8, 256};
  if (options.height != 0) shape->height = options.height;
  // Raw data is 8 wide, a PSF font as wide as its header says, unless
  // --width says otherwise.
  if (options.width != 0) shape->width = options.width;
  // Set after the header's shape was copied, so a 512-glyph PSF also gives 256 here.
  shape->count = 256;
  if (eightWide && shape->width != 8) {
    *exitCode = usageError(info, io, "the font is " + std::to_string(shape->width) + "x" +
                                         std::to_string(shape->height) +
                                         "; this command reads and writes 8-wide glyphs only");
    return false;
  }
  return true;
}

bool loadCodePageTable(CodePage page, CodePageTable* table) {
  // Stays all zeros for CodePage::None, which skips the lookup and still gets a finished table.
  ULONG chars[256] = {};
  if (page != CodePage::None && DosQueryCodePageChars(codePageIconvName(page), chars) != 0)
    return false;
  std::uint32_t plain[256];
  for (int b = 0; b < 256; ++b) plain[b] = chars[b];
  finishCodePageTable(page, plain, table);
  return true;
}

// True also when there is nothing to do, as for a PSF font. False means no table was found for the
// charset; the glyphs are moved to their bytes even then.
bool giveFontItsCharset(FontGlyphs* font) {
  const bool x11 = font->format == FontFormat::Bdf || font->format == FontFormat::Pcf;
  if (!x11 || font->joinedCopies || isUnicodeCharset(font->charset) || !fontIsByteCoded(*font))
    return true;
  // A font with byCharacter set needs no table and goes straight to the move.
  if (!font->byCharacter) {
    CodePage page = CodePage::None;
    CodePageTable table;
    bool known = codePageForCharset(font->charset, &page) && loadCodePageTable(page, &table);
    // Tried in order, and just when codePageForCharset led to no table; the first name whose
    // lookup succeeds wins.
    for (const std::string& name : iconvNamesForCharset(font->charset)) {
      if (known) break;
      ULONG chars[256] = {};
      if (DosQueryCodePageChars(name.c_str(), chars) != 0) continue;
      std::uint32_t plain[256];
      for (int b = 0; b < 256; ++b) plain[b] = chars[b];
      charsetTableFromChars(plain, &table);
      known = true;
    }
    if (!known) {
      *font = glyphsAtTheirBytes(*font);  // the bytes keep their places all the same
      return false;
    }
    giveCharsetCharacters(table, font);
  }
  *font = glyphsAtTheirBytes(*font);
  return true;
}

// Gives 8 when --width is absent; a refused value leaves 8 there as well.
bool widthOption(const Arguments& args, const CommandInfo& info, const Streams& io, int* width,
                 int* exitCode) {
  *width = 8;
  const std::string* w = args.value("--width");
  if (w == nullptr) return true;
  std::uint32_t pixels = 0;
  if (!parseUnsigned(*w, &pixels) || pixels == 0 || pixels > 32) {
    *exitCode = usageError(info, io, "--width '" + *w + "' is not 1 to 32");
    return false;
  }
  *width = static_cast<int>(pixels);
  return true;
}

CodePageLoader codePageLoader() { return loadCodePageTable; }

std::vector<std::string> loadEquivalents(CodePage page, const CodePageTable& table,
                                         Equivalents* equivalents) {
  // The error text is dropped, so an unreadable file is a plain false to loadInstalledEquivalents.
  const FileReader read = [](const std::string& path, std::vector<std::uint8_t>* bytes) {
    std::string ignored;
    return readFile(path, bytes, &ignored);
  };
  return loadInstalledEquivalents(page, table, read, equivalents);
}

std::string hexByte(unsigned value) {
  char text[8];
  // The mask keeps two digits: 10 gives 0x0A and 0x141 gives 0x41.
  std::snprintf(text, sizeof text, "0x%02X", value & 0xFF);
  return text;
}

std::string codePointText(std::uint32_t u) {
  char text[16];
  // Pads to four digits and grows beyond them: 0x41 gives U+0041, 0x1F600 gives U+1F600.
  std::snprintf(text, sizeof text, "U+%04X", u);
  return text;
}

std::string utf8Of(std::uint32_t u) {
  std::string s;
  appendUtf8(s, u);
  return s;
}

}  // namespace tool
