#include "core/font/glyph_rows.h"

namespace {
// Whole rows of the glyph at start that lie inside the data, at most the
// shape's height. Counted as a difference so that start + rows cannot wrap.
int rowsInside(std::uint32_t size, std::uint32_t start, const GlyphShape& shape) {
  if (!shape.valid() || start >= size) return 0;
  const std::uint32_t rows = (size - start) / static_cast<std::uint32_t>(shape.rowBytes());
  return rows < static_cast<std::uint32_t>(shape.height) ? static_cast<int>(rows) : shape.height;
}
}  // namespace

std::uint32_t glyphBytesInside(std::uint32_t size, std::uint32_t start, const GlyphShape& shape) {
  return static_cast<std::uint32_t>(rowsInside(size, start, shape) * shape.rowBytes());
}

void unpackGlyphRows(const std::uint8_t* data, std::uint32_t size, std::uint32_t start,
                     const GlyphShape& shape, std::uint8_t* pixels) {
  if (data == nullptr) return;
  const int count = rowsInside(size, start, shape);
  const int rowBytes = shape.rowBytes();
  for (int r = 0; r < count; ++r) {
    const std::uint8_t* row = data + start + static_cast<std::uint32_t>(r * rowBytes);
    for (int c = 0; c < shape.width; ++c) {
      pixels[r * shape.width + c] = static_cast<std::uint8_t>((row[c >> 3] >> (7 - (c & 7))) & 1);
    }
  }
}

void packGlyphRows(std::uint8_t* data, std::uint32_t size, std::uint32_t start,
                   const GlyphShape& shape, const std::uint8_t* pixels) {
  if (data == nullptr) return;
  const int count = rowsInside(size, start, shape);
  const int rowBytes = shape.rowBytes();
  for (int r = 0; r < count; ++r) {
    std::uint8_t* row = data + start + static_cast<std::uint32_t>(r * rowBytes);
    // The padding bits right of the last pixel are written as zero, as PSF
    // and the VGA keep them.
    for (int b = 0; b < rowBytes; ++b) row[b] = 0;
    for (int c = 0; c < shape.width; ++c) {
      if (pixels[r * shape.width + c]) row[c >> 3] |= static_cast<std::uint8_t>(0x80u >> (c & 7));
    }
  }
}

void unpackGlyphRows(const std::uint8_t* data, std::uint32_t size, std::uint32_t start, int rows,
                     std::uint8_t* pixels) {
  unpackGlyphRows(data, size, start, GlyphShape{8, rows, 256}, pixels);
}

void packGlyphRows(std::uint8_t* data, std::uint32_t size, std::uint32_t start, int rows,
                   const std::uint8_t* pixels) {
  packGlyphRows(data, size, start, GlyphShape{8, rows, 256}, pixels);
}

bool fontGlyphStart(std::uint32_t fontOffset, std::uint32_t glyphBytes, int code,
                    std::uint32_t size, std::uint32_t& start) {
  if (code < 0 || code > 255 || fontOffset >= size) return false;
  // code * glyphBytes is at most 255 * 128; compared with the bytes left
  // behind fontOffset so that the sum cannot wrap.
  const std::uint32_t relative = static_cast<std::uint32_t>(code) * glyphBytes;
  if (relative >= size - fontOffset) return false;
  start = fontOffset + relative;
  return true;
}
