// Placeholder until its subsystem is built.
#include "views/drag_window.h"

MRESULT dragWindowProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefWindowProc(window, msg, mp1, mp2);
}
