/*
 * Builds the shape text and finds the view's first glyph; the -1 of firstGlyphInView makes
 * shapeStatusText leave out the range.
 */
#include "core/text/shape_status.h"

std::string shapeStatusText(const GlyphShape& shape, std::int64_t firstShown) {
  std::string text = std::to_string(shape.width) + "x" + std::to_string(shape.height);
  if (shape.count <= 256) return text;
  text.append(" ").append(std::to_string(shape.count));
  if (firstShown >= 0 && firstShown < shape.count) {
    // Of 512 glyphs, a view from 300 would end at 555 and is cut to 511.
    std::int64_t last = firstShown + 255;
    if (last > shape.count - 1) last = shape.count - 1;
    text.append(": ").append(std::to_string(firstShown)).append("-").append(std::to_string(last));
  }
  return text;
}

std::int64_t firstGlyphInView(std::uint32_t offset, std::uint32_t glyphStart,
                              std::uint32_t glyphBytes, int count) {
  // Must come before the subtraction, which would wrap, and the modulo, which would divide by
  // zero.
  if (glyphBytes == 0 || offset < glyphStart) return -1;
  const std::uint32_t relative = offset - glyphStart;
  if (relative % glyphBytes != 0) return -1;
  const std::uint32_t glyph = relative / glyphBytes;
  return glyph < static_cast<std::uint32_t>(count) ? static_cast<std::int64_t>(glyph) : -1;
}
