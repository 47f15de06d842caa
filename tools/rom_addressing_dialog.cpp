// Placeholder until its subsystem is built.
#include "tools/rom_addressing_dialog.h"

MRESULT romAddressingProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefDlgProc(window, msg, mp1, mp2);
}
