// Dialog 550: asks for the code page of the glyphs of a PSF, BDF or C font,
// and for a PSF whether to add the console tools' equivalents.
#pragma once

#include "core/interchange/code_pages.h"
#include "platform/pm.h"

// Shows the dialog with the remembered choice (866 the first time) checked.
// OK remembers the choice in the profile, fills *table from iconv and
// returns true; Cancel returns false. A code page iconv lacks gives an
// empty table. With `equivalents` the check box is offered and its state
// returned there (kept for the next time); without, it is disabled.
bool askFontCodePage(HWND owner, CodePage* page, CodePageTable* table,
                     bool* equivalents = nullptr);
MRESULT codePageDialogProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
