// The glyph clipboard that the main table, the 9xN window and the glyph
// editor share.
#pragma once

#include <cstdint>

#include "core/font/glyph_shape.h"

// The glyph clipboard in EditorState: Ctrl+C keeps `count` glyphs (at most
// 256) of `rows` bytes each (at most kMaxGlyphBytes), `width` pixels wide; a
// paste takes glyph `index` in the cell of `shape` (its top-left pixels, the
// rest blank: core/font/glyph_reshape.h). False when nothing, or fewer
// glyphs, have been copied.
void copyGlyphsToClipboard(const std::uint8_t* glyphs, int count, int rows, int width);
void copyGlyphToClipboard(const std::uint8_t* glyph, int rows, int width);
bool clipboardGlyph(int index, std::uint8_t* out, const GlyphShape& shape);
// Glyph `index` as `rows` rows of a 9xN record (at most kMaxNineGlyphHeight):
// the leftmost 8 pixels of each copied row, 0 below the copied glyph.
bool clipboardGlyphAsRecord(int index, std::uint8_t* out, int rows);
