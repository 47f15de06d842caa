// The main window's glyph table: painting, the menu-bar status fields and
// the fixed size of the frame.
#pragma once

#include "platform/pm.h"

#include <cstdint>

// The size of the main table's cells for the view's shape
// (core/table/glyph_grid.h tableCellSize); the client is 17 cells square.
std::int32_t mainCellSize();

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
