/*
 * Collects a glyph size, a count of 256 or 512 and a code page for a new font, but makes no font
 * itself. OK checks the fields and stores them in lastChoice, which takeNewFontChoice then hands
 * out. The same lastChoice fills the fields at the next opening.
 */
#include "dialogs/new_font_dialog.h"

#include <cstdio>
#include <string>

#include "core/font/shape_text.h"
#include "resources/ids.h"
#include "state/code_page_names.h"
#include "state/dialog_proc.h"
#include "state/messages.h"

namespace {

NewFontChoice lastChoice;
// True from a good OK until takeNewFontChoice fetches the choice or the dialog opens again.
bool accepted = false;

void showSide(HWND dialog, ULONG id, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  WinSendDlgItemMsg(dialog, id, EM_SETTEXTLIMIT, MPFROMSHORT(4), MPVOID());
  WinSetDlgItemText(dialog, id, text);
}

bool readSide(HWND dialog, ULONG id, int* value) {
  char text[64];
  text[0] = '\0';
  WinQueryDlgItemText(dialog, id, sizeof text, text);
  return parseGlyphSide(text, value);
}

void initDialog(HWND dialog) {
  showSide(dialog, IDC_NF_WIDTH, lastChoice.shape.width);
  showSide(dialog, IDC_NF_HEIGHT, lastChoice.shape.height);
  WinSendDlgItemMsg(dialog, lastChoice.shape.count == 512 ? IDC_NF_512 : IDC_NF_256, BM_SETCHECK,
                    MPFROMSHORT(TRUE), MPVOID());
  // The rows in codePageIndex order: no table first.
  for (int i = 0; i < kCodePageCount; ++i) {
    CodePage page = CodePage::None;
    codePageFromIndex(i, &page);
    const std::string name = shownCodePageName(page);
    // Appended in order, so a row's number is its code page index, which the selection below and
    // takeChoice rely on; a sorted list would break both.
    WinSendDlgItemMsg(dialog, IDC_NF_PAGES, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(name.c_str()));
  }
  WinSendDlgItemMsg(dialog, IDC_NF_PAGES, LM_SELECTITEM,
                    MPFROMSHORT(static_cast<SHORT>(codePageIndex(lastChoice.page))), MPFROMSHORT(TRUE));
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, IDC_NF_WIDTH));
  WinSendDlgItemMsg(dialog, IDC_NF_WIDTH, EM_SETSEL, MPFROM2SHORT(0, 0xFFFF), MPVOID());
}

// True when both sides are sizes: the choice is taken.
bool takeChoice(HWND dialog) {
  // Filled apart from lastChoice, so that a bad height after a good width leaves the earlier
  // choice whole.
  NewFontChoice choice;
  const bool widthRead = readSide(dialog, IDC_NF_WIDTH, &choice.shape.width);
  if (!widthRead || !readSide(dialog, IDC_NF_HEIGHT, &choice.shape.height)) {
    showError(IDS_SHAPE_OUT_OF_RANGE);
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, widthRead ? IDC_NF_HEIGHT : IDC_NF_WIDTH));
    return false;
  }
  const bool is512 =
      LONGFROMMR(WinSendDlgItemMsg(dialog, IDC_NF_512, BM_QUERYCHECK, MPVOID(), MPVOID())) != 0;
  choice.shape.count = is512 ? 512 : 256;
  const LONG row = LONGFROMMR(WinSendDlgItemMsg(
      dialog, IDC_NF_PAGES, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), MPVOID()));
  // No selected row, or one that codePageFromIndex refuses, counts as no code page.
  if (row < 0 || !codePageFromIndex(static_cast<int>(row), &choice.page)) choice.page = CodePage::None;
  lastChoice = choice;
  return true;
}

}  // namespace

MRESULT newFontProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      // A choice that was not fetched must not pass for the result of this opening if it ends in a
      // cancel.
      accepted = false;
      initDialog(window);
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          if (takeChoice(window)) {
            accepted = true;
            WinDismissDlg(window, 1);
          }
          break;
        case DID_CANCEL:
          WinDismissDlg(window, 0);
          break;
      }
      return 0;
  }
  return programDefDlgProc(window, msg, mp1, mp2);
}

// Hands out the choice once: a second call before the next good OK returns false. The caller's
// choice is written only on true, and lastChoice stays for the dialog's next opening.
bool takeNewFontChoice(NewFontChoice* choice) {
  if (!accepted) return false;
  accepted = false;
  *choice = lastChoice;
  return true;
}
