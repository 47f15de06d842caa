// The "Размер знака..." dialog: the view's glyph width and height, 1 to 32
// each. OK with another value shows what is allowed and keeps the dialog.
#pragma once

#include "platform/pm.h"

MRESULT glyphShapeProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
