// The layer's Qt widgets: what Qt reports becomes messages to procedures.
#include "platform/window/pm_widgets.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QTimer>
#include <QWindow>

#include "platform/window/pm_internal.h"
#include "platform/window/pm_ps.h"

// ------------------------------------------------------------------ client
PmClientWidget::PmClientWidget(HWND h, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), hwnd(h) {
  // Without tracking, Qt reports moves only while a button is held, and pmMouseEvent would miss
  // plain hovering.
  setMouseTracking(true);
  // Qt then skips erasing the background, since paintEvent covers the exposed area from the
  // backing image.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
}

bool PmClientWidget::event(QEvent* e) {
  if (e->type() == kPmPaintRequest) {
    // The handle is looked up again because a queued request can arrive after its window record is
    // gone; the event still counts as handled.
    if (PmWindow* w = pmWindow(hwnd)) {
      // Cleared before the delivery, so that a request posted while the procedure paints keeps its
      // mark.
      w->paintPosted = false;
      pmDeliverPaint(w);
    }
    return true;
  }
  return QWidget::event(e);
}

void PmClientWidget::paintEvent(QPaintEvent* e) {
  PmWindow* w = pmWindow(hwnd);
  if (!w) return;
  QPainter painter(this);
  // A move to a screen of another pixel ratio: the backing follows and the
  // window is painted again.
  if (!w->backing.isNull() && pmScaleOf(w->backing) != devicePixelRatioF()) pmResizeBacking(w, size());
  if (!w->backing.isNull()) {
    // The target is in window pixels, the source in pixels of the image: at ratio 2 an exposed 20
    // by 10 area is read from 40 by 20 image pixels.
    painter.drawImage(QRectF(e->rect()), w->backing, QRectF(pmDeviceRect(e->rect(), pmScaleOf(w->backing))));
  }
  // The procedure paints from an event of its own, outside Qt's paint.
  if (!w->invalid.isEmpty()) {
    // The old picture stays on the screen until then. Returning here also holds back the
    // first-paint mark and shownMessage until a paint finds nothing invalid.
    pmPostPaintRequest(w);
    return;
  }
  if (w->backing.isNull()) return;
  static bool painted = false;
  // The flag is static, so the first client painted in the process sets it for all client widgets.
  if (!painted) {
    painted = true;
    PmStartupMark("first-paint");
    // What the first paint does not need comes after it.
    QTimer::singleShot(0, [] { pmEnsureQtTranslation(); });
  }
  if (w->shownMessage != 0) {
    const ULONG msg = w->shownMessage;
    // Reset before posting, so that later paints don't post it again; posting lets the procedure
    // run after this paint has ended.
    w->shownMessage = 0;
    WinPostMsg(w->hwnd, msg, MPVOID(), MPVOID());
  }
}

void PmClientWidget::resizeEvent(QResizeEvent*) {
  PmWindow* w = pmWindow(hwnd);
  if (!w) return;
  // The backing is resized before WM_SIZE goes out, so that a procedure drawing in answer to it
  // finds an image of the new size.
  pmResizeBacking(w, size());
  pmReportClientSize(this);
}

void PmClientWidget::mousePressEvent(QMouseEvent* e) {
  if (PmWindow* w = pmWindow(hwnd)) pmMouseEvent(w, e);
}
void PmClientWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (PmWindow* w = pmWindow(hwnd)) pmMouseEvent(w, e);
}
void PmClientWidget::mouseMoveEvent(QMouseEvent* e) {
  if (PmWindow* w = pmWindow(hwnd)) pmMouseEvent(w, e);
}
void PmClientWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  if (PmWindow* w = pmWindow(hwnd)) pmMouseEvent(w, e);
}

void PmClientWidget::wheelEvent(QWheelEvent* e) {
  PmWindow* w = pmWindow(hwnd);
  if (!w) return;
  e->accept();
  // A notch is 120 eighths of a degree; touchpads send parts of one.
  constexpr int kNotch = 120;
  // Parts of a notch add up across events: three of 50 make 150, which sends one SB_LINEUP and
  // leaves 30. A single -250 sends two SB_LINEDOWN and leaves -10.
  wheelRest += e->angleDelta().y();
  while (wheelRest >= kNotch || wheelRest <= -kNotch) {
    const bool up = wheelRest > 0;
    wheelRest += up ? -kNotch : kNotch;
    pmCallWindow(w, WM_VSCROLL, MPVOID(), MPFROM2SHORT(0, up ? SB_LINEUP : SB_LINEDOWN), false);
    if (!pmWindow(hwnd)) return;  // the procedure destroyed the window
  }
}

void PmClientWidget::keyPressEvent(QKeyEvent* e) {
  PmWindow* w = pmWindow(hwnd);
  if (w && pmKeyEvent(w, e)) {
    e->accept();
    return;
  }
  // QWidget ignores a key it has no use for, and Qt then offers it to the parent widget.
  QWidget::keyPressEvent(e);
}

void pmReportClientSize(PmClientWidget* widget) {
  PmWindow* w = pmWindow(widget->hwnd);
  if (!w || w->destroying) return;
  QWidget* top = widget->window();
  QSize now = top && top->isMinimized() ? QSize(0, 0) : widget->size();
  // Both a resize and a change of the frame's window state lead here; the comparison keeps one
  // change from being sent twice.
  if (now == widget->reportedSize) return;
  QSize old = widget->reportedSize;
  // Stored before the call, because the procedure may resize the window and come back here.
  // Minimising an 800 by 600 client sends 800, 600 as old and 0, 0 as new; restoring sends the
  // reverse.
  widget->reportedSize = now;
  pmCallWindow(w, WM_SIZE, MPFROM2SHORT(static_cast<USHORT>(old.width()), static_cast<USHORT>(old.height())),
               MPFROM2SHORT(static_cast<USHORT>(now.width()), static_cast<USHORT>(now.height())), false);
}

// ------------------------------------------------------------------- frame
PmFrameWidget::PmFrameWidget(HWND h, Qt::WindowFlags flags) : QWidget(nullptr, flags), hwnd(h) {}

void PmFrameWidget::closeEvent(QCloseEvent* e) {
  // The frame stays; the client decides (its default posts WM_QUIT).
  e->ignore();
  PmWindow* w = pmWindow(hwnd);
  // Posted, so the client handles it after this event has returned. Without a live client the
  // close request has no effect.
  if (w && pmWindow(w->client)) WinPostMsg(w->client, WM_CLOSE, nullptr, nullptr);
}

void PmFrameWidget::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  PmWindow* w = pmWindow(hwnd);
  if (!w) return;
  // Done before the client is looked up, so it also happens for a frame that has none.
  if (e->type() == QEvent::ActivationChange) pmActivatedWhileDisabled(w);
  PmWindow* client = pmWindow(w->client);
  if (!client) return;
  if (e->type() == QEvent::ActivationChange) {
    pmCallWindow(client, WM_ACTIVATE, MPFROMLONG(isActiveWindow() ? TRUE : FALSE),
                 MPFROMHWND(hwnd), false);
  } else if (e->type() == QEvent::WindowStateChange) {
    // Minimising need not resize the client widget, so the state change itself triggers the
    // report. The cast relies on a frame's client being a PmClientWidget.
    if (client->widget) pmReportClientSize(static_cast<PmClientWidget*>(client->widget.data()));
  }
}

void PmFrameWidget::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  pmDecorationMayHaveChanged(pmWindow(hwnd));
}

void PmFrameWidget::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  pmDecorationMayHaveChanged(pmWindow(hwnd));
  pmKeepFixedSize(this);
}

void pmKeepFixedSize(QWidget* window) {
  // A fixed-size window that the display server resized anyway (a window
  // manager that ignores the size hints, xdotool windowsize) is sized back
  // once the resize has been handled.
  const QSize fixed = window->minimumSize();
  // Equal minimum and maximum sizes mark a fixed-size window. The resize made by the correction
  // also ends here, as the size then matches, so the two don't chase each other.
  if (fixed != window->maximumSize() || window->size() == fixed) return;
  if (window->isMaximized() || window->isMinimized() || window->isFullScreen()) return;
  QPointer<QWidget> guard(window);
  QTimer::singleShot(0, window, [guard] {
    // Everything is tested again because the window may have been destroyed, made resizable or
    // already corrected before the timer fires.
    if (!guard || guard->minimumSize() != guard->maximumSize() || guard->size() == guard->minimumSize()) return;
    if (guard->isMaximized() || guard->isMinimized() || guard->isFullScreen()) return;
    if (QWindow* native = guard->windowHandle()) {
      native->resize(guard->minimumSize());
    } else {
      guard->resize(guard->minimumSize());
    }
  });
}

// ------------------------------------------------------------------ dialog
PmDialogWidget::PmDialogWidget(HWND h, Qt::WindowFlags flags) : QWidget(nullptr, flags), hwnd(h) {}

void PmDialogWidget::closeEvent(QCloseEvent* e) {
  // An accepted close would make Qt hide the dialog at once; pmDialogClosedByUser handles the
  // request instead.
  e->ignore();
  if (PmWindow* w = pmWindow(hwnd)) pmDialogClosedByUser(w);
}

void PmDialogWidget::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange) pmActivatedWhileDisabled(pmWindow(hwnd));
}

void PmDialogWidget::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  pmDecorationMayHaveChanged(pmWindow(hwnd));
}

void PmDialogWidget::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PmWindow* w = pmWindow(hwnd);
  if (!w || w->destroying) return;
  // Qt gives -1 by -1 as the old size on a first resize, which would turn into 65535 in the 16-bit
  // halves, so 0 by 0 is sent.
  const QSize old = e->oldSize().isValid() ? e->oldSize() : QSize(0, 0);
  pmCallWindow(w, WM_SIZE, MPFROM2SHORT(static_cast<USHORT>(old.width()), static_cast<USHORT>(old.height())),
               MPFROM2SHORT(static_cast<USHORT>(e->size().width()), static_cast<USHORT>(e->size().height())),
               false);
}

void PmDialogWidget::keyPressEvent(QKeyEvent* e) {
  PmWindow* w = pmWindow(hwnd);
  if (!w) return;
  // Enter on the numeric keypad arrives with KeypadModifier, so that one is let through; with
  // Shift, Ctrl or Alt held the key goes on to QWidget.
  if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
    if (e->key() == Qt::Key_Escape) {
      pmDialogClosedByUser(w);
      return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      pmDialogEnterPressed(w);
      return;
    }
  }
  QWidget::keyPressEvent(e);
}
