/*
 * Fills a list box from keysHelpList when the dialog opens and closes it on OK or Cancel.
 * UM_ACTIVATE_DIALOG brings the window to the front as the active one.
 */
#include "dialogs/keys_help.h"

#include <span>

#include "resources/keys_help_text.h"

#include "state/user_messages.h"
#include "resources/ids.h"

MRESULT keysHelpProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      for (const KeysHelpList list = keysHelpList(); const char* const& line : std::span(list.lines, list.count)) {
        // LIT_END appends each line, so the box keeps the order of the source list.
        WinSendDlgItemMsg(window, IDC_KEYS_LIST, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)),
                          MPFROMP(line));
      }
      return MRFROMLONG(0);
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK || SHORT1FROMMP(mp1) == DID_CANCEL) WinDismissDlg(window, TRUE);
      return MRFROMLONG(0);
    case UM_ACTIVATE_DIALOG:
      WinSetActiveWindow(HWND_DESKTOP, window);
      return MRFROMLONG(0);
    default:
      return WinDefDlgProc(window, msg, mp1, mp2);
  }
}
