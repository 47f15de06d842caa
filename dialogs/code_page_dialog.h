// Dialog 550: asks for the code page of the glyphs of a PSF, BDF or C font,
// and for a PSF whether to add the console tools' equivalents and whether to
// write PSF1.
#pragma once

#include "core/interchange/code_pages.h"
#include "platform/pm.h"

// Shows the dialog with the remembered choice (866 the first time) checked.
// OK remembers the choice in the profile, fills *table from iconv and
// returns true; Cancel returns false. A code page iconv lacks gives an
// empty table. With `psf` the check boxes are offered (PSF1 only where
// `psf1Possible`) and their states returned there (kept for the next time);
// without, they are disabled.
struct PsfChoices {
  bool equivalents = false;
  bool psf1 = false;
};
// With `useOwn` the first choice, "Символы шрифта", is offered and checked
// (the font has characters of its own); *useOwn says whether OK chose it,
// *page and *table are then None and empty. Without, it is disabled.
bool askFontCodePage(HWND owner, CodePage* page, CodePageTable* table,
                     PsfChoices* psf = nullptr, bool psf1Possible = false,
                     bool* useOwn = nullptr);
MRESULT codePageDialogProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
