// "Перейти к знаку..." (Ctrl+G): a character, a glyph number or a byte
// offset, and the view goes there.
#pragma once

#include "platform/pm.h"

MRESULT goToGlyphProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
