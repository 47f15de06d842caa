// The pieces of the 9xN window's procedure, one file each: painting and
// cell repaints (nine_paint.cpp), the mouse and the drops (nine_mouse.cpp).
#pragma once

#include <cstdint>

#include "platform/pm.h"
#include "core/table/glyph_grid.h"

// The frame of the 9xN client (nineFrame, or the client's parent while the
// frame is being created and nineFrame is not yet set).
HWND nineFrameOf(HWND client);

// Repaints one cell of the 9xN client at once, outside a paint cycle; a
// cell outside the table repaints the nearest label or edge cell.
void repaintNineCell(HWND client, Cell cell);

// Mouse messages and the drop from the main window; each returns the
// message result.
MRESULT nineOpenEditor(HWND client, MPARAM mp1);
MRESULT nineClearGlyph(HWND client, MPARAM mp1);
MRESULT nineStartDrag(HWND client, MPARAM mp1, bool markSource);
MRESULT nineTrackDrag(HWND client, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT nineDropExchangeOrMove(HWND client, MPARAM mp1);
MRESULT nineDropCopy(HWND client, MPARAM mp1);
MRESULT nineDropFromMain(HWND client, MPARAM mp1, MPARAM mp2);
// Ends a drag that this client started, without a drop: the client goes
// away (Escape, F9, a new opening) while the button is still down.
void nineAbandonDrag(HWND client);

// The same changes for one cell, for the keyboard; each does nothing unless
// the cell is a table cell whose code has a record. Its glyph (null for
// other cells); open the editor as a button-1 click; clear as a button-2
// double click; store glyphHeight bytes from `source` (null: none) as a
// drop from the main window, repainting the cell in every case.
const std::uint8_t* nineCellGlyph(Cell cell);
void nineEditCell(HWND client, Cell cell);
void nineClearCell(HWND client, Cell cell);
void nineStoreGlyph(HWND client, Cell cell, const std::uint8_t* source);

// Keyboard commands of the 9xN window (nine_keys.cpp): the cursor, Enter,
// copy, paste and clear; false for another command.
bool nineKeyCommand(HWND client, unsigned command);
