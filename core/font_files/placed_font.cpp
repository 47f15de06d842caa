/*
 * Moves glyph bitmaps between the bytes of a file and a packed array of rows, in both directions.
 * Reading and storing go through the same byte mapping and the same last-byte mask, so what one
 * unpacks the other puts back in place. Both leave out a glyph that does not fit in the file,
 * while its slot in the packed array remains, so indices keep matching `glyphOffsets`.
 */
#include "core/font_files/placed_font.h"

#include <cstring>

namespace {

// The byte of the file that holds byte `b` of row `r` of a glyph.
std::size_t fileByte(const PlacedFont& font, int r, int b) {
  // For a glyph 12 wide and 16 high, byte 1 of row 3 is at 3 * 2 + 1 = 7 in rows, but at 1 * 16 +
  // 3 = 19 in columns.
  if (font.bytes == GlyphBytes::Rows) return static_cast<std::size_t>(r * font.shape.rowBytes() + b);
  return static_cast<std::size_t>(b * font.shape.height + r);
}

std::uint8_t lastByteMask(const GlyphShape& shape) {
  // Width 12 takes 2 bytes with 4 bits to spare, giving mask 0xF0; a width that is a multiple of 8
  // gives 0xFF.
  const int spare = shape.rowBytes() * 8 - shape.width;
  return static_cast<std::uint8_t>(0xFF << spare);
}

}  // namespace

bool placedFontInside(const PlacedFont& font, std::size_t size) {
  const std::size_t bytes = static_cast<std::size_t>(font.shape.glyphBytes());
  // `at > size` has to be tested first: the subtraction is unsigned and would wrap for an offset
  // past the end.
  for (std::uint32_t at : font.glyphOffsets)
    if (at > size || size - at < bytes) return false;
  return true;
}

std::vector<std::uint8_t> placedGlyphs(const std::uint8_t* file, std::size_t size,
                                       const PlacedFont& font) {
  const GlyphShape& shape = font.shape;
  const std::size_t glyphBytes = static_cast<std::size_t>(shape.glyphBytes());
  // Zero-filled, so a glyph skipped below comes out blank.
  std::vector<std::uint8_t> out(font.glyphOffsets.size() * glyphBytes, 0);
  const int rowBytes = shape.rowBytes();
  const std::uint8_t mask = lastByteMask(shape);
  for (std::size_t g = 0; g < font.glyphOffsets.size(); ++g) {
    const std::size_t at = font.glyphOffsets[g];
    if (at > size || size - at < glyphBytes) continue;
    std::uint8_t* glyph = out.data() + g * glyphBytes;
    for (int r = 0; r < shape.height; ++r)
      for (int b = 0; b < rowBytes; ++b)
        glyph[r * rowBytes + b] = static_cast<std::uint8_t>(
            file[at + fileByte(font, r, b)] & (b == rowBytes - 1 ? mask : 0xFF));
  }
  return out;
}

// `glyphs` must hold one packed glyph for each entry of `glyphOffsets`, as the loop counts those
// and not `shape.count`. Where entries share an offset, the last one written wins.
void storePlacedGlyphs(std::uint8_t* file, std::size_t size, const PlacedFont& font,
                       const std::uint8_t* glyphs) {
  const GlyphShape& shape = font.shape;
  const std::size_t glyphBytes = static_cast<std::size_t>(shape.glyphBytes());
  const int rowBytes = shape.rowBytes();
  const std::uint8_t mask = lastByteMask(shape);
  for (std::size_t g = 0; g < font.glyphOffsets.size(); ++g) {
    const std::size_t at = font.glyphOffsets[g];
    if (at > size || size - at < glyphBytes) continue;
    const std::uint8_t* glyph = glyphs + g * glyphBytes;
    for (int r = 0; r < shape.height; ++r)
      for (int b = 0; b < rowBytes; ++b) {
        std::uint8_t& byte = file[at + fileByte(font, r, b)];
        // Bits past the width are the file's own padding: they stay.
        const std::uint8_t keep = b == rowBytes - 1 ? static_cast<std::uint8_t>(~mask) : 0;
        // With mask 0xF0, a file byte 0xAB and a glyph byte 0x5F give 0x0B | 0x50 = 0x5B.
        byte = static_cast<std::uint8_t>((byte & keep) | (glyph[r * rowBytes + b] & ~keep));
      }
  }
}

// A zero or negative argument leaves that criterion open, and the earliest match in file order
// wins.
int pickPlacedFont(const std::vector<PlacedFont>& fonts, int codePage, int height) {
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    if (codePage > 0 && fonts[i].codePage != codePage) continue;
    if (height > 0 && fonts[i].shape.height != height) continue;
    return static_cast<int>(i);
  }
  return -1;
}
