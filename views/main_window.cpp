// Placeholder until its subsystem is built.
#include "views/main_window.h"

MRESULT mainWindowProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefWindowProc(window, msg, mp1, mp2);
}
void refreshViews() {}
void placeBesideMain(HWND) {}
void centreOnMain(HWND) {}
void runDialog(ULONG, PFNWP, void (*)(HWND)) {}
