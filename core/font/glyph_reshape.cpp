/*
 * Clears the target cell, then copies the overlap of the two shapes, by whole rows when the widths
 * agree and pixel by pixel otherwise.
 */
#include "core/font/glyph_reshape.h"

#include <cstring>

void reshapeGlyph(const std::uint8_t* glyph, const GlyphShape& from, std::uint8_t* out,
                  const GlyphShape& to) {
  // Must come first: the pixel loop only sets bits, and neither path touches the rows below the
  // overlap.
  std::memset(out, 0, static_cast<std::size_t>(to.glyphBytes()));
  const int width = from.width < to.width ? from.width : to.width;
  const int height = from.height < to.height ? from.height : to.height;
  if (from.width == to.width) {
    // Rows of the same width go as they are, the bits right of the glyph too.
    std::memcpy(out, glyph, static_cast<std::size_t>(height) * to.rowBytes());
    return;
  }
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = glyph + static_cast<std::size_t>(y) * from.rowBytes();
    std::uint8_t* target = out + static_cast<std::size_t>(y) * to.rowBytes();
    for (int x = 0; x < width; ++x) {
      // Pixel 10 is bit 5 of byte 1: 7 - 10 % 8 = 5 on reading, 0x80 >> 2 = 0x20 on writing.
      if ((row[x / 8] >> (7 - x % 8)) & 1) target[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
  }
}
