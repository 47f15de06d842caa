// Placeholder until its subsystem is built.
#include "views/nine_window.h"

MRESULT nineWindowProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefWindowProc(window, msg, mp1, mp2);
}
void paintNineTable(HPS, const RECTL*) {}
