/*
 * Copies the pixels that both shapes share, one by one, into a zero-filled buffer, so whatever the
 * old glyphs do not reach stays blank.
 */
#include "core/font/font_resize.h"

#include <algorithm>

namespace {

// Has no bounds check: the caller keeps row and column inside the shape.
bool pixel(const std::uint8_t* glyph, const GlyphShape& shape, int row, int column) {
  return (glyph[row * shape.rowBytes() + column / 8] & (0x80 >> (column % 8))) != 0;
}

}  // namespace

std::vector<std::uint8_t> resizeFont(const std::uint8_t* glyphs, const GlyphShape& from,
                                     const GlyphShape& to, ResizeAnchor anchor) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(to.fontBytes()), 0);
  // Rows of the old glyph above the new one's row 0 (negative: new blank
  // rows on top).
  const int extra = from.height - to.height;
  // The division truncates toward zero, so Middle from 16 to 13 rows gives shift 1 (one row lost
  // on top, two below) and 13 to 16 gives -1.
  const int shift = anchor == ResizeAnchor::Top ? 0 : anchor == ResizeAnchor::Bottom ? extra : extra / 2;
  const int glyphsKept = std::min(from.count, to.count);
  const int width = std::min(from.width, to.width);
  for (int g = 0; g < glyphsKept; ++g) {
    const std::uint8_t* in = glyphs + static_cast<std::size_t>(g) * from.glyphBytes();
    std::uint8_t* dst = out.data() + static_cast<std::size_t>(g) * to.glyphBytes();
    for (int r = 0; r < to.height; ++r) {
      const int source = r + shift;
      if (source < 0 || source >= from.height) continue;
      // Stopping at the narrower width keeps the old row's padding bits out of the result.
      for (int c = 0; c < width; ++c)
        if (pixel(in, from, source, c))
          dst[r * to.rowBytes() + c / 8] |= static_cast<std::uint8_t>(0x80 >> (c % 8));
    }
  }
  return out;
}
