/*
 * Fills the dialog from the header of the working file's bytes and, on OK, builds a resized copy
 * and hands it to replaceFileContent. The header is read again for the OK, so only the anchor is
 * kept between messages. applyResize goes from the fields through the question about dropped
 * glyphs to the replacement, and its result decides whether the dialog closes.
 */
#include "dialogs/font_resize_dialog.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/document/font_document.h"
#include "core/font/shape_text.h"
#include "core/reshape/psf_resize.h"
#include "document/file_changes.h"
#include "resources/ids.h"
#include "state/dialog_proc.h"
#include "state/editor_state.h"
#include "state/messages.h"
#include "state/reason_text.h"
#include "state/resource_text.h"

namespace {

// The anchor names the side that stays put, the opposite of the button, which names the side where
// rows or columns are added or cut: the bottom button goes with RowAnchor::Top. initDialog and
// applyResize must keep the same mapping.
CellAnchor lastAnchor;

bool checked(HWND dialog, ULONG id) {
  return LONGFROMMR(WinSendDlgItemMsg(dialog, id, BM_QUERYCHECK, MPVOID(), MPVOID())) != 0;
}

void check(HWND dialog, ULONG id) { WinSendDlgItemMsg(dialog, id, BM_SETCHECK, MPFROMSHORT(TRUE), MPVOID()); }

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

PsfHeader workingHeader() {
  const EditorState& s = editorState();
  return documentLayout(s.file.bytes.data(), s.file.bytes.size());
}

void initDialog(HWND dialog) {
  const GlyphShape shape = workingHeader().shape;
  showSide(dialog, IDC_FR_WIDTH, shape.width);
  showSide(dialog, IDC_FR_HEIGHT, shape.height);
  // Another count than 256 or 512 stays unless a button is chosen.
  if (shape.count == 256) check(dialog, IDC_FR_256);
  if (shape.count == 512) check(dialog, IDC_FR_512);
  check(dialog, lastAnchor.rows == RowAnchor::Top      ? IDC_FR_ROWS_BOTTOM
                : lastAnchor.rows == RowAnchor::Bottom ? IDC_FR_ROWS_TOP
                                                       : IDC_FR_ROWS_BOTH);
  check(dialog, lastAnchor.columns == ColumnAnchor::Left ? IDC_FR_COLUMNS_RIGHT : IDC_FR_COLUMNS_LEFT);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, IDC_FR_WIDTH));
  WinSendDlgItemMsg(dialog, IDC_FR_WIDTH, EM_SETSEL, MPFROM2SHORT(0, 0xFFFF), MPVOID());
}

// The numbers shown are those of the glyphs that go: from 512 to 256 gives "256-511".
bool dropAllowed(HWND dialog, int from, int to) {
  const std::string range = std::to_string(to) + "-" + std::to_string(from - 1);
  char text[512];
  std::snprintf(text, sizeof text, resourceText(IDS_RESIZE_ASK_DROP).c_str(), range.c_str());
  return WinMessageBox(HWND_DESKTOP, dialog, text, resourceText(IDS_APP_TITLE).c_str(), ID_MESSAGE_BOX,
                       MB_YESNO | MB_QUERY | MB_MOVEABLE) == MBID_YES;
}

// True when the dialog may close: the font made over, or the user's answer
// or an error leaves it as it was.
bool applyResize(HWND dialog) {
  const EditorState& s = editorState();
  const PsfHeader header = workingHeader();
  if (header.kind == PsfKind::None) return true;
  GlyphShape to = header.shape;
  const bool widthRead = readSide(dialog, IDC_FR_WIDTH, &to.width);
  // The height is read only after a good width, so the focus goes to the first wrong field.
  if (!widthRead || !readSide(dialog, IDC_FR_HEIGHT, &to.height)) {
    showError(IDS_SHAPE_OUT_OF_RANGE);
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, widthRead ? IDC_FR_HEIGHT : IDC_FR_WIDTH));
    return false;
  }
  if (checked(dialog, IDC_FR_256)) to.count = 256;
  if (checked(dialog, IDC_FR_512)) to.count = 512;
  CellAnchor anchor;
  anchor.rows = checked(dialog, IDC_FR_ROWS_TOP)    ? RowAnchor::Bottom
                : checked(dialog, IDC_FR_ROWS_BOTH) ? RowAnchor::Middle
                                                    : RowAnchor::Top;
  anchor.columns = checked(dialog, IDC_FR_COLUMNS_LEFT) ? ColumnAnchor::Right : ColumnAnchor::Left;
  // Kept before the question and the resizing, so the sides chosen survive a refusal or an error.
  lastAnchor = anchor;
  const std::vector<std::uint8_t> content(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size());
  // The order of the tests matters: the question comes up only when the count shrinks and the
  // glyphs from to.count on have content. Any answer but Yes returns false, and the dialog stays
  // open for another choice.
  if (to.count < header.shape.count &&
      glyphsFromHaveContent(content, header, static_cast<std::size_t>(to.count)) &&
      !dropAllowed(dialog, header.shape.count, to.count))
    return false;
  std::vector<std::uint8_t> resized;
  // The result goes into a vector of its own; the file is replaced only further down, so a failure
  // here leaves it as it was.
  if (Reason why; !resizePsfContent(content, header, to, anchor, &resized, &why)) {
    showErrorFor(IDS_RESIZE_FAILED, reasonText(why).c_str());
    return true;
  }
  if (replaceFileContent(resized) != 0)
    showErrorFor(IDS_RESIZE_FAILED, resourceText(IDS_NO_MEMORY_UNPACKED).c_str());
  return true;
}

}  // namespace

MRESULT fontResizeProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      initDialog(window);
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          // The result 1 means closed by OK, not that the file changed: applyResize also returns
          // true after an error or without a PSF header.
          if (applyResize(window)) WinDismissDlg(window, 1);
          break;
        case DID_CANCEL:
          WinDismissDlg(window, 0);
          break;
      }
      return 0;
  }
  return programDefDlgProc(window, msg, mp1, mp2);
}
