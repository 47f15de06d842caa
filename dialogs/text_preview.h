// The text preview window ("Образец текста", F8): a line the user types,
// drawn in the current font through a chosen code page. It is modeless: it
// stays open while the font is edited and follows every change of the
// bytes, the offset, the size and the file.
#pragma once

#include "platform/pm.h"

// Opens the window beside the main window, or brings it to the front.
void openTextPreview();
void closeTextPreview();
MRESULT textPreviewDialogProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
