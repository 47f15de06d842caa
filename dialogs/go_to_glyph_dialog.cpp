/*
 * Passes the typed text through parseGoTo to goToGlyph, and on OK closes only when that reports
 * success.
 */
#include "dialogs/go_to_glyph_dialog.h"

#include "document/go_to_glyph.h"
#include "resources/ids.h"
#include "state/dialog_proc.h"
#include "state/messages.h"

MRESULT goToGlyphProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      WinSendDlgItemMsg(window, IDC_GO_TO_TEXT, EM_SETTEXTLIMIT, MPFROMSHORT(32), MPVOID());
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(window, IDC_GO_TO_TEXT));
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK: {
          // Room for the 32 characters allowed above even at four bytes each: 128 and the final
          // zero.
          char text[160];
          text[0] = '\0';
          WinQueryDlgItemText(window, IDC_GO_TO_TEXT, sizeof text, text);
          if (goToGlyph(parseGoTo(text))) {
            WinDismissDlg(window, 1);
          } else {
            // The text stays in the field, so it can be corrected and tried again.
            showErrorFor(IDS_GO_TO_NOT_FOUND, text);
            WinSetFocus(HWND_DESKTOP, WinWindowFromID(window, IDC_GO_TO_TEXT));
          }
          break;
        }
        case DID_CANCEL:
          WinDismissDlg(window, 1);
          break;
      }
      return 0;
  }
  return programDefDlgProc(window, msg, mp1, mp2);
}
