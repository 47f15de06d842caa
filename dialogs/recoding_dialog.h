/*
 * Declares the window procedure of the dialog that reorders a font's glyphs.
 */
#pragma once

#include "platform/pm.h"

MRESULT recodingProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
