// Placeholder until its subsystem is built.
#include "editor/pixel_editor.h"

MRESULT pixelEditorProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefWindowProc(window, msg, mp1, mp2);
}
