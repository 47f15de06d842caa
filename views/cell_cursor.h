// The keyboard cursor of a glyph table: one cell framed in red, moved with
// Ctrl+arrows, independent of the marked cell.
#pragma once

#include <cstdint>

#include "platform/pm.h"
#include "core/font/glyph_rows.h"
#include "core/table/glyph_grid.h"

// The cursor cell after a cursor command (CMD_CURSOR_LEFT .. DOWN): one
// column left or right, one row up or down, staying inside the 16 by 16
// table; any other command leaves it.
int moveCellCursor(int cell, unsigned command);
inline Cell cursorCellOf(int cell) { return Cell{cell / 16, cell % 16}; }
// Draws the cursor frame into the cell whose lower-left corner is `corner`.
void drawCellCursor(HPS hps, POINTL corner, LONG cellSize = kCellSize);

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
