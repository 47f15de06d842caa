// The VIOTBL dialog: picks code page and size from the VIOTBL directory. Every
// choice takes effect in EditorState at once; there is no cancel.
#include "dialogs/viotbl_dialog.h"

#include <cstdio>

#include "state/dialog_proc.h"
#include "state/editor_state.h"
#include "resources/ids.h"
#include "state/vio_directory.h"

namespace {

// Sixteen bytes hold the longest 32-bit decimal, eleven characters with its sign, plus the
// terminator.
void showNumber(HWND dialog, ULONG id, std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  WinSetDlgItemText(dialog, id, text);
}

void showOffsets(HWND dialog) {
  showNumber(dialog, IDC_VT_8_OFFSET, editorState().view.fontOffset);
  showNumber(dialog, IDC_VT_9_OFFSET, editorState().view.nineOffset);
}

// The click is posted, so it is handled after WM_INITDLG has returned; the WM_CONTROL it causes
// then stores the size again and recomputes the offsets.
void postClick(HWND dialog, ULONG id) {
  WinPostMsg(WinWindowFromID(dialog, id), BM_CLICK, MPFROMSHORT(TRUE), MPVOID());
}

void initChooser(HWND dialog) {
  EditorState& s = editorState();
  s.view.nineChoice = IDC_NINE_ANYWHERE;
  // An empty directory has no row 0, which the code below reads even when no code page matches.
  if (s.vio.table.empty()) return;  // the menu item prevents this
  WinSendDlgItemMsg(dialog, IDC_VT_LIST, LM_DELETEALL, MPVOID(), MPVOID());
  std::uint16_t selected = 0;
  for (std::uint16_t i = 0; i < s.vio.count(); ++i) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(s.vio.table[i].codePage));
    // Appending at the end keeps each list index equal to its directory row; choseListItem relies
    // on that when it turns the selection back into a row.
    WinSendDlgItemMsg(dialog, IDC_VT_LIST, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)),
                      MPFROMP(text));
    // With no match the first row stays selected, and with duplicates the last match wins: pages
    // 437, 850, 850 and vioCodePage 850 give row 2.
    if (static_cast<std::int64_t>(s.vio.table[i].codePage) == s.view.vioCodePage) selected = i;
  }
  const CodePageFonts& row = s.vio.table[selected];
  // When nothing matched, the stored code page has to move to the row that the list will show.
  s.view.vioCodePage = static_cast<std::int32_t>(row.codePage);
  WinPostMsg(WinWindowFromID(dialog, IDC_VT_LIST), LM_SELECTITEM, MPFROMSHORT(selected),
             MPFROMSHORT(TRUE));
  if (s.view.sizeChoice == IDC_SIZE_8X14) {
    postClick(dialog, IDC_VT_8X14);
    s.view.fontOffset = row.font8x14;
    s.view.nineOffset = row.font9x14;
  } else if (s.view.sizeChoice == IDC_SIZE_8X16) {
    postClick(dialog, IDC_VT_8X16);
    s.view.fontOffset = row.font8x16;
    s.view.nineOffset = row.font9x16;
  } else {
    // A size other than 8x14 or 8x16 falls back to 8x8, so sizeChoice is rewritten here, while the
    // two branches above already hold the right value.
    postClick(dialog, IDC_VT_8X8);
    s.view.sizeChoice = IDC_SIZE_8X8;
    s.view.fontOffset = row.font8x8;
    s.view.nineOffset = row.font9x8;
  }
  showOffsets(dialog);
}

// selectCodePageFont is given only the directory, so callers store the new code page or size in
// EditorState first. The offsets are shown even when the directory is empty.
void pickAndShow(HWND dialog) {
  const EditorState& s = editorState();
  if (!s.vio.table.empty())
    selectCodePageFont(s.vio.table.data(), s.vio.count());
  showOffsets(dialog);
}

void choseListItem(HWND dialog) {
  EditorState& s = editorState();
  // The cast to SHORT turns LIT_NONE, which arrives as 0xFFFF, into -1, so the range test below
  // catches it.
  const auto index = static_cast<SHORT>(SHORT1FROMMR(
      WinSendDlgItemMsg(dialog, IDC_VT_LIST, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)),
                        MPVOID())));
  // No selection, or one outside the directory, counts as the first row.
  const std::uint16_t row =
      index >= 0 && index < s.vio.count() ? static_cast<std::uint16_t>(index) : 0;
  // Row 0 is only a fallback index and does not exist in an empty directory.
  if (!s.vio.table.empty()) {
    s.view.vioCodePage = static_cast<std::int32_t>(s.vio.table[row].codePage);
  }
}

}  // namespace

MRESULT viotblDialogProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  EditorState& s = editorState();
  switch (msg) {
    case WM_INITDLG:
      initChooser(window);
      return 0;
    case WM_CONTROL:
      switch (SHORT1FROMMP(mp1)) {
        case IDC_VT_LIST:
          // Other list notifications change no choice, so they skip the recomputation below.
          if (SHORT2FROMMP(mp1) != LN_SELECT) return programDefDlgProc(window, msg, mp1, mp2);
          choseListItem(window);
          break;
        case IDC_VT_8X8:
          s.view.sizeChoice = IDC_SIZE_8X8;
          break;
        case IDC_VT_8X14:
          s.view.sizeChoice = IDC_SIZE_8X14;
          break;
        case IDC_VT_8X16:
          s.view.sizeChoice = IDC_SIZE_8X16;
          break;
      }
      pickAndShow(window);
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case IDC_VT_OK:
        case DID_CANCEL:
          WinDismissDlg(window, 1);
          break;
      }
      // Returning 0 for every command keeps the default procedure, which would dismiss the dialog,
      // from seeing the other ones.
      return 0;
  }
  return programDefDlgProc(window, msg, mp1, mp2);
}
