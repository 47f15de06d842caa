// The view settings dialog: font size, font offset and the place of the 9xN font, set by
// hand. Nothing changes until "OK".
#include "dialogs/view_settings_dialog.h"

#include <cstdio>

#include "state/dialog_proc.h"
#include "state/editor_state.h"
#include "core/font/font_size.h"
#include "resources/ids.h"
#include "core/tools/view_settings_logic.h"

namespace {

constexpr ULONG kEntryLimit = 10;  // characters of an offset entry

void clickButton(HWND dialog, ULONG id) {
  WinPostMsg(WinWindowFromID(dialog, id), BM_CLICK, MPFROMSHORT(TRUE), MPVOID());
}

bool isChecked(HWND dialog, ULONG id) {
  return LONGFROMMR(WinSendDlgItemMsg(dialog, id, BM_QUERYCHECK, MPVOID(), MPVOID())) != 0;
}

void showOffsetEntry(HWND dialog, ULONG id, std::uint32_t offset) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(offset));
  WinSendDlgItemMsg(dialog, id, EM_SETTEXTLIMIT, MPFROMSHORT(kEntryLimit), MPVOID());
  WinSetDlgItemText(dialog, id, text);
}

std::uint32_t readOffsetEntry(HWND dialog, ULONG id, std::uint32_t previous) {
  char text[64];  // ten characters, each up to four bytes in UTF-8
  WinQueryDlgItemText(dialog, id, sizeof text, text);
  return offsetFromEntry(text, previous, editorState().file.bytes.size());
}

void applySettings(HWND dialog) {
  EditorState& s = editorState();
  // A view of another shape (no button checked) keeps its shape.
  if (isChecked(dialog, IDC_SIZE_8X8)) {
    s.view.sizeChoice = IDC_SIZE_8X8;
  } else if (isChecked(dialog, IDC_SIZE_8X14)) {
    s.view.sizeChoice = IDC_SIZE_8X14;
  } else if (isChecked(dialog, IDC_SIZE_8X16)) {
    s.view.sizeChoice = IDC_SIZE_8X16;
  }
  normaliseGlyphSize(s);
  s.view.fontOffset = readOffsetEntry(dialog, IDC_VIEW_OFFSET, s.view.fontOffset);
  s.view.nineChoice = isChecked(dialog, IDC_NINE_ANYWHERE) ? IDC_NINE_ANYWHERE : IDC_NINE_AFTER;
  s.view.nineOffset = readOffsetEntry(dialog, IDC_VIEW_NINE_OFFSET, s.view.nineOffset);
}

}  // namespace

MRESULT viewSettingsProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  EditorState& s = editorState();
  switch (msg) {
    case WM_INITDLG:
      clickButton(window, static_cast<ULONG>(s.view.sizeChoice));
      showOffsetEntry(window, IDC_VIEW_OFFSET, s.view.fontOffset);
      clickButton(window, static_cast<ULONG>(s.view.nineChoice));
      showOffsetEntry(window, IDC_VIEW_NINE_OFFSET, s.view.nineOffset);
      // Typing goes at once into the offset, replacing it.
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(window, IDC_VIEW_OFFSET));
      WinSendDlgItemMsg(window, IDC_VIEW_OFFSET, EM_SETSEL, MPFROM2SHORT(0, 0xFFFF), MPVOID());
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          applySettings(window);
          WinDismissDlg(window, 1);
          break;
        case DID_CANCEL:
          WinDismissDlg(window, 1);
          break;
      }
      return 0;
  }
  return programDefDlgProc(window, msg, mp1, mp2);
}
