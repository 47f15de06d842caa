// The "Размер шрифта..." dialog of a PSF font file: its glyphs' new width
// and height (1 to 32), where rows are added or removed (at the bottom, the
// top or half at each end) and columns (at the right or the left), and 256
// or 512 glyphs. OK makes the font over as one undoable step; cutting
// glyphs that have ink or characters asks first. The row and column sides
// chosen stay for the next time.
#pragma once

#include "platform/pm.h"

MRESULT fontResizeProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
