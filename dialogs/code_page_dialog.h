// Dialog 550: asks for the code page of the glyphs of a PSF or BDF font.
#pragma once

#include "core/interchange/code_pages.h"
#include "platform/pm.h"

// Shows the dialog with the remembered choice (866 the first time) checked.
// OK remembers the choice in the profile, fills *table from iconv and
// returns true; Cancel returns false. A code page iconv lacks gives an
// empty table.
bool askFontCodePage(HWND owner, CodePage* page, CodePageTable* table);
MRESULT codePageDialogProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
