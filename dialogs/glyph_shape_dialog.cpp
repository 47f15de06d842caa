/*
 * Shows the view's glyph width and height and, on OK, turns the two numbers into the view's size
 * choice. Input that parseGlyphSide refuses brings an error message and leaves the view as it was.
 */
#include "dialogs/glyph_shape_dialog.h"

#include <cstdio>

#include "core/font/font_size.h"
#include "core/font/shape_text.h"
#include "resources/ids.h"
#include "state/dialog_proc.h"
#include "state/editor_state.h"
#include "state/messages.h"

namespace {

constexpr ULONG kSideChars = 4;

void showSide(HWND dialog, ULONG id, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  WinSendDlgItemMsg(dialog, id, EM_SETTEXTLIMIT, MPFROMSHORT(kSideChars), MPVOID());
  WinSetDlgItemText(dialog, id, text);
}

bool readSide(HWND dialog, ULONG id, int* value) {
  char text[64];
  text[0] = '\0';
  WinQueryDlgItemText(dialog, id, sizeof text, text);
  return parseGlyphSide(text, value);
}

// True when both fields hold a side: the view takes the shape.
bool applyShape(HWND dialog) {
  int width = 0;
  int height = 0;
  const bool widthRead = readSide(dialog, IDC_SHAPE_WIDTH, &width);
  // A bad width skips the height, so widthRead alone tells which field gets the focus.
  if (!widthRead || !readSide(dialog, IDC_SHAPE_HEIGHT, &height)) {
    showError(IDS_SHAPE_OUT_OF_RANGE);
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, widthRead ? IDC_SHAPE_HEIGHT : IDC_SHAPE_WIDTH));
    return false;
  }
  EditorState& s = editorState();
  // Only the choice is stored here, not the width and height themselves; normaliseGlyphSize comes
  // second because it is given the state with the new choice already in it.
  s.view.sizeChoice = sizeChoiceOfShape(width, height);
  normaliseGlyphSize(s);
  return true;
}

}  // namespace

MRESULT glyphShapeProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  const EditorState& s = editorState();
  switch (msg) {
    case WM_INITDLG:
      showSide(window, IDC_SHAPE_WIDTH, s.view.glyphWidth);
      showSide(window, IDC_SHAPE_HEIGHT, s.view.glyphHeight);
      // Typing goes at once into the width, replacing it.
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(window, IDC_SHAPE_WIDTH));
      WinSendDlgItemMsg(window, IDC_SHAPE_WIDTH, EM_SETSEL, MPFROM2SHORT(0, 0xFFFF), MPVOID());
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          if (applyShape(window)) WinDismissDlg(window, 1);
          break;
        case DID_CANCEL:
          // Both ways out give 1, so the dialog's result does not tell whether the shape was
          // taken.
          WinDismissDlg(window, 1);
          break;
      }
      return 0;
  }
  return programDefDlgProc(window, msg, mp1, mp2);
}
