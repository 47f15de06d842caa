// The text-mode screen window ("Экран текстового режима", F11): an 80-column
// screen drawn in the current font, as the VGA shows it (9-dot cells for an
// 8-wide font unless "8 точек"), the first screen a frame, the 256 codes
// and the text preview's line; the user types at a cursor in 16 colours.
// It is modeless and follows every change of the bytes, the offset, the
// shape and the file; "Сохранить снимок..." writes it as a PNG at 1:1.
#pragma once

#include "platform/pm.h"

void openTextScreen();
void closeTextScreen();
MRESULT textScreenDialogProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
