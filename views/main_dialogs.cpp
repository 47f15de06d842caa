// Running and placing the program's dialogs, the 9xN window's life and the
// glyph editors, all driven from the main client.
#include "state/editor_state.h"
#include "state/user_messages.h"
#include "dialogs/glyph_editor.h"
#include "resources/ids.h"
#include "views/glyph_table.h"
#include "views/main_window.h"
#include "views/main_window_parts.h"

namespace {

// Titles hold at most 60 characters; in UTF-8 a character takes up to 4 bytes.
constexpr LONG kTitleBytes = 60 * 4 + 1;

SWP windowPos(HWND hwnd) {
  SWP swp{};
  WinQueryWindowPos(hwnd, &swp);
  return swp;
}

// The width the main frame would have when maximised: the right edge that
// windows placed beside it must not pass.
LONG maximisedWidth() {
  SWP swp{};
  WinGetMaxPosition(editorState().windows.mainFrame, &swp);
  return swp.cx;
}

// The 9xN glyph editor stands left of the 9xN frame, never left of the
// screen's edge.
void placeLeftOfNine(HWND dialog) {
  const SWP nine = windowPos(editorState().windows.nineFrame);
  const SWP box = windowPos(dialog);
  LONG x = nine.x - box.cx;
  if (x <= 0) x = 0;
  WinSetWindowPos(dialog, HWND_TOP, x, nine.y, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
}

}  // namespace

void refreshViews() {
  EditorState& s = editorState();
  // The 9xN window goes with an 8xN view only: its records are 8 wide.
  if (s.windows.nineFrame != NULLHANDLE && s.view.glyphWidth != 8) {
    WinDestroyWindow(s.windows.nineFrame);
    s.windows.nineFrame = NULLHANDLE;
    s.windows.nineClient = NULLHANDLE;
  }
  // Showing the 9xN frame again makes it repaint whole.
  if (s.windows.nineFrame != NULLHANDLE) WinShowWindow(s.windows.nineFrame, FALSE);
  WinInvalidateRegion(s.windows.mainClient, NULLHANDLE, FALSE);
  if (s.windows.nineFrame != NULLHANDLE) WinShowWindow(s.windows.nineFrame, TRUE);
}

void placeBesideMain(HWND dialog) {
  const SWP main = windowPos(editorState().windows.mainFrame);
  const SWP box = windowPos(dialog);
  const LONG rightEdge = maximisedWidth();
  LONG x = main.x + main.cx;
  if (x + box.cx > rightEdge) x = rightEdge - box.cx;
  WinSetWindowPos(dialog, HWND_TOP, x, main.y, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
}

void runDialog(ULONG templateId, PFNWP dialogProc, void (*place)(HWND dialog)) {
  EditorState& s = editorState();
  const HWND dialog =
      WinLoadDlg(HWND_DESKTOP, s.windows.mainClient, dialogProc, NULLHANDLE, templateId, nullptr);
  s.windows.activeDialog = dialog;
  if (dialog != NULLHANDLE) {
    if (place != nullptr) place(dialog);
    WinProcessDlg(dialog);
    WinDestroyWindow(dialog);
  }
  s.windows.activeDialog = NULLHANDLE;
}

void editGlyph(MPARAM mp1) {
  const auto column = static_cast<SHORT>(SHORT1FROMMP(mp1));
  const auto row = static_cast<SHORT>(SHORT2FROMMP(mp1));
  runDialog(IDD_GLYPH_EDITOR, glyphEditorProc, placeBesideMain);
  EditorState& s = editorState();
  // Page Up and Page Down may have moved the mark to another glyph.
  const int last = s.view.markedCell;
  s.view.markedCell = -1;
  repaintCell(column, row);
  if (last >= 0 && last != column * 16 + row) repaintCell(last / 16, last % 16);
}

void editNineGlyph() {
  runDialog(IDD_GLYPH_EDITOR, nineGlyphEditorProc, placeLeftOfNine);
  EditorState& s = editorState();
  // Hiding and showing the frame repaints it whole, without a marked cell.
  if (s.windows.nineFrame != NULLHANDLE) WinShowWindow(s.windows.nineFrame, FALSE);
  s.view.nineMarkedCell = -1;
  if (s.windows.nineFrame != NULLHANDLE) WinShowWindow(s.windows.nineFrame, TRUE);
}

void openNineWindow() {
  EditorState& s = editorState();
  // Two F9 presses handled before the queue reaches their openings post two
  // of them; the later one replaces the window, so that none is left
  // behind untracked (and beyond the reach of its own Escape).
  if (s.windows.nineFrame != NULLHANDLE) WinDestroyWindow(s.windows.nineFrame);
  s.windows.nineFrame = NULLHANDLE;
  s.windows.nineClient = NULLHANDLE;
  char title[kTitleBytes];
  WinLoadString(s.windows.anchorBlock, NULLHANDLE, IDS_NINE_TITLE, sizeof title, title);
  ULONG flags = FCF_TITLEBAR | FCF_MENU | FCF_DLGBORDER | FCF_ACCELTABLE;
  HWND client = NULLHANDLE;
  // The 9xN client refuses its creation when no record of its font fits.
  const HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "nineWindow", title, 0,
                                        NULLHANDLE, ID_NINE_WINDOW, &client);
  if (frame == NULLHANDLE) return;
  s.windows.nineFrame = frame;
  s.windows.nineClient = client;

  // Right beside the main frame, pushed left where it would pass the right
  // edge of the screen.
  const SWP main = windowPos(s.windows.mainFrame);
  const LONG rightEdge = maximisedWidth();
  LONG x = main.x + main.cx;
  if (main.x + 2 * main.cx > rightEdge) x = rightEdge - main.cx;
  WinSetWindowPos(frame, HWND_TOP, x, main.y, main.cx, main.cy,
                  SWP_SIZE | SWP_MOVE | SWP_ZORDER | SWP_SHOW | SWP_ACTIVATE);
}

void closeNineWindow() {
  EditorState& s = editorState();
  if (s.windows.nineFrame != NULLHANDLE) WinDestroyWindow(s.windows.nineFrame);
  s.windows.nineFrame = NULLHANDLE;
  s.windows.nineClient = NULLHANDLE;
  WinSetActiveWindow(HWND_DESKTOP, s.windows.mainClient);
}

void activateActiveDialog() {
  const HWND dialog = editorState().windows.activeDialog;
  if (dialog != NULLHANDLE) WinPostMsg(dialog, UM_ACTIVATE_DIALOG, MPVOID(), MPVOID());
}

void keepFramesTogether() {
  const EditorState& s = editorState();
  if (s.windows.nineFrame != NULLHANDLE)
    WinSetWindowPos(s.windows.nineFrame, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
  // The layer keeps a running dialog in front of the frame that owns it.
  WinSetWindowPos(s.windows.mainFrame, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
}
