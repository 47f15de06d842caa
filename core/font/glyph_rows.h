// Moving one glyph between the file data and the editor's pixel grid.
// A glyph is `rows` bytes from `start`, one byte per row, top row first,
// bit 7 the leftmost pixel; the grid holds one byte (0 or 1) per pixel, 8 per
// row. Only rows whose byte lies inside data[0 .. size) are read or written:
// the copy stops at the first row behind the end.
#pragma once

#include <cstdint>

constexpr int kGridColumns = 8;
constexpr int kGridRows = 16;
constexpr int kGridPixels = kGridColumns * kGridRows;

// Rows not read are left as they are.
void unpackGlyphRows(const std::uint8_t* data, std::uint32_t size, std::uint32_t start, int rows,
                     std::uint8_t* pixels);
void packGlyphRows(std::uint8_t* data, std::uint32_t size, std::uint32_t start, int rows,
                   const std::uint8_t* pixels);

// Where glyph `code` of the 8xN font at fontOffset begins: false when code
// is not 0 to 255 or the glyph would begin at or behind the end of the data.
bool fontGlyphStart(std::uint32_t fontOffset, std::uint32_t glyphHeight, int code,
                    std::uint32_t size, std::uint32_t& start);
