#include "core/font/glyph_rows.h"

namespace {
// Rows of the glyph at start that lie inside the data, at most `rows` and
// at most the grid's height. Counted as a difference so that start + rows
// cannot wrap.
int rowsInside(std::uint32_t size, std::uint32_t start, int rows) {
  if (rows <= 0 || start >= size) return 0;
  const int wanted = rows > kGridRows ? kGridRows : rows;
  const std::uint32_t left = size - start;
  return left < static_cast<std::uint32_t>(wanted) ? static_cast<int>(left) : wanted;
}
}  // namespace

void unpackGlyphRows(const std::uint8_t* data, std::uint32_t size, std::uint32_t start, int rows,
                     std::uint8_t* pixels) {
  if (data == nullptr) return;
  const int count = rowsInside(size, start, rows);
  for (int r = 0; r < count; ++r) {
    const std::uint8_t byte = data[start + r];
    for (int c = 0; c < kGridColumns; ++c) {
      pixels[r * kGridColumns + c] = static_cast<std::uint8_t>((byte >> (7 - c)) & 1);
    }
  }
}

void packGlyphRows(std::uint8_t* data, std::uint32_t size, std::uint32_t start, int rows,
                   const std::uint8_t* pixels) {
  if (data == nullptr) return;
  const int count = rowsInside(size, start, rows);
  for (int r = 0; r < count; ++r) {
    unsigned byte = 0;
    for (int c = 0; c < kGridColumns; ++c) {
      if (pixels[r * kGridColumns + c]) byte |= 1u << (7 - c);
    }
    data[start + r] = static_cast<std::uint8_t>(byte);
  }
}

bool fontGlyphStart(std::uint32_t fontOffset, std::uint32_t glyphHeight, int code,
                    std::uint32_t size, std::uint32_t& start) {
  if (code < 0 || code > 255 || fontOffset >= size) return false;
  // code * glyphHeight is at most 255 * 16; compared with the bytes left
  // behind fontOffset so that the sum cannot wrap.
  const std::uint32_t relative = static_cast<std::uint32_t>(code) * glyphHeight;
  if (relative >= size - fontOffset) return false;
  start = fontOffset + relative;
  return true;
}
