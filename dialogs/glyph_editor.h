// The glyph editor dialog around the pixel editor: the 8xN and the 9xN procedures.
#pragma once

#include "platform/pm.h"

MRESULT glyphEditorProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT nineGlyphEditorProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
