// The handlers of the main client procedure, one file per concern:
// main_commands.cpp (menu and accelerator commands, the menus' enabling),
// main_files.cpp (file commands, the history items and closing),
// main_dialogs.cpp (running and placing dialogs, the 9xN window and the
// glyph editors), main_mouse.cpp (marking, clearing and drag and drop).
#pragma once

#include "platform/pm.h"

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
