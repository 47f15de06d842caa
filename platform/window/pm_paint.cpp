// The painting cycle: invalid regions, WM_PAINT, presentation spaces inside
// and outside a paint. All drawing goes into the window's backing image;
// the widget only copies that image to the screen.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWindow>

#include <cstring>

#include <map>
#include <memory>

#include "platform/window/pm_internal.h"
#include "platform/window/pm_ps.h"
#include "platform/window/pm_widgets.h"

namespace {

// A window that handles WM_PAINT without painting stays invalid and asks
// again; after this many unanswered requests it waits for the next change.
constexpr int kMaxUnpaintedRetries = 8;

struct SpaceTable {
  std::map<HPS, std::unique_ptr<PmPresentationSpace>> spaces;
  HPS next = 0x100;
};

SpaceTable& spaces() {
  static SpaceTable t;
  return t;
}

HPS newSpace(PmWindow* w, bool inPaint, const QRect& clip) {
  auto& t = spaces();
  auto ps = std::make_unique<PmPresentationSpace>();
  ps->hwnd = w->hwnd;
  ps->inPaint = inPaint;
  ps->clip = clip & pmLogicalRect(w->backing);
  HPS h = t.next++;
  t.spaces.emplace(h, std::move(ps));
  return h;
}

void finishSpace(HPS hps) {
  auto& t = spaces();
  auto it = t.spaces.find(hps);
  if (it == t.spaces.end()) return;
  PmPresentationSpace* ps = it->second.get();
  PmWindow* w = pmWindow(ps->hwnd);
  if (w && w->widget && !ps->dirty.isEmpty()) w->widget->update(ps->dirty);
  t.spaces.erase(it);
}

// Window coordinates (y up, right and top excluded) to Qt coordinates.
QRect toQt(const RECTL& r, int height) {
  return QRect(QPoint(r.xLeft, height - r.yTop), QPoint(r.xRight - 1, height - r.yBottom - 1));
}

RECTL toWindow(const QRect& r, int height) {
  return RECTL{r.left(), height - 1 - r.bottom(), r.right() + 1, height - r.top()};
}

// Paints the invalid clients of a top-level window as soon as the display
// server exposes it, before Qt draws the window: its first picture on the
// screen is then the painted one, not a blank one followed by a second.
class ExposeWatcher : public QObject {
 public:
  ExposeWatcher(HWND top, QObject* parent) : QObject(parent), top_(top) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Expose) {
      auto* window = qobject_cast<QWindow*>(watched);
      if (window && window->isExposed()) WinUpdateWindow(top_);
    }
    return false;
  }

 private:
  HWND top_;
};

}  // namespace

void pmPaintWhenExposed(PmWindow* top) {
  if (!top->widget || !top->widget->isWindow()) return;
  QWindow* window = top->widget->windowHandle();
  if (!window || window->property("pmExposeWatched").toBool()) return;
  window->setProperty("pmExposeWatched", true);
  window->installEventFilter(new ExposeWatcher(top->hwnd, window));
}

PmPresentationSpace* pmPresentationSpace(HPS hps) {
  auto& t = spaces();
  auto it = t.spaces.find(hps);
  return it == t.spaces.end() ? nullptr : it->second.get();
}

QImage* pmSurfaceImage(PmPresentationSpace* ps) {
  PmWindow* w = ps ? pmWindow(ps->hwnd) : nullptr;
  return w && !w->backing.isNull() ? &w->backing : nullptr;
}

void pmReleasePresentationSpacesOf(HWND hwnd) {
  auto& t = spaces();
  std::erase_if(t.spaces, [hwnd](const auto& entry) { return entry.second->hwnd == hwnd; });
}

void pmResizeBacking(PmWindow* w, const QSize& size) {
  if (w->kind != PmKind::Client) return;
  const double scale = w->widget ? w->widget->devicePixelRatioF() : 1.0;
  if (pmLogicalRect(w->backing).size() == size && pmScaleOf(w->backing) == scale && !w->backing.isNull()) return;
  if (w->backing.isNull() && size.isEmpty()) return;
  QImage old = w->backing;
  const QRect oldRect = pmLogicalRect(old);
  if (size.isEmpty()) {
    w->backing = QImage();
    return;
  }
  w->backing = QImage(pmDeviceRect(QRect(QPoint(), size), scale).size(), QImage::Format_RGB32);
  w->backing.setDevicePixelRatio(scale);
  w->backing.fill(0xFFFFFFu);
  const QRect now(QPoint(), size);
  // Window coordinates keep the lower-left corner: what was drawn stays at
  // the same y-up place, the rest is to be painted.
  if (!old.isNull() && pmScaleOf(old) == scale) {
    int dy = size.height() - oldRect.height();
    int deviceDy = w->backing.height() - old.height();
    for (int row = 0; row < old.height(); ++row) {
      int target = row + deviceDy;
      if (target < 0 || target >= w->backing.height()) continue;
      int n = std::min(old.width(), w->backing.width());
      std::memcpy(w->backing.scanLine(target), old.constScanLine(row), static_cast<size_t>(n) * 4);
    }
    w->invalid.translate(0, dy);
    QRegion fresh(now);
    fresh -= QRegion(QRect(0, dy, oldRect.width(), oldRect.height()));
    w->invalid += fresh;
  } else {
    w->invalid = QRegion(now);
  }
  w->invalid &= QRegion(now);
  if (!w->invalid.isEmpty()) pmPostPaintRequest(w);
}

void pmInvalidate(PmWindow* w, const QRegion& region) {
  if (w->kind != PmKind::Client || w->backing.isNull()) return;
  QRegion r = region & QRegion(pmLogicalRect(w->backing));
  if (r.isEmpty()) return;
  w->invalid += r;
  w->unpaintedRetries = 0;
  pmPostPaintRequest(w);
}

void pmInvalidateAll(PmWindow* w, bool includeChildren) {
  if (w->kind == PmKind::Client) pmInvalidate(w, QRegion(pmLogicalRect(w->backing)));
  bool descend = includeChildren || w->kind != PmKind::Client;
  if (!descend) return;
  for (HWND child : pmChildren(w->hwnd)) {
    if (PmWindow* c = pmWindow(child)) pmInvalidateAll(c, true);
  }
}

void pmPostPaintRequest(PmWindow* w) {
  if (w->paintPosted || !w->widget) return;
  w->paintPosted = true;
  QCoreApplication::postEvent(w->widget, new QEvent(kPmPaintRequest), Qt::LowEventPriority);
}

void pmDeliverPaint(PmWindow* w) {
  if (w->invalid.isEmpty() || !w->widget || !w->widget->isVisible() || w->destroying) return;
  // Only once the display server shows the window (a window manager may
  // still be framing it): Qt's paint of the exposed window asks again.
  QWindow* handle = w->widget->window()->windowHandle();
  if (!handle || !handle->isExposed()) return;
  HWND hwnd = w->hwnd;
  w->beganPaint = false;
  pmCallWindow(w, WM_PAINT, nullptr, nullptr, false);
  w = pmWindow(hwnd);
  if (!w) return;
  if (!w->beganPaint && !w->invalid.isEmpty()) {
    if (++w->unpaintedRetries <= kMaxUnpaintedRetries) pmPostPaintRequest(w);
  } else {
    w->unpaintedRetries = 0;
  }
}

// ----------------------------------------------------------------- the API
HPS WinBeginPaint(HWND hwnd, HPS, RECTL* updateRect) {
  PmWindow* w = pmWindow(hwnd);
  if (!w || w->kind != PmKind::Client) return NULLHANDLE;
  QRect area = w->invalid.boundingRect() & pmLogicalRect(w->backing);
  w->invalid = QRegion();
  w->beganPaint = true;
  int height = pmLogicalRect(w->backing).height();
  if (updateRect) *updateRect = area.isEmpty() ? RECTL{0, 0, 0, 0} : toWindow(area, height);
  return newSpace(w, true, area);
}

BOOL WinEndPaint(HPS hps) {
  PmPresentationSpace* ps = pmPresentationSpace(hps);
  if (!ps || !ps->inPaint) return FALSE;
  finishSpace(hps);
  return TRUE;
}

HPS WinGetPS(HWND hwnd) {
  PmWindow* w = pmWindow(hwnd);
  if (!w || w->kind != PmKind::Client) return NULLHANDLE;
  return newSpace(w, false, pmLogicalRect(w->backing));
}

BOOL WinReleasePS(HPS hps) {
  PmPresentationSpace* ps = pmPresentationSpace(hps);
  if (!ps || ps->inPaint) return FALSE;
  finishSpace(hps);
  return TRUE;
}

BOOL WinInvalidateRegion(HWND hwnd, HRGN, BOOL includeChildren) {
  PmWindow* w = pmWindow(hwnd);
  if (!w) return FALSE;
  pmInvalidateAll(w, includeChildren != FALSE);
  return TRUE;
}

BOOL WinInvalidateRect(HWND hwnd, const RECTL* rect, BOOL includeChildren) {
  PmWindow* w = pmWindow(hwnd);
  if (!w) return FALSE;
  if (!rect) return WinInvalidateRegion(hwnd, NULLHANDLE, includeChildren);
  if (w->kind == PmKind::Client) pmInvalidate(w, QRegion(toQt(*rect, pmLogicalRect(w->backing).height())));
  if (includeChildren) {
    for (HWND child : pmChildren(hwnd)) {
      if (PmWindow* c = pmWindow(child)) pmInvalidateAll(c, true);
    }
  }
  return TRUE;
}

BOOL WinUpdateWindow(HWND hwnd) {
  PmWindow* w = pmWindow(hwnd);
  if (!w) return FALSE;
  std::vector<HWND> todo{hwnd};
  for (size_t i = 0; i < todo.size(); ++i) {
    for (HWND child : pmChildren(todo[i])) todo.push_back(child);
  }
  for (HWND h : todo) {
    if (PmWindow* c = pmWindow(h)) pmDeliverPaint(c);
  }
  return TRUE;
}

BOOL PmPostWhenShown(HWND client, ULONG msg) {
  PmWindow* w = pmWindow(client);
  if (!w || w->kind != PmKind::Client) return FALSE;
  w->shownMessage = msg;
  return TRUE;
}
