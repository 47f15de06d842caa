/*
 * Runs the about box: OK or Escape dismisses it, UM_ACTIVATE_DIALOG makes it the active window,
 * and the default dialog procedure handles other messages.
 */
#include "app/about.h"

#include "app/user_messages.h"

MRESULT aboutDialogProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_COMMAND:
      // OK (and Enter) or Escape; other commands are ignored.
      if (SHORT1FROMMP(mp1) == DID_OK || SHORT1FROMMP(mp1) == DID_CANCEL) {
        WinDismissDlg(window, TRUE);
      }
      return MRFROMLONG(0);
    case UM_ACTIVATE_DIALOG:
      WinSetActiveWindow(HWND_DESKTOP, window);
      return MRFROMLONG(0);
    default:
      return WinDefDlgProc(window, msg, mp1, mp2);
  }
}
