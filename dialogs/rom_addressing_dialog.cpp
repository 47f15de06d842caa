// The ROM addressing dialog: converts the working file between direct and interleaved
// addressing in place. addressingSource holds the source layout as the id of
// its button (IDC_RA_SOURCE_DIRECT or IDC_RA_SOURCE_INTERLEAVED).
#include "dialogs/rom_addressing_dialog.h"

#include "state/dialog_proc.h"
#include "state/editor_state.h"
#include "resources/ids.h"
#include "document/file_changes.h"

namespace {

void chooseSource(HWND dialog, ULONG sourceId) {
  const bool fromDirect = sourceId == IDC_RA_SOURCE_DIRECT;
  editorState().tools.addressingSource = sourceId;
  // The result is always the other layout; its buttons only show it.
  WinEnableControl(dialog, IDC_RA_RESULT_DIRECT, fromDirect ? FALSE : TRUE);
  WinEnableControl(dialog, IDC_RA_RESULT_INTERLEAVED, fromDirect ? TRUE : FALSE);
  WinSendDlgItemMsg(dialog, fromDirect ? IDC_RA_RESULT_INTERLEAVED : IDC_RA_RESULT_DIRECT,
                    BM_CLICK, MPFROMSHORT(TRUE), MPVOID());
}

// Returns false when the conversion's scratch memory cannot be had; nothing
// changes then.
bool convert() {
  const EditorState& s = editorState();
  if (s.file.bytes.data() == nullptr || s.file.bytes.size() == 0) return true;
  const bool toInterleaved = s.tools.addressingSource != IDC_RA_SOURCE_INTERLEAVED;
  return convertFileAddressing(toInterleaved) == 0;
}

}  // namespace

MRESULT romAddressingProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  const EditorState& s = editorState();
  switch (msg) {
    case WM_INITDLG: {
      const bool direct = s.file.bytes.size() >= 2 && s.file.bytes.data()[1] == 0xAA;
      WinPostMsg(WinWindowFromID(window, direct ? IDC_RA_SOURCE_DIRECT : IDC_RA_SOURCE_INTERLEAVED),
                 BM_CLICK, MPFROMSHORT(TRUE), MPVOID());
      return 0;
    }
    case WM_CONTROL: {
      const USHORT id = SHORT1FROMMP(mp1);
      if (id == IDC_RA_SOURCE_DIRECT || id == IDC_RA_SOURCE_INTERLEAVED) chooseSource(window, id);
      return 0;
    }
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case IDC_RA_CONVERT:
          if (convert()) WinDismissDlg(window, 1);
          break;
        case IDC_RA_EXIT:
        case DID_CANCEL:
          WinDismissDlg(window, 1);
          break;
      }
      return 0;
  }
  return programDefDlgProc(window, msg, mp1, mp2);
}
