// Window placement and state: position, size, z-order, visibility,
// activation. Sizes of frames and other top-level windows are whole-frame
// sizes: the decoration that the display server reports is measured on
// every call, never assumed. Positions the server refuses stay refused.
#include <QApplication>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <cstdint>

#include "platform/window/pm_internal.h"
#include "platform/window/pm_widgets.h"

namespace {

bool isTopLevel(PmWindow* w) { return w->widget && w->widget->isWindow(); }

// Client windows below w (and w itself) repaint whole after being shown.
void invalidateForShow(PmWindow* w) { pmInvalidateAll(w, true); }

void showWidget(PmWindow* w) {
  QWidget* widget = w->widget;
  if (widget->isVisible()) return;
  widget->show();
  if (widget->isWindow()) {
    widget->raise();  // stacking order without a window manager
    pmPaintWhenExposed(w);
  }
  invalidateForShow(w);
}

QMargins decorationOf(QWidget* widget) {
  QRect outer = widget->frameGeometry(), inner = widget->geometry();
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                  outer.bottom() - inner.bottom());
}

void sizeTopLevel(PmWindow* w, LONG cx, LONG cy) {
  QWidget* widget = w->widget;
  if (widget->isMaximized()) widget->showNormal();  // a new size is a normal size
  QRect frame = widget->frameGeometry();
  int extraW = frame.width() - widget->width();
  int extraH = frame.height() - widget->height();
  QSize size(std::max<LONG>(1, cx - extraW), std::max<LONG>(1, cy - extraH));
  bool fixed = widget->minimumSize() == widget->maximumSize();
  if (fixed) {
    widget->setFixedSize(size);
  } else {
    widget->resize(size);
  }
}

// The position that keeps a whole frame window on the primary screen:
// below 0 becomes 0, past the right or top edge moves back so the frame
// ends at it. A frame taller than the screen keeps its top edge (the title
// bar) on it and runs off the bottom. Other top-level windows (a drag image) may stand partly off
// the screen, inside the range where the pixel sums stay in 32 bits.
// Positions come from profiles and command lines as any 32-bit value, so
// the sums are 64-bit.
POINTL clampedToScreen(PmWindow* w, LONG x, LONG y) {
  const QSize frame = w->widget->frameGeometry().size();
  QScreen* screen = QGuiApplication::primaryScreen();
  const QSize desk = screen ? screen->geometry().size() : QSize(1024, 768);
  if (w->kind != PmKind::Frame) {
    constexpr std::int64_t kFar = 1 << 20;  // far beyond any screen, far from overflow
    return POINTL{static_cast<LONG>(std::clamp<std::int64_t>(x, -kFar, kFar)),
                  static_cast<LONG>(std::clamp<std::int64_t>(y, -kFar, kFar))};
  }
  const std::int64_t maxX = std::max<std::int64_t>(0, std::int64_t{desk.width()} - frame.width());
  const std::int64_t topRoom = std::int64_t{desk.height()} - frame.height();
  const std::int64_t clampedY = topRoom < 0 ? topRoom : std::clamp<std::int64_t>(y, 0, topRoom);
  return POINTL{static_cast<LONG>(std::clamp<std::int64_t>(x, 0, maxX)),
                static_cast<LONG>(clampedY)};
}

void moveTopLevel(PmWindow* w, LONG x, LONG y) {
  QWidget* widget = w->widget;
  const int frameHeight = widget->frameGeometry().height();
  const POINTL at = clampedToScreen(w, x, y);
  // The frame's lower-left pixel goes to (x, y): its top row lies
  // frameHeight - 1 rows above.
  QPoint topLeft = pmDesktopToGlobal(at.x, at.y + frameHeight - 1);
  widget->move(topLeft);
}

void placeChild(PmWindow* w, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) {
  QWidget* widget = w->widget;
  QWidget* parent = widget->parentWidget();
  QRect g = widget->geometry();
  if (fl & SWP_SIZE) g.setSize(QSize(std::max<LONG>(0, cx), std::max<LONG>(0, cy)));
  if (fl & SWP_MOVE) {
    int parentHeight = parent ? parent->height() : 0;
    g.moveTopLeft(QPoint(x, parentHeight - y - g.height()));
  } else if ((fl & SWP_SIZE) && parent) {
    // The lower-left corner stays where it was.
    int bottom = widget->geometry().bottom();
    g.moveTop(bottom - g.height() + 1);
  }
  widget->setGeometry(g);
  if (w->kind == PmKind::Client) {
    pmResizeBacking(w, g.size());
    pmReportClientSize(static_cast<PmClientWidget*>(widget));
  }
}

}  // namespace

void pmDecorationMayHaveChanged(PmWindow* w) {
  if (!w || !w->placeWanted || !w->widget || !w->widget->isWindow()) return;
  QWidget* widget = w->widget;
  QMargins now = decorationOf(widget);
  if (now == w->decoration || widget->isMaximized() || widget->isMinimized()) return;
  // A window manager framed the window after it was placed: the whole
  // frame, decoration included, takes the size and place asked for.
  w->decoration = now;
  if (w->wantedSize) sizeTopLevel(w, w->wantedCx, w->wantedCy);
  if (w->wantedMove) moveTopLevel(w, w->wantedX, w->wantedY);
  w->decoration = decorationOf(widget);
}

BOOL WinSetWindowPos(HWND hwnd, HWND insertBehind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) {
  PmWindow* w = pmWindow(hwnd);
  if (!w || !w->widget) return FALSE;
  QWidget* widget = w->widget;
  if (isTopLevel(w)) {
    if (fl & SWP_MINIMIZE) widget->showMinimized();
    if (fl & SWP_MAXIMIZE) widget->showMaximized();
    if (fl & SWP_RESTORE) widget->showNormal();
    bool showing = (fl & SWP_SHOW) && !widget->isVisible();
    // A window about to appear takes its place first, so that it never
    // shows at a default size; once shown, the decoration that the display
    // server adds can be measured and the place is set again.
    if (showing && (fl & SWP_SIZE)) sizeTopLevel(w, cx, cy);
    if (showing && (fl & SWP_MOVE)) moveTopLevel(w, x, y);
    if (fl & SWP_SHOW) showWidget(w);
    if (fl & SWP_SIZE) sizeTopLevel(w, cx, cy);
    if (fl & SWP_MOVE) moveTopLevel(w, x, y);
    if (fl & (SWP_SIZE | SWP_MOVE)) {
      w->placeWanted = true;
      if (fl & SWP_SIZE) {
        w->wantedSize = true;
        w->wantedCx = cx;
        w->wantedCy = cy;
      }
      if (fl & SWP_MOVE) {
        w->wantedMove = true;
        w->wantedX = x;
        w->wantedY = y;
      }
      w->decoration = decorationOf(widget);
    }
  } else {
    if (fl & (SWP_SIZE | SWP_MOVE)) placeChild(w, x, y, cx, cy, fl);
    if (fl & SWP_SHOW) showWidget(w);
  }
  if (fl & SWP_HIDE) widget->hide();
  if (fl & SWP_ZORDER) {
    if (insertBehind == HWND_BOTTOM) {
      widget->lower();
    } else if (insertBehind == HWND_TOP) {
      if (isTopLevel(w)) {
        pmRaiseWithOwned(w);
      } else {
        widget->raise();
      }
    }
  }
  if ((fl & SWP_ACTIVATE) && isTopLevel(w)) {
    pmRaiseWithOwned(w);
    widget->activateWindow();
  }
  return TRUE;
}

BOOL WinCalcFrameRect(HWND frameHandle, RECTL* rect, BOOL clientFromFrame) {
  PmWindow* frame = pmWindow(frameHandle);
  if (!frame || frame->kind != PmKind::Frame || !frame->widget || !rect) return FALSE;
  const QMargins decoration = decorationOf(frame->widget);
  const LONG clientWidth = clientFromFrame ? rect->xRight - rect->xLeft - decoration.left() - decoration.right()
                                           : rect->xRight - rect->xLeft;
  // The menu bar spans the client's width (what does not fit goes behind
  // its extension button).
  LONG menuHeight = 0;
  if (PmWindow* menu = pmWindow(frame->menu); menu && menu->widget) {
    auto* bar = static_cast<QMenuBar*>(menu->widget.data());
    menuHeight = bar->heightForWidth(static_cast<int>(std::max<LONG>(1, clientWidth)));
    if (menuHeight < 0) menuHeight = bar->sizeHint().height();
  }
  // Window coordinates: y grows upwards, the menu bar and the title lie on top.
  const LONG sign = clientFromFrame ? 1 : -1;
  rect->xLeft += sign * decoration.left();
  rect->xRight -= sign * decoration.right();
  rect->yBottom += sign * decoration.bottom();
  rect->yTop -= sign * (decoration.top() + menuHeight);
  return TRUE;
}

BOOL WinQueryWindowPos(HWND hwnd, SWP* swp) {
  PmWindow* w = pmWindow(hwnd);
  if (!w || !w->widget || !swp) return FALSE;
  QWidget* widget = w->widget;
  *swp = SWP{};
  swp->hwnd = hwnd;
  swp->hwndInsertBehind = HWND_TOP;
  if (isTopLevel(w)) {
    QRect r = widget->frameGeometry();
    POINTL lowerLeft = pmGlobalToDesktop(r.bottomLeft());
    swp->x = lowerLeft.x;
    swp->y = lowerLeft.y;
    swp->cx = r.width();
    swp->cy = r.height();
    if (widget->isMinimized()) swp->fl |= SWP_MINIMIZE;
    if (widget->isMaximized()) swp->fl |= SWP_MAXIMIZE;
  } else {
    QRect g = widget->geometry();
    int parentHeight = widget->parentWidget() ? widget->parentWidget()->height() : 0;
    swp->x = g.x();
    swp->y = parentHeight - g.y() - g.height();
    swp->cx = g.width();
    swp->cy = g.height();
  }
  if (widget->isVisible()) swp->fl |= SWP_SHOW;
  return TRUE;
}

BOOL WinQueryWindowRect(HWND hwnd, RECTL* rect) {
  PmWindow* w = pmWindow(hwnd);
  if (!w || !w->widget || !rect) return FALSE;
  QSize size = isTopLevel(w) ? w->widget->frameGeometry().size() : w->widget->size();
  *rect = RECTL{0, 0, size.width(), size.height()};
  return TRUE;
}

LONG WinQueryDeviceScale(HWND hwnd) {
  if (!pmApplicationReady()) return 1;
  PmWindow* w = pmWindow(hwnd);
  double ratio = 1.0;
  if (w && w->widget) {
    ratio = w->widget->devicePixelRatioF();
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    ratio = screen->devicePixelRatio();
  }
  const LONG scale = static_cast<LONG>(ratio + 0.5);
  return scale < 1 ? 1 : scale;
}

BOOL WinGetMaxPosition(HWND hwnd, SWP* swp) {
  if (!swp || !pmApplicationReady()) return FALSE;
  PmWindow* w = pmWindow(hwnd);
  QScreen* screen = nullptr;
  if (w && w->widget) screen = w->widget->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return FALSE;
  QRect avail = screen->availableGeometry();
  POINTL lowerLeft = pmGlobalToDesktop(avail.bottomLeft());
  *swp = SWP{};
  swp->fl = SWP_MAXIMIZE;
  swp->hwnd = hwnd;
  swp->x = lowerLeft.x;
  swp->y = lowerLeft.y;
  swp->cx = avail.width();
  swp->cy = avail.height();
  return TRUE;
}

BOOL WinShowWindow(HWND hwnd, BOOL show) {
  PmWindow* w = pmWindow(hwnd);
  if (!w || !w->widget) return FALSE;
  if (show) {
    showWidget(w);
  } else {
    w->widget->hide();
  }
  return TRUE;
}

BOOL WinIsWindowVisible(HWND hwnd) {
  PmWindow* w = pmWindow(hwnd);
  return w && w->widget && w->widget->isVisible() ? TRUE : FALSE;
}

BOOL WinSetActiveWindow(HWND, HWND hwnd) {
  PmWindow* top = pmTopLevel(pmWindow(hwnd));
  if (!top || !top->widget) return FALSE;
  QWidget* widget = top->widget;
  if (!widget->isVisible()) return FALSE;
  pmRaiseWithOwned(top);
  widget->activateWindow();
  return TRUE;
}

HWND WinQueryActiveWindow(HWND) {
  if (!pmApplicationReady()) return NULLHANDLE;
  QWidget* active = QApplication::activeWindow();
  return pmHandleOfWidget(active);
}
