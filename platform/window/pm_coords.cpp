// The one place where desktop coordinates (origin at the lower-left corner
// of the primary screen, y up) meet Qt's global coordinates (origin at the
// top-left, y down).
#include <QGuiApplication>
#include <QScreen>

#include "platform/window/pm_internal.h"

namespace {

// Mirrors y between the two coordinate systems against the primary screen's geometry, which is
// read anew on each call, so nothing goes stale when the screen changes. Both point conversions
// use height - 1, which makes them exact inverses; window origins and the mapping between windows
// build on them. Without an application object or a screen, a 1024 by 768 area at 0,0 is used.
QRect primaryGeometry() {
  QScreen* screen = QGuiApplication::instance() ? QGuiApplication::primaryScreen() : nullptr;
  return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

int pmDesktopHeight() { return primaryGeometry().height(); }

QPoint pmDesktopToGlobal(LONG x, LONG y) {
  QRect g = primaryGeometry();
  // On a 768 pixel high screen at 0,0, y = 0 becomes 767, the bottom pixel row.
  return QPoint(g.x() + x, g.y() + g.height() - 1 - y);
}

POINTL pmGlobalToDesktop(const QPoint& global) {
  QRect g = primaryGeometry();
  return POINTL{global.x() - g.x(), g.y() + g.height() - 1 - global.y()};
}

QRect pmWindowGlobalRect(PmWindow* window) {
  QWidget* w = window ? window->widget.data() : nullptr;
  if (!w) return QRect();
  if (w->isWindow()) return w->frameGeometry();
  return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

POINTL pmWindowOrigin(PmWindow* window) {
  QWidget* w = window ? window->widget.data() : nullptr;
  if (!w) return POINTL{0, 0};
  return pmGlobalToDesktop(w->mapToGlobal(QPoint(0, w->height() - 1)));
}

BOOL WinMapWindowPoints(HWND from, HWND to, POINTL* points, LONG count) {
  if (!points || count < 0) return FALSE;
  auto originOf = [](HWND h, POINTL* out) {
    if (h == HWND_DESKTOP || h == NULLHANDLE) {
      *out = POINTL{0, 0};
      return true;
    }
    PmWindow* w = pmWindow(h);
    if (!w || !w->widget) return false;
    *out = pmWindowOrigin(w);
    return true;
  };
  POINTL a, b;
  // Both origins are resolved before a point changes, so a failure leaves the array untouched.
  if (!originOf(from, &a) || !originOf(to, &b)) return FALSE;
  for (LONG i = 0; i < count; ++i) {
    // With origins at x = 100 and x = 30, a point at 5 becomes 75.
    points[i].x += a.x - b.x;
    points[i].y += a.y - b.y;
  }
  return TRUE;
}
