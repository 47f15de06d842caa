#include "dialogs/about.h"

#include "state/dialog_proc.h"

MRESULT aboutDialogProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_COMMAND:
      // OK (and Enter) or Escape; other commands are ignored.
      if (SHORT1FROMMP(mp1) == DID_OK || SHORT1FROMMP(mp1) == DID_CANCEL) {
        WinDismissDlg(window, TRUE);
      }
      return MRFROMLONG(0);
    default:
      return programDefDlgProc(window, msg, mp1, mp2);
  }
}
