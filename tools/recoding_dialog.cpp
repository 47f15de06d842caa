// Placeholder until its subsystem is built.
#include "tools/recoding_dialog.h"

MRESULT recodingProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefDlgProc(window, msg, mp1, mp2);
}
