// The program's two preview controls, both drawn from EditorState:
// "vexaTextPreview" shows the text preview's line in the current font, at
// one and at two pixels per font pixel, wrapped at the control's width;
// "vexaGlyphPreview" shows the glyph editor's pixels at the same two sizes.
#pragma once

#include "core/interchange/code_pages.h"
#include "platform/pm.h"

MRESULT textPreviewProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
// Posted by the text preview control to its window at every paint, so that
// the window can fit itself to a font of another shape.
constexpr ULONG WM_PREVIEW_SHAPE = WM_USER + 40;
MRESULT glyphPreviewProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);

// The code page through which the text preview maps its characters, and
// its table.
void setTextPreviewCodePage(CodePage page);
const CodePageTable& textPreviewTable();
bool textPreviewHasTable();
