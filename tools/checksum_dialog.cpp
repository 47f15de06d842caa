// Placeholder until its subsystem is built.
#include "tools/checksum_dialog.h"

MRESULT checksumProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefDlgProc(window, msg, mp1, mp2);
}
