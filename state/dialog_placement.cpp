#include "state/dialog_placement.h"

#include "state/editor_state.h"

namespace {

SWP windowPos(HWND hwnd) {
  SWP swp{};
  WinQueryWindowPos(hwnd, &swp);
  return swp;
}

}  // namespace

void centreOnMain(HWND dialog) {
  const SWP main = windowPos(editorState().windows.mainFrame);
  const SWP box = windowPos(dialog);
  // The shift halves towards minus infinity, also for a dialog larger than
  // the main frame.
  const LONG x = main.x + ((main.cx - box.cx) >> 1);
  const LONG y = main.y + ((main.cy - box.cy) >> 1);
  WinSetWindowPos(dialog, HWND_TOP, x, y, 0, 0, SWP_MOVE | SWP_SHOW);
}
