// pmvexa-tool info FILE [--json]: the size, the ROM signature and checksum
// state, and the directory of a font container.
#include <cstring>

#include "core/finder/font_finder.h"
#include "core/font_files/read_placed_font.h"
#include "core/gzip/gzip.h"
#include "core/tools/checksum_logic.h"
#include "cli/file_bytes.h"
#include "core/document/font_document.h"
#include "core/text/control_bytes.h"
#include "resources/reason_english.h"
#include "cli/info_facts.h"
#include "cli/tool_command.h"
#include "cli/tool_io.h"

namespace tool {
namespace {

// Gathers facts about one file and prints them as tab-separated lines or as JSON. runInfo reads
// its own arguments, loads the file and fills one InfoFacts, which printInfoText or printInfoJson
// then prints. Size, ROM layout and checksum come from the bytes on disk. The font facts come from
// the decompressed content, tried first as a PSF document, then as another font format, and at
// last by a search for container fonts. InfoFacts holds some plain pointers, so the buffers and
// strings behind them have to outlive the printing.
void printInfoHelp(std::FILE* to) {
  std::fprintf(to,
               "Usage: pmvexa-tool info FILE [--json]\n"
               "Prints facts about FILE, one a line, name<TAB>value:\n"
               "  size       the size in bytes\n"
               "  rom        direct, interleaved or none (the 55 AA signature)\n"
               "  romlength  the length that a ROM's header declares, in bytes\n"
               "  checksum   the sum of all bytes modulo 256 and whether it is 0\n"
               "  container  psf1, psf2, viotbl, cpi or cp, when the header names one\n"
               "  font       offset, WIDTHxHEIGHT and code page of each font it lists\n"
               "A PSF1 or PSF2 font, plain or compressed, adds:\n"
               "  format     psf1 or psf2, with its compression (gzip, xz, lzma, zstd,\n"
               "             bzip2, lz4) when compressed\n"
               "  shape      WIDTHxHEIGHT of its glyphs\n"
               "  glyphs     how many glyphs it holds\n"
               "  unicode    yes or no: whether a Unicode table follows the glyphs\n"
               "  content    the size of the decompressed font, for a compressed file\n"
               "A BDF, PCF, Unifont hex, DOS CPI or .cp, Windows .fnt or .fon, yaff or\n"
               "hexdraw font, plain or gzip-compressed, adds:\n"
               "  format     bdf, pcf, hex, cpi, cp, fnt, fon, yaff or draw, with \"gzip\"\n"
               "  shape      WIDTHxHEIGHT of its glyphs (of its first font)\n"
               "  glyphs     how many glyphs it holds (its first font)\n"
               "  charset    the charset it names (BDF, PCF, hex), none otherwise\n"
               "  container and font lines: the fonts of a CPI, .cp, .fnt or .fon\n"
               "The other facts are those of the file's bytes as they are on the disk,\n"
               "container and font those of the decompressed font.\n"
               "  --json  the facts as one JSON object: file, size, rom, romlength,\n"
               "          checksum and checksum_valid, format, gzip, compression (xz,\n"
               "          lzma, zstd, bzip2 or lz4), width, height, glyphs, unicode,\n"
               "          content, container where they apply, and\n"
               "          fonts, always: [{offset, width, height, codepage, viewable}]\n"
               "Exit codes: 0 done, 1 the file cannot be read or is a damaged font file\n"
               "(a PSF that import and convert refuse), 2 wrong arguments.\n");
}

// The direct signature is tested first and wins over the interleaved test. The size check keeps
// the two byte reads inside the data, so an empty file gets past it without a read.
const char* romLayout(const std::uint8_t* data, std::uint32_t size) {
  if (size >= 2 && data[0] == 0x55 && data[1] == 0xAA) return "direct";
  if (finder::looksInterleaved(data, size)) return "interleaved";
  return "none";
}

// Prints a line only for facts that apply, guided by the has... flags. runInfo sets psf and
// fontFile on separate branches, so the two blocks below never both print and there is one format
// line at most.
void printInfoText(std::FILE* out, const InfoFacts& facts) {
  std::fprintf(out, "size\t%u\n", facts.size);
  std::fprintf(out, "rom\t%s\n", facts.rom);
  if (facts.hasRomLength) std::fprintf(out, "romlength\t%u\n", facts.romLength);
  if (facts.hasChecksum)
    std::fprintf(out, "checksum\t0x%02X %s\n", facts.checksum, facts.checksum == 0 ? "valid" : "invalid");
  if (facts.psf) {
    // The middle %s is the separator, filled only for a packed font, so a plain font's value ends
    // without a trailing space.
    std::fprintf(out, "format\t%s%s%s\n", facts.format, facts.packing != Packing::None ? " " : "",
                 packingName(facts.packing));
    std::fprintf(out, "shape\t%dx%d\n", facts.width, facts.height);
    std::fprintf(out, "glyphs\t%d\n", facts.glyphs);
    std::fprintf(out, "unicode\t%s\n", facts.unicode ? "yes" : "no");
    if (facts.packing != Packing::None) std::fprintf(out, "content\t%u\n", facts.content);
  }
  if (facts.fontFile) {
    std::fprintf(out, "format\t%s%s%s\n", facts.fileFormat.c_str(),
                 facts.packing != Packing::None ? " " : "", packingName(facts.packing));
    std::fprintf(out, "shape\t%dx%d\n", facts.width, facts.height);
    std::fprintf(out, "glyphs\t%d\n", facts.glyphs);
    // The charset name can come out of the font file itself. Its control bytes are escaped because
    // a raw tab or newline would break the rule of one fact a line, name<TAB>value.
    std::fprintf(out, "charset\t%s\n", escapeControlBytes(facts.charset).c_str());
    if (facts.packing != Packing::None) std::fprintf(out, "content\t%u\n", facts.content);
  }
  if (facts.container != nullptr) std::fprintf(out, "container\t%s\n", facts.container);
  for (const InfoFont& f : facts.fonts)
    std::fprintf(out, "font\t%u\t%ux%u\t%u%s\n", f.offset, f.width, f.height, f.codePage,
                 f.viewable ? "" : "\tnot viewable");
}

}  // namespace

int runInfo(int argc, char** argv, const Streams& io) {
  const char* path = nullptr;
  bool json = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      printInfoHelp(io.out);
      return kExitOk;
    }
    if (std::strcmp(arg, "--json") == 0) {
      json = true;
      continue;
    }
    // A lone "-" passes as a path because its second character is the terminator. Anything longer
    // that starts with a dash is unknown here, since the known options were handled above, and a
    // second path is refused as well.
    if ((arg[0] == '-' && arg[1] != '\0') || path != nullptr) {
      std::fprintf(io.err, "pmvexa-tool info: unexpected argument '%s'\n", arg);
      printInfoHelp(io.err);
      return kExitUsage;
    }
    path = arg;
  }
  if (path == nullptr) {
    std::fprintf(io.err, "pmvexa-tool info: no file given\n");
    printInfoHelp(io.err);
    return kExitUsage;
  }
  FileBytes file;
  if (const unsigned rc = file.read(path); rc != 0) {
    std::fprintf(io.err, "pmvexa-tool info: %s\n", escapeControlBytes(readFailureText(path, rc)).c_str());
    return kExitFailure;
  }
  const std::uint8_t* data = file.data();
  const std::uint32_t size = file.size();
  InfoFacts facts;
  facts.size = size;
  facts.rom = romLayout(data, size);
  // The signature needs two bytes but the length is the third, hence the separate size check. The
  // byte counts units of 512 bytes: 0x40 is 64, which gives 32768.
  if (std::strcmp(facts.rom, "direct") == 0 && size >= 3) {
    facts.hasRomLength = true;
    facts.romLength = data[2] * 512u;
  }
  // An empty file has no last byte, and size - 1 would wrap around, so it gets no checksum line at
  // all.
  if (size >= 1) {
    // The checksum byte is the last one: a valid image sums to 0.
    facts.hasChecksum = true;
    facts.checksum = (checksumSum(data, size) + data[size - 1]) & 0xFFu;
  }
  FontDocument document;
  Reason why;
  const DocumentRead read = readFontDocumentChecked(data, size, &document, &why);
  // The read has three results to handle. Refused ends the command, Font means a PSF whose header
  // is used below, and any other value lets the file go on to the remaining formats.
  if (read == DocumentRead::Refused) {
    std::fprintf(io.err, "pmvexa-tool info: '%s' is a damaged font file: %s\n", path,
                 englishReasonText(why).c_str());
    return kExitFailure;
  }
  const std::uint8_t* content = data;
  std::uint32_t contentSize = size;
  if (read == DocumentRead::Font) {
    const PsfHeader& layout = document.layout;
    facts.psf = true;
    facts.format = layout.kind == PsfKind::Psf1 ? "psf1" : "psf2";
    facts.packing = document.packing;
    facts.width = layout.shape.width;
    facts.height = layout.shape.height;
    facts.glyphs = layout.shape.count;
    facts.unicode = layout.hasTable;
    // From here content points into document.inflated, so document must stay alive and unchanged
    // until findContainerFonts has run. facts.size keeps the size on disk; facts.content takes the
    // decompressed one.
    if (document.packed()) {
      content = document.inflated.data();
      contentSize = static_cast<std::uint32_t>(document.inflated.size());
      facts.content = contentSize;
    }
  }
  // Declared out here because facts.container ends up pointing at this string's characters. Moved
  // into the block below, it would be destroyed before the facts are printed.
  std::string container;
  bool placedListed = false;
  if (read != DocumentRead::Font) {
    // The other kinds of font file, by the decompressed content.
    std::vector<std::uint8_t> inflated;
    const std::uint8_t* font = data;
    std::size_t fontSize = size;
    // True only if the bytes look like gzip and also unpack completely. When unpacking fails, the
    // bytes on disk are examined as they are.
    const bool gzip = looksLikeGzip(data, size) &&
                      gunzipWhole(data, size, GzipMembers::All, &inflated).ok();
    if (gzip) {
      font = inflated.data();
      fontSize = inflated.size();
    }
    const FontFormat format = detectFontFormat(font, fontSize);
    FileFonts placed;
    if (holdsPlacedFonts(format)) placed = findPlacedFonts(font, fontSize, format);
    // Raw data, PSF and C arrays are not reported as a font file by this branch; they go on to the
    // container search at the end.
    const bool known = format != FontFormat::Raw && format != FontFormat::Psf1 &&
                       format != FontFormat::Psf2 && format != FontFormat::CArray;
    // A placed kind whose header does not parse is raw bytes.
    if (known && !(holdsPlacedFonts(format) && placed.status == FileFonts::NoHeader)) {
      FontGlyphs glyphs;
      Reason error;
      // It is handed the bytes from disk, not the inflated copy made above. A failure here ends
      // the command, because the format was recognized but its contents could not be read.
      if (!readFontFile(data, size, ReadRequest{}, &glyphs, &error)) {
        std::fprintf(io.err, "pmvexa-tool info: '%s' is a damaged font file: %s\n", path,
                     englishReasonText(error).c_str());
        return kExitFailure;
      }
      std::string name = fontFormatName(format);
      // Lowercases ASCII letters only and independently of the locale: 'B' is 66, and 66 - 65 + 97
      // gives 98, 'b'.
      for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      facts.fontFile = true;
      facts.fileFormat = name;
      facts.packing = gzip ? Packing::Gzip : Packing::None;
      facts.width = glyphs.shape.width;
      facts.height = glyphs.shape.height;
      facts.glyphs = static_cast<int>(glyphs.glyphCount());
      facts.charset = glyphs.charset.empty() ? "none" : glyphs.charset;
      facts.content = static_cast<std::uint32_t>(fontSize);
      if (holdsPlacedFonts(format)) {
        // The fonts inside, as this reader finds them.
        container = name;
        // A font's offset is that of its first glyph, or 0 if it lists no glyph offsets; the test
        // keeps [0] off an empty vector.
        for (const PlacedFont& f : placed.fonts)
          facts.fonts.push_back({f.glyphOffsets.empty() ? 0 : f.glyphOffsets[0], static_cast<unsigned>(f.shape.width),
                                 static_cast<unsigned>(f.shape.height), static_cast<unsigned>(f.codePage), true});
        placedListed = true;
      }
    }
  }
  if (placedListed) {
    facts.container = container.c_str();
  } else {
    // Runs whenever the branch above listed no placed fonts, so also for a PSF, and then on its
    // decompressed bytes. The container takes its name from the first font found; with none found
    // it stays unset and the font list empty.
    const std::vector<finder::Candidate> fonts = finder::findContainerFonts(content, contentSize);
    if (!fonts.empty()) facts.container = finder::layoutName(fonts[0].layout);
    for (const finder::Candidate& c : fonts) facts.fonts.push_back({c.offset, c.width, c.height, c.codePage, c.viewable});
  }
  if (json)
    printInfoJson(io.out, path, facts);
  else
    printInfoText(io.out, facts);
  return kExitOk;
}

}  // namespace tool
