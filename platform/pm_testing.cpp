// The hooks through which tests answer modal windows and look into any
// window, as a user would see it.
#include "platform/pm_testing.h"

#include "platform/pm_controls.h"
#include "platform/pm_internal.h"

// Acts on live windows for tests and reads back their text and pixels. Outside the file-dialog
// answer, a handle without a window does nothing or yields an empty result.
void PmPressButton(HWND dialog, ULONG buttonId) {
  PmWindow* button = pmWindow(WinWindowFromID(dialog, buttonId));
  if (button && button->kind == PmKind::Button) pmClickButton(button);
}

void PmPressEnter(HWND dialog) {
  if (PmWindow* w = pmWindow(dialog)) pmDialogEnterPressed(w);
}

void PmPressEscape(HWND dialog) {
  if (PmWindow* w = pmWindow(dialog)) pmDialogClosedByUser(w);
}

void PmAnswerFileDialog(HWND fileDialog, PCSZ path) { pmFileDialogAnswer(pmWindow(fileDialog), path); }

std::string PmWindowText(HWND hwnd) {
  PmWindow* w = pmWindow(hwnd);
  return w ? pmWindowTextOf(w) : std::string();
}

ULONG PmBackingPixel(HWND hwnd, LONG x, LONG y) {
  PmWindow* w = pmWindow(hwnd);
  if (!w || w->backing.isNull()) return 0;
  // y counts up from the bottom row: in an image 100 high, y 0 reads row 99, and y 100 gives -1,
  // rejected below.
  int qy = w->backing.height() - 1 - y;
  if (x < 0 || qy < 0 || x >= w->backing.width() || qy >= w->backing.height()) return 0;
  return w->backing.pixel(x, qy) & 0xFFFFFFu;
}
