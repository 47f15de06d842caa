/*
 * Turns a font's glyph rows into a file of a chosen format, and places the glyphs of a font file
 * into a caller's block. Export goes from exportFontFile, which gives the glyphs characters from a
 * code page or from the caller's own list, to writeFontAs, which runs the format's writer and
 * packs the result if the name asks for it. Import goes through readFontForShape; importFontFile
 * takes the file as raw bytes only after that reader has refused it. The functions here keep no
 * state between calls, and failures are reported through a Reason.
 */
#include "core/interchange/font_exchange.h"

#include <cstring>

#include "core/charmap/glyph_characters.h"
#include "core/font_files/pcf_writer.h"
#include "core/font_files/text_fonts.h"
#include "core/font_files/unifont_hex.h"
#include "core/font_files/windows_font.h"
#include "core/font_files/xlfd_name.h"
#include "core/gzip/gzip.h"

namespace {

// Only the path is folded, and only its ASCII letters, so the suffix must be passed in lower case:
// ".PSF" in a path matches ".psf", but a suffix ".PSF" would match nothing.
bool endsWithNoCase(const char* path, const char* suffix) {
  const std::size_t n = std::strlen(path), m = std::strlen(suffix);
  // Without this test n - m would wrap around for a path shorter than the suffix, and the loop
  // would read outside the path.
  if (n < m) return false;
  for (std::size_t i = 0; i < m; ++i) {
    char c = path[n - m + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != suffix[i]) return false;
  }
  return true;
}

constexpr int kRawGlyphs = 256;

// Raw bytes and C arrays have no shape of their own: they fill the whole
// target font or, in a font of more glyphs (a 512-glyph one), its first 256.
bool rawGlyphCountFits(std::uint64_t glyphs, const GlyphShape& shape) {
  // With a count of 512, both 512 and 256 glyphs fit and 300 do not; with a count of 128 only 128
  // fit.
  return glyphs == static_cast<std::uint64_t>(shape.count) ||
         (glyphs == kRawGlyphs && shape.count > kRawGlyphs);
}

}  // namespace

ExportFormat exportFormatForName(const char* path, bool psf1) {
  if (path == nullptr) return ExportFormat::Raw;
  if (endsWithNoCase(path, ".psf") || endsWithNoCase(path, ".psf.gz"))
    return psf1 ? ExportFormat::Psf1 : ExportFormat::Psf2;
  if (endsWithNoCase(path, ".bdf") || endsWithNoCase(path, ".bdf.gz")) return ExportFormat::Bdf;
  if (endsWithNoCase(path, ".pcf") || endsWithNoCase(path, ".pcf.gz")) return ExportFormat::Pcf;
  if (endsWithNoCase(path, ".hex")) return ExportFormat::Hex;
  if (endsWithNoCase(path, ".fnt")) return ExportFormat::Fnt;
  if (endsWithNoCase(path, ".yaff")) return ExportFormat::Yaff;
  if (endsWithNoCase(path, ".draw")) return ExportFormat::Draw;
  if (endsWithNoCase(path, ".png")) return ExportFormat::Png;
  if (endsWithNoCase(path, ".c") || endsWithNoCase(path, ".h")) return ExportFormat::CArray;
  return ExportFormat::Raw;
}

// These endings must stay in step with the .gz ones in exportFormatForName: writeFontAs packs by
// this answer, so an ending known only there would give an unpacked file under a .gz name.
bool exportNameIsGzip(const char* path) {
  return path != nullptr && (endsWithNoCase(path, ".psf.gz") || endsWithNoCase(path, ".bdf.gz") ||
                             endsWithNoCase(path, ".pcf.gz"));
}

const char* exportFormatName(ExportFormat format) {
  switch (format) {
    case ExportFormat::Psf2: return "PSF2";
    case ExportFormat::Psf1: return "PSF1";
    case ExportFormat::Bdf: return "BDF";
    case ExportFormat::Png: return "PNG";
    case ExportFormat::CArray: return "C";
    case ExportFormat::Pcf: return "PCF";
    case ExportFormat::Hex: return "hex";
    case ExportFormat::Fnt: return "FNT";
    case ExportFormat::Yaff: return "yaff";
    case ExportFormat::Draw: return "draw";
    case ExportFormat::Raw: break;
  }
  return "raw";
}

// False for Raw, Png and Fnt.
bool exportUsesCodePage(ExportFormat format) {
  return format == ExportFormat::Psf2 || format == ExportFormat::Psf1 ||
         format == ExportFormat::Bdf || format == ExportFormat::CArray ||
         format == ExportFormat::Pcf || format == ExportFormat::Hex ||
         format == ExportFormat::Yaff || format == ExportFormat::Draw;
}

// The result has the full size of the shape whatever the data holds, with zero bytes where the
// data ends early. For a shape of 4096 bytes, a size of 5000 and an offset of 2000, 3000 bytes are
// copied and the last 1096 stay zero.
std::vector<std::uint8_t> fontBlock(const std::uint8_t* data, std::uint32_t size,
                                    std::uint32_t offset, const GlyphShape& shape) {
  std::vector<std::uint8_t> block(static_cast<std::size_t>(shape.fontBytes()), 0);
  if (data == nullptr || offset >= size) return block;
  // The offset is below the size here, so the unsigned subtraction cannot wrap.
  const std::size_t available = size - offset;
  std::memcpy(block.data(), data + offset, available < block.size() ? available : block.size());
  return block;
}

// Settles the PSF kind before writing. A request for Psf2 still becomes Psf1 when the flag is set
// or the font itself came from a PSF1 file; other formats pass through unchanged.
ExportFormat writtenFormat(ExportFormat format, const FontGlyphs& font, bool psf1) {
  if (format != ExportFormat::Psf1 && format != ExportFormat::Psf2) return format;
  // PSF1 when asked for, or for a PSF1 font, which keeps its kind.
  return format == ExportFormat::Psf1 || psf1 || font.format == FontFormat::Psf1 ? ExportFormat::Psf1
                                                                                 : ExportFormat::Psf2;
}

// The name serves several purposes: it names the font or the C array inside the file, and its
// ending decides on compression. On failure the file vector may already hold data, for example the
// unpacked font when gzip fails, so callers must go by the return value.
bool writeFontAs(ExportFormat format, const FontGlyphs& font, const char* name, bool psf1,
                 std::vector<std::uint8_t>* file, Reason* error) {
  switch (format) {
    case ExportFormat::Psf1:
    case ExportFormat::Psf2:
      if (writtenFormat(format, font, psf1) == ExportFormat::Psf1) {
        if (!writePsf1(font, file, error)) return false;
      } else {
        *file = writePsf2(font);
      }
      break;
    case ExportFormat::Bdf: *file = writeBdf(font, wholeFileName(name).c_str()); break;
    case ExportFormat::Pcf: *file = writePcf(font, wholeFileName(name)); break;
    case ExportFormat::Hex: *file = writeHex(font); break;
    case ExportFormat::Fnt:
      *file = writeFnt(font, (font.family.empty() ? wholeFileName(name) : font.family).c_str());
      break;
    case ExportFormat::Yaff:
      *file = writeYaff(font, (font.family.empty() ? wholeFileName(name) : font.family).c_str());
      break;
    case ExportFormat::Draw: *file = writeDraw(font); break;
    case ExportFormat::CArray: *file = writeCArray(font, name); break;
    case ExportFormat::Png: {
      // The sheet shows every glyph, 16 a row; a font of fewer than 256 is
      // padded blank to the 16 by 16 sheet.
      const std::size_t count = font.glyphCount() > 256 ? font.glyphCount() : 256;
      // A copy, since the font is const and the padding must not reach it. With 128 glyphs of 16
      // bytes, 2048 bytes grow to 4096; with 512 glyphs the count stays 512 and nothing is added.
      std::vector<std::uint8_t> glyphs(font.rows);
      glyphs.resize(count * font.glyphBytes(), 0);
      const GlyphShape shape{font.shape.width, font.shape.height, static_cast<int>(count)};
      *file = writeGlyphSheetPng(glyphs.data(), shape);
      break;
    }
    case ExportFormat::Raw: *file = font.rows; break;
  }
  // Done after the switch so that it covers whatever was written. The name alone decides, not the
  // format: raw rows written to a name ending in .psf.gz are packed as well.
  if (exportNameIsGzip(name)) {
    std::vector<std::uint8_t> compressed;
    if (!gzipCompress(file->data(), file->size(), &compressed)) {
      *error = Reason(ReasonCode::GzipNoMemoryToPack);
      return false;
    }
    file->swap(compressed);
  }
  return true;
}

// Equivalents are passed on for the two PSF formats only; the other formats get the table's
// characters without them.
bool exportFontFile(ExportFormat format, const std::uint8_t* block, const GlyphShape& shape,
                    const CodePageTable& table, const char* name, const ExportOptions& options,
                    std::vector<std::uint8_t>* file, Reason* error) {
  const bool psfTable = format == ExportFormat::Psf1 || format == ExportFormat::Psf2;
  FontGlyphs font = fontFromGlyphs(block, shape, table, psfTable ? options.equivalents : nullptr);
  // The caller's own characters replace those taken from the code page. They are copied first
  // because the list is resized to the font's glyph count, which must not change the caller's
  // list.
  if (options.characters != nullptr) {
    GlyphCharacters own = *options.characters;
    resizeGlyphCharacters(&own, font.glyphCount());
    charactersToLists(own, &font.chars, &font.psf.sequences);
    font.byCharacter = true;
  }
  return writeFontAs(format, font, name, options.psf1 || format == ExportFormat::Psf1, file,
                     error);
}

// Reads a font file in any format readFontFile knows, using the target's cell size where the file
// has none of its own. The font may already be filled when this returns false, so it is usable
// only on success.
bool readFontForShape(const std::uint8_t* file, std::size_t fileSize, const GlyphShape& shape,
                      const CodePageLoader& loader, FontGlyphs* font, Reason* error) {
  ReadRequest request;
  request.cellWidth = shape.width;
  // A C array must hold exactly 256 glyphs unless the target has more. A count of 0 makes
  // readCArray accept any whole number of glyphs, and the test after the read narrows that: for a
  // target of 512 glyphs of 16 bytes, 4096 or 8192 bytes pass, while 4800 bytes (300 glyphs) are
  // refused.
  const bool morePages = shape.count > kRawGlyphs;
  // For a font of more than 256 glyphs any whole number, checked below.
  request.arrayShape = GlyphShape{shape.width, shape.height, morePages ? 0 : kRawGlyphs};
  if (!readFontFile(file, fileSize, request, font, error)) return false;
  if (morePages && font->format == FontFormat::CArray &&
      !rawGlyphCountFits(font->glyphCount(), shape)) {
    *error = Reason(ReasonCode::CWrongSize,
                    {reasonValue(font->rows.size()), reasonValue(shape.fontBytes()),
                     std::to_string(shape.count), std::to_string(shape.width),
                     std::to_string(shape.height)});
    return false;
  }
  CodePage page = CodePage::None;
  // Holds nothing until the loader fills it, so it is used only after the loader has returned
  // true.
  CodePageTable table;
  // The order matters: the page must be found before the loader is asked for it, and an empty
  // loader must be tested before the call, which would throw. An unknown charset or a failed load
  // is no error; the font just keeps the characters it has.
  if (!font->byCharacter && codePageForCharset(font->charset, &page) && loader &&
      loader(page, &table))
    giveCharsetCharacters(table, font);
  return true;
}

// The block must have room for the whole shape, and the shape's glyphs must not be of zero size,
// since the file size is divided by it. The block is left untouched for an empty file, a refused
// file or a wrong cell size.
ImportOutcome importFontFile(const std::uint8_t* file, std::size_t fileSize,
                             const CodePageTable& table, std::uint8_t* block,
                             const GlyphShape& shape, const CodePageLoader& loader) {
  ImportOutcome outcome;
  if (fileSize == 0) {
    outcome.error = Reason(ReasonCode::FileEmpty);
    return outcome;
  }
  FontGlyphs font;
  const auto glyphBytes = static_cast<std::uint64_t>(shape.glyphBytes());
  if (!readFontForShape(file, fileSize, shape, loader, &font, &outcome.error)) {
    // On this return the outcome still carries the reader's reason. With glyphs of 16 bytes and a
    // count of 256, only a file of 4096 bytes goes on as raw.
    if (fileSize % glyphBytes != 0 || !rawGlyphCountFits(fileSize / glyphBytes, shape))
      return outcome;
    // Exactly the font's glyphs (or its first 256) and no font: the raw bytes.
    std::memcpy(block, file, fileSize);
    // Starts afresh to drop the error the reader left, as the raw bytes are a success.
    outcome = ImportOutcome{};
    outcome.status = ImportOutcome::Placed;
    outcome.placed = static_cast<unsigned>(fileSize / glyphBytes);
    outcome.placedGlyphs.assign(static_cast<std::size_t>(shape.count > 0 ? shape.count : 0), false);
    // For 256 raw glyphs in a font of 512, flags 0 to 255 become true and the rest stay false,
    // matching the upper half of the block, which the copy did not touch.
    for (std::size_t g = 0; g < outcome.placed && g < outcome.placedGlyphs.size(); ++g)
      outcome.placedGlyphs[g] = true;
    return outcome;
  }
  outcome.format = font.format;
  outcome.compressed = font.compressed;
  // Only the cell size has to agree. A different number of glyphs is no obstacle here and is left
  // to placeFontGlyphs.
  if (font.shape.width != shape.width || font.shape.height != shape.height) {
    outcome.status = ImportOutcome::WrongShape;
    outcome.fileShape = font.shape;
    return outcome;
  }
  outcome.status = ImportOutcome::Placed;
  outcome.placed = placeFontGlyphs(font, table, block, shape, &outcome.placedGlyphs);
  outcome.leftOut = font.leftOut;
  outcome.leftOutReason = font.leftOutReason;
  return outcome;
}

// Reads the file with an empty loader, so no code page table is loaded and the charset's name
// alone answers for fonts without characters of their own. A file the reader refuses gives false,
// including one importFontFile would take as raw bytes.
bool fontFilePlacedByCharacter(const std::uint8_t* file, std::size_t fileSize,
                               const GlyphShape& shape) {
  FontGlyphs font;
  Reason error;
  return readFontForShape(file, fileSize, shape, {}, &font, &error) &&
         (font.byCharacter || codePageForCharset(font.charset, nullptr));
}
