// The checksum dialog: the ROM image's size, stored checksum and the two computed
// checksums; either can be written into the last byte.
#include "dialogs/checksum_dialog.h"

#include <cstdio>

#include "state/dialog_proc.h"
#include "state/editor_state.h"
#include "resources/ids.h"
#include "core/tools/checksum_logic.h"
#include "document/file_changes.h"

namespace {

void showByte(HWND dialog, ULONG id, std::uint8_t value) {
  char text[5];
  formatByte(value, text);
  WinSetDlgItemText(dialog, id, text);
}

void showStored(HWND dialog) {
  const EditorState& s = editorState();
  // The stored checksum is the image's last byte. An empty file shows 0, and the test keeps size -
  // 1 from wrapping.
  showByte(dialog, IDC_CK_STORED,
           s.file.bytes.size() != 0 ? s.file.bytes.data()[s.file.bytes.size() - 1] : 0);
}

void showAll(HWND dialog) {
  const EditorState& s = editorState();
  char text[32];
  std::snprintf(text, sizeof text, "%d Kbit", static_cast<int>(romSizeKbit(s.file.bytes.size())));
  WinSetDlgItemText(dialog, IDC_CK_SIZE, text);
  showStored(dialog);
  const std::uint8_t sum = checksumSum(s.file.bytes.data(), s.file.bytes.size());
  showByte(dialog, IDC_CK_DIRECT, directChecksum(sum));
  showByte(dialog, IDC_CK_INVERSE, inverseChecksum(sum));
}

// Computes the sum from the bytes as they stand before the write, then puts one byte at size - 1
// through fillFileBytes. Without data nothing is written, since that position would wrap. Of the
// fields only the stored one is shown again.
void writeChecksum(HWND dialog, bool inverse) {
  EditorState& s = editorState();
  if (s.file.bytes.data() == nullptr || s.file.bytes.size() == 0) return;
  const std::uint8_t sum = checksumSum(s.file.bytes.data(), s.file.bytes.size());
  fillFileBytes(s.file.bytes.size() - 1, inverse ? inverseChecksum(sum) : directChecksum(sum), 1);
  showStored(dialog);
}

}  // namespace

// Both write commands leave the dialog open, so one checksum can be written after the other; the
// exit button and Escape (DID_CANCEL) end it. Other commands are swallowed, and messages not
// handled here go to the program's default procedure.
MRESULT checksumProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      showAll(window);
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case IDC_CK_WRITE_DIRECT:
          writeChecksum(window, false);
          break;
        case IDC_CK_WRITE_INVERSE:
          writeChecksum(window, true);
          break;
        case IDC_CK_EXIT:
        case DID_CANCEL:
          WinDismissDlg(window, 1);
          break;
      }
      return 0;
  }
  return programDefDlgProc(window, msg, mp1, mp2);
}
