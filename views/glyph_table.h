// The main window's glyph table: painting, the menu-bar status fields and
// the fixed size of the frame.
#pragma once

#include "platform/pm.h"

#include <cstdint>

// The size of the main table's cells for the view's shape
// (core/table/glyph_grid.h tableCellSize); the client is 17 cells square.
// A glyph takes one window pixel per font pixel; a large one on a screen of
// several device pixels to a window pixel, whose table would not fit the
// screen so, one device pixel per font pixel (tableGlyphScale: 1, or the
// device pixels a window pixel has).
std::int32_t mainCellSize();
LONG tableGlyphScale();
// Draws `length` bytes of a glyph of the view's shape centred in the cell
// whose lower-left corner is `corner` (one pixel right and down when
// pressed), at the table's glyph scale.
void drawTableGlyph(HPS hps, POINTL corner, LONG cellSize, const std::uint8_t* glyph, LONG length,
                    bool pressed);

// A key bitmap (IDB_KEY .. IDB_KEY_CUT) for cells of cellSize, its bevel
// kept; the caller deletes it.
HBITMAP loadCellBitmap(HPS hps, unsigned id, LONG cellSize);

void paintGlyphTable(HPS hps, const RECTL* rect);
void repaintCell(int column, int row);

// The main client's own handling of WM_CREATE (the status fields start out
// as never written), WM_PAINT and WM_SIZE.
void resetTableStatus();
MRESULT paintMainClient(HWND client);
MRESULT sizeMainClient(HWND client, MPARAM mp1, MPARAM mp2);
