// The keyboard cursor of a glyph table: one cell framed in red, moved with
// Ctrl+arrows, independent of the marked cell.
#pragma once

#include <cstdint>

#include "platform/pm.h"
#include "core/font/glyph_rows.h"
#include "core/table/glyph_grid.h"
#include "state/glyph_clipboard.h"

// The cursor cell after a cursor command (CMD_CURSOR_LEFT .. DOWN): one
// column left or right, one row up or down, staying inside the 16 by 16
// table; any other command leaves it.
int moveCellCursor(int cell, unsigned command);
inline Cell cursorCellOf(int cell) { return Cell{cell / 16, cell % 16}; }
// Draws the cursor frame into the cell whose lower-left corner is `corner`.
void drawCellCursor(HPS hps, POINTL corner, LONG cellSize = kCellSize);
