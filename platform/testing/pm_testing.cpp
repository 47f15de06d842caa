// The hooks through which tests answer modal windows and look into any
// window, as a user would see it.
#include "platform/testing/pm_testing.h"

#include <QLabel>
#include <QPixmap>

#include "platform/window/pm_controls.h"
#include "platform/window/pm_internal.h"
#include "platform/window/pm_ps.h"

void PmSetModalHook(std::function<void(const PmModalInfo&)> hook) { pmSetModalHook(std::move(hook)); }

void PmSetIdleHook(std::function<void()> hook) { pmSetIdleHook(std::move(hook)); }

void PmProcessPending() { pmProcessPending(); }

// An unknown id or a control that is not a button is ignored, and pmClickButton ignores a disabled
// one. A push button only posts its WM_COMMAND, so the owner sees it once messages are next
// handled; radio buttons and check boxes notify the owner before this returns.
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

SIZEL PmShownBitmapSize(HWND bitmapControl) {
  PmWindow* w = pmWindow(bitmapControl);
  // The cast yields null for a missing widget as well as for one that is not a label, so both
  // report 0 x 0.
  auto* label = w ? qobject_cast<QLabel*>(w->widget.data()) : nullptr;
  if (label == nullptr) return SIZEL{0, 0};
  // Device-independent units: a 200-pixel-wide pixmap with ratio 2 counts as 100.
  const QSize shown = label->pixmap().deviceIndependentSize().toSize();
  return SIZEL{shown.width(), shown.height()};
}

ULONG PmBackingPixel(HWND hwnd, LONG x, LONG y) {
  PmWindow* w = pmWindow(hwnd);
  // 0 is also the value of a black pixel, so callers cannot tell the two apart.
  if (!w || w->backing.isNull()) return 0;
  const QRect logical = pmLogicalRect(w->backing);
  // Rows count from the top here: with height 100, y 0 becomes row 99 and y 100 becomes -1,
  // rejected below.
  int qy = logical.height() - 1 - y;
  if (x < 0 || qy < 0 || x >= logical.width() || qy >= logical.height()) return 0;
  // The first device pixel of the logical one.
  const double s = pmScaleOf(w->backing);
  return w->backing.pixel(pmDeviceEdge(x, s), pmDeviceEdge(qy, s)) & 0xFFFFFFu;
}
