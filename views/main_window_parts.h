// The handlers of the main client procedure, one file per concern:
// main_commands.cpp (menu and accelerator commands, the menus' enabling),
// main_files.cpp (file commands, the history items and closing),
// main_dialogs.cpp (running and placing dialogs, the 9xN window and the
// glyph editors), main_mouse.cpp (marking, clearing and drag and drop).
#pragma once

#include <cstdint>

#include "platform/pm.h"
#include "core/table/glyph_grid.h"

// WM_COMMAND: 0 for a command of the main window; WinDefWindowProc's result
// for any other id.
MRESULT mainCommand(HWND client, MPARAM mp1, MPARAM mp2);
// WM_INITMENU.
MRESULT initMainMenu(HWND client, MPARAM mp1, MPARAM mp2);

// The File commands (IDM_OPEN to IDM_UNLOAD_FONT) and the history items
// (IDM_HISTORY_FIRST and the four after it).
void openCommand(HWND client);
void saveCommand();
void saveAsCommand(HWND client);
void loadFontCommand(HWND client);
void unloadFontCommand(HWND client);
void historyCommand(HWND client, unsigned row);
// WM_CLOSE.
void closeMainWindow(HWND client);

// UM_* messages of the main client.
void editGlyph(MPARAM mp1);
void editNineGlyph();
void openNineWindow();
void closeNineWindow();
void activateActiveDialog();
// WM_ACTIVATE: the 9xN frame right behind the main frame.
void keepFramesTogether();

// Pointer messages; each returns its message result.
MRESULT mainMouse(HWND client, ULONG msg, MPARAM mp1, MPARAM mp2);

// For the keyboard, one cell of the main table: its glyph's bytes in
// file.bytes (null unless the cell is a glyph cell); mark and edit it as a
// button-1 click does.
const std::uint8_t* mainCellGlyph(Cell cell);
void editMainCell(HWND client, Cell cell);

// Keyboard commands (cursor, Enter, the key list) and the enabling of the
// Edit, Glyph and View menus (main_keys.cpp); false for another command or
// submenu.
bool mainKeyCommand(HWND client, unsigned command);
bool initKeyMenus(HWND menu, unsigned submenu);
// The glyph operations, copy, paste and clear on the selection or the
// cursor's glyph, and the selection commands (main_glyph_ops.cpp); false
// for another command.
bool mainGlyphCommand(unsigned command);
