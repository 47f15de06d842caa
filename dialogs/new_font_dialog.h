// The "Новый шрифт..." dialog: the new font's glyph width and height (1 to
// 32), 256 or 512 glyphs and the code page whose characters they get, or
// none. OK with a side that is no size shows what is allowed and keeps the
// dialog. It starts with the last choice (8x16, 256, no table at first).
#pragma once

#include "core/font/glyph_shape.h"
#include "core/interchange/code_pages.h"
#include "platform/pm.h"

struct NewFontChoice {
  GlyphShape shape{8, 16, 256};
  CodePage page = CodePage::None;
};

MRESULT newFontProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);

// True once after the dialog closed with OK, with what it chose.
bool takeNewFontChoice(NewFontChoice* choice);
