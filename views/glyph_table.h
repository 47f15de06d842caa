// The main window's glyph table: painting, the menu-bar status fields and
// the fixed size of the frame.
#pragma once

#include "platform/pm.h"

void paintGlyphTable(HPS hps, const RECTL* rect);
void repaintCell(int column, int row);

// The main client's own handling of WM_CREATE (the status fields start out
// as never written), WM_PAINT and WM_SIZE.
void resetTableStatus();
MRESULT paintMainClient(HWND client);
MRESULT sizeMainClient(HWND client, MPARAM mp1, MPARAM mp2);
