// Moving one glyph between the file data and the editor's pixel grid.
// A glyph of shape W x H is H rows of ceil(W/8) bytes from `start`, top row
// first, the most significant bit of a row's first byte its leftmost pixel
// (core/font/glyph_shape.h). The grid holds one byte (0 or 1) per pixel,
// row after row, W to a row. Only whole rows that lie inside
// data[0 .. size) are read or written: the copy stops at the first row that
// reaches behind the end.
#pragma once

#include <cstdint>

#include "core/font/glyph_shape.h"

constexpr int kGridColumns = kMaxGlyphWidth;
constexpr int kGridRows = kMaxGlyphHeight;
constexpr int kGridPixels = kGridColumns * kGridRows;

// Rows not read are left as they are. A shape that is not valid copies
// nothing.
void unpackGlyphRows(const std::uint8_t* data, std::uint32_t size, std::uint32_t start,
                     const GlyphShape& shape, std::uint8_t* pixels);
void packGlyphRows(std::uint8_t* data, std::uint32_t size, std::uint32_t start,
                   const GlyphShape& shape, const std::uint8_t* pixels);
// The 8-wide glyphs of `rows` rows.
void unpackGlyphRows(const std::uint8_t* data, std::uint32_t size, std::uint32_t start, int rows,
                     std::uint8_t* pixels);
void packGlyphRows(std::uint8_t* data, std::uint32_t size, std::uint32_t start, int rows,
                   const std::uint8_t* pixels);

// The bytes of the rows of a glyph at start that lie wholly inside the data
// (a multiple of the shape's row bytes, at most its glyph bytes).
std::uint32_t glyphBytesInside(std::uint32_t size, std::uint32_t start, const GlyphShape& shape);

// Where glyph `code` of the font at fontOffset begins, glyphs of
// `glyphBytes` bytes each: false when code is not 0 to 255 or the glyph
// would begin at or behind the end of the data.
bool fontGlyphStart(std::uint32_t fontOffset, std::uint32_t glyphBytes, int code,
                    std::uint32_t size, std::uint32_t& start);
