// Private messages that the program's windows post to each other.
#pragma once

#include "platform/pm.h"

constexpr ULONG UM_EDIT_GLYPH = WM_USER + 1;        // main client to itself: mp1 column low, row high
constexpr ULONG UM_CLOSE_NINE = WM_USER + 2;        // 9xN window to mainClient
constexpr ULONG UM_OPEN_NINE = WM_USER + 3;         // main client to itself
constexpr ULONG UM_ACTIVATE_DIALOG = WM_USER + 4;   // to mainClient, forwarded to activeDialog
constexpr ULONG UM_DROP_ON_NINE = WM_USER + 5;      // to nineClient: mp1 point x low, y high; mp2 glyph
constexpr ULONG UM_FIT_EDITOR = WM_USER + 6;        // glyph editor dialog to itself
constexpr ULONG UM_EDIT_NINE_GLYPH = WM_USER + 7;   // 9xN window to mainClient: mp1 column, row
constexpr ULONG UM_FINDER_PROGRESS = WM_USER + 20;  // font finder's worker to its dialog
constexpr ULONG UM_FINDER_DONE = WM_USER + 21;      // the same: the scan has ended
constexpr ULONG UM_SCREEN_SHAPE = WM_USER + 50;     // text-mode screen's area to its window at a paint
constexpr ULONG UM_MAIN_SHOWN = WM_USER + 22;       // the layer to mainClient: first painted on the screen
