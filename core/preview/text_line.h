// A line of text drawn in a bitmap font: the characters of a UTF-8 text,
// each mapped to a glyph through a code page table, laid side by side as one
// 1-bit image at a whole number of image pixels per font pixel. A character
// the code page lacks, or whose glyph does not lie in the data, is drawn as
// a placeholder: a box around the glyph cell with a dot in its middle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/font/glyph_shape.h"
#include "core/interchange/code_pages.h"

// The code points of a UTF-8 text; a byte that starts no valid character
// stands for itself as U+FFFD.
std::vector<std::uint32_t> decodeUtf8(const char* text);

// The code (0..255) that gives character `u` in `table`, -1 when none does.
// Without a table (CodePage::None) a character below 256 is its own code.
int codeOfChar(const CodePageTable& table, bool noTable, std::uint32_t u);

// The font: 256 glyphs of `shape` from `fontOffset` in data[0 .. size).
struct FontView {
  const std::uint8_t* data;
  std::uint32_t size;
  std::uint32_t fontOffset;
  GlyphShape shape;
};

// Rows top to bottom, `stride` bytes each, most significant bit leftmost.
struct LineImage {
  int width = 0;
  int height = 0;
  int stride = 0;
  std::vector<std::uint8_t> bits;
  bool pixel(int x, int y) const {
    return (bits[static_cast<std::size_t>(y) * stride + x / 8] >> (7 - x % 8)) & 1;
  }
};

// The glyph codes of the line's characters (-1: the placeholder) drawn at
// `scale` image pixels per font pixel.
LineImage renderGlyphLine(const FontView& font, const std::vector<int>& codes, int scale);

// The placeholder glyph of `shape` (shape.glyphBytes() bytes).
std::vector<std::uint8_t> placeholderGlyph(const GlyphShape& shape);

// A glyph (shape.glyphBytes() bytes) as an image at `scale`.
LineImage renderGlyph(const GlyphShape& shape, const std::uint8_t* glyph, int scale);

// "U+0041", "U+1F600".
std::string codePointName(std::uint32_t u);
// The character as UTF-8.
std::string utf8Of(std::uint32_t u);
