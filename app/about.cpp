// Placeholder until its subsystem is built.
#include "app/about.h"

MRESULT aboutDialogProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefDlgProc(window, msg, mp1, mp2);
}
