/*
 * Both procedures answer UM_ACTIVATE_DIALOG themselves with 0 and pass on the rest; they differ
 * only in the layer's default procedure they fall back on.
 */
#include "state/dialog_proc.h"

#include "state/user_messages.h"

MRESULT programDefDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == UM_ACTIVATE_DIALOG) {
    WinSetActiveWindow(HWND_DESKTOP, dialog);
    return MRFROMLONG(0);
  }
  return WinDefDlgProc(dialog, msg, mp1, mp2);
}

MRESULT programDefFileDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == UM_ACTIVATE_DIALOG) {
    WinSetActiveWindow(HWND_DESKTOP, dialog);
    return MRFROMLONG(0);
  }
  return WinDefFileDlgProc(dialog, msg, mp1, mp2);
}
