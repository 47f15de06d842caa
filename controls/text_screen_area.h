// The text-mode screen's control, class "vexaTextScreen": draws the screen
// of textScreenState() in the current font, the cursor under its cell; a
// click puts the cursor on the cell under the pointer and the keys write
// at it (characters through the text preview's code page, Backspace,
// Enter, the arrows).
#pragma once

#include "platform/pm.h"

MRESULT textScreenAreaProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);

// Font pixels per window pixel of the area as it is drawn now.
int textScreenFontPixelsPerWindowPixel(HWND area);
