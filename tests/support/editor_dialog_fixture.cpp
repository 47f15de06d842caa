/*
 * Runs the dialog so that a test acts once from inside its modal loop, and turns glyph coordinates
 * into pointer messages for the grid control. cellSize() yields the `s` that atPixel() expects.
 */
#include "tests/support/editor_dialog_fixture.h"

#include "platform/testing/pm_testing.h"
#include "resources/ids.h"

void EditorDialogTest::runEditor(PFNWP proc, const std::function<void(HWND dialog)>& act) {
  EditorState& s = editorState();
  HWND dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, proc, NULLHANDLE, IDD_GLYPH_EDITOR, nullptr);
  ASSERT_NE(dialog, NULLHANDLE);
  s.windows.activeDialog = dialog;
  bool acted = false;
  // Set before WinProcessDlg, which returns only after the dialog has ended. `acted` keeps a
  // second hook call from running `act` again.
  PmSetModalHook([&](const PmModalInfo& info) {
    if (info.hwnd != dialog || acted) return;
    acted = true;
    act(dialog);
  });
  WinSetWindowPos(dialog, HWND_TOP, 200, 200, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
  WinProcessDlg(dialog);
  PmSetModalHook({});
  WinDestroyWindow(dialog);
  s.windows.activeDialog = NULLHANDLE;
  EXPECT_TRUE(acted) << "the dialog never reached its modal loop";
}

SWP EditorDialogTest::templateGridPos() {
  SWP pos{};
  HWND dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, NULLHANDLE,
                           IDD_GLYPH_EDITOR, nullptr);
  EXPECT_NE(dialog, NULLHANDLE);
  // EXPECT does not leave the function, so a failed load returns here with a zeroed position.
  if (dialog == NULLHANDLE) return pos;
  WinQueryWindowPos(grid(dialog), &pos);
  WinDestroyWindow(dialog);
  return pos;
}

MPARAM EditorDialogTest::atPixel(LONG s, int height, int column, int row) {
  // Rows count from the top, window coordinates from the bottom: s 10, height 16, column 2, row 0
  // give (25, 155).
  return MPFROM2SHORT(static_cast<USHORT>(column * s + s / 2),
                      static_cast<USHORT>((height - 1 - row) * s + s / 2));
}

void EditorDialogTest::sendToGrid(HWND dialog, ULONG msg, MPARAM mp1) {
  WinSendMsg(grid(dialog), msg, mp1, MPVOID());
}

HWND EditorDialogTest::grid(HWND dialog) { return WinWindowFromID(dialog, IDC_PIXEL_GRID); }

LONG EditorDialogTest::cellSize(HWND dialog) {
  SWP pos{};
  WinQueryWindowPos(grid(dialog), &pos);
  return pos.cx / 8;
}
