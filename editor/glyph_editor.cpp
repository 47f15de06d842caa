// Placeholder until its subsystem is built.
#include "editor/glyph_editor.h"

MRESULT glyphEditorProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefDlgProc(window, msg, mp1, mp2);
}
MRESULT nineGlyphEditorProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefDlgProc(window, msg, mp1, mp2);
}
