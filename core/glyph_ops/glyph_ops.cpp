/*
 * Edits glyphs in place by lifting each pixel row into a 32-bit word, changing the word and
 * writing it back. applyGlyphOp sends the operations that move whole rows to flipRows and
 * shiftRows and runs the others row by row through rowAfter. readRow and writeRow take care of
 * byte order and padding, so the steps between them work on pixels alone.
 */
#include "core/glyph_ops/glyph_ops.h"

#include <cstddef>

namespace {

// A row's pixels as the low `width` bits of a word, the leftmost pixel in
// bit width - 1.
std::uint32_t readRow(const std::uint8_t* row, const GlyphShape& shape) {
  std::uint64_t bits = 0;
  for (int i = 0; i < shape.rowBytes(); ++i) bits = (bits << 8) | row[i];
  // At width 12 the two bytes give 16 bits, and the shift by 4 drops the padding to leave the
  // pixels in bits 11..0.
  bits >>= shape.rowBytes() * 8 - shape.width;
  return static_cast<std::uint32_t>(bits);
}

std::uint32_t pixelMask(const GlyphShape& shape) {
  // Shifting a 32-bit 1 by 32 is undefined, so the full width gets its mask directly.
  return shape.width == 32 ? 0xFFFFFFFFu : (1u << shape.width) - 1u;
}

// Writes the pixel bits back and keeps the padding bits the row had.
void writeRow(std::uint8_t* row, const GlyphShape& shape, std::uint32_t pixels) {
  const int padding = shape.rowBytes() * 8 - shape.width;
  const std::uint64_t mask = static_cast<std::uint64_t>(pixelMask(shape)) << padding;
  std::uint64_t old = 0;
  for (int i = 0; i < shape.rowBytes(); ++i) old = (old << 8) | row[i];
  // At width 12 the mask is 0xFFF0: the low four bits come from the old row, and stray bits above
  // the width are cut off.
  std::uint64_t bits = (old & ~mask) | ((static_cast<std::uint64_t>(pixels) << padding) & mask);
  // Last byte first, because the word's low byte is the rightmost one.
  for (int i = shape.rowBytes() - 1; i >= 0; --i) {
    row[i] = static_cast<std::uint8_t>(bits & 0xFF);
    bits >>= 8;
  }
}

std::uint32_t mirror(std::uint32_t pixels, int width) {
  std::uint32_t out = 0;
  // The rightmost pixel is taken first and pushed furthest left: 1100 at width 4 becomes 0011.
  for (int x = 0; x < width; ++x) {
    out = (out << 1) | (pixels & 1u);
    pixels >>= 1;
  }
  return out;
}

std::uint32_t rowAfter(GlyphOp op, std::uint32_t pixels, const GlyphShape& shape) {
  const std::uint32_t mask = pixelMask(shape);
  switch (op) {
    case GlyphOp::FlipLeftRight: return mirror(pixels, shape.width);
    case GlyphOp::Invert: return ~pixels & mask;
    // Right is towards bit 0, so 0100 becomes 0110, and the copy of the rightmost pixel falls off.
    case GlyphOp::Embolden: return (pixels | (pixels >> 1)) & mask;
    case GlyphOp::ShiftLeft: return static_cast<std::uint32_t>((std::uint64_t{pixels} << 1) & mask);
    case GlyphOp::ShiftRight: return pixels >> 1;
    default: return pixels;
  }
}

// Moves whole rows: up drops the top row, down the bottom one; the row that
// enters is blank (its padding bits are those of the row it replaces).
void shiftRows(std::uint8_t* glyph, const GlyphShape& shape, bool up) {
  const int h = shape.height;
  const auto bytes = static_cast<std::size_t>(shape.rowBytes());
  if (up) {
    // Top to bottom, so that each row is read before it is overwritten; shifting down runs from
    // the bottom for the same reason.
    for (int y = 0; y + 1 < h; ++y) {
      writeRow(glyph + y * bytes, shape, readRow(glyph + (y + 1) * bytes, shape));
    }
    writeRow(glyph + (h - 1) * bytes, shape, 0);
  } else {
    for (int y = h - 1; y > 0; --y) {
      writeRow(glyph + y * bytes, shape, readRow(glyph + (y - 1) * bytes, shape));
    }
    writeRow(glyph, shape, 0);
  }
}

void flipRows(std::uint8_t* glyph, const GlyphShape& shape) {
  const auto bytes = static_cast<std::size_t>(shape.rowBytes());
  // Both rows are read before either is written. The middle row of an odd height stays where it
  // is.
  for (int top = 0, bottom = shape.height - 1; top < bottom; ++top, --bottom) {
    const std::uint32_t a = readRow(glyph + top * bytes, shape);
    const std::uint32_t b = readRow(glyph + bottom * bytes, shape);
    writeRow(glyph + top * bytes, shape, b);
    writeRow(glyph + bottom * bytes, shape, a);
  }
}

}  // namespace

void applyGlyphOp(GlyphOp op, const GlyphShape& shape, std::uint8_t* glyph) {
  if (!shape.valid() || glyph == nullptr) return;
  switch (op) {
    case GlyphOp::FlipTopBottom: flipRows(glyph, shape); return;
    case GlyphOp::ShiftUp: shiftRows(glyph, shape, true); return;
    case GlyphOp::ShiftDown: shiftRows(glyph, shape, false); return;
    default: break;
  }
  const auto bytes = static_cast<std::size_t>(shape.rowBytes());
  for (int y = 0; y < shape.height; ++y) {
    std::uint8_t* row = glyph + y * bytes;
    writeRow(row, shape, rowAfter(op, readRow(row, shape), shape));
  }
}

void applyGlyphOpToGlyphs(GlyphOp op, const GlyphShape& shape, std::uint8_t* glyphs, int count) {
  if (!shape.valid() || glyphs == nullptr) return;
  const auto size = static_cast<std::size_t>(shape.glyphBytes());
  for (int i = 0; i < count; ++i) applyGlyphOp(op, shape, glyphs + static_cast<std::size_t>(i) * size);
}
