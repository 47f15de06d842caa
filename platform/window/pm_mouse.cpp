// Pointer input: Qt presses, moves and releases become the button, click,
// double-click, motion and move messages, posted to the window that the
// pointer belongs to (the capturing window while there is one), with
// positions in its window coordinates (y up, signed 16 bits). A motion start
// and a click carry the position of the press that began them; the other
// messages carry the pointer's position when they happen.
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QStyleHints>

#include "platform/window/pm_internal.h"

namespace {

struct ButtonState {
  bool down = false;
  bool moved = false;        // a motion start was sent for this press
  bool doubleClick = false;  // this press was a double click
  QPoint pressGlobal;
  USHORT pressFlags = 0;     // keyFlags of the press, also for its click
  // The previous press, for double clicks.
  bool havePrevious = false;
  ulong previousTime = 0;
  QPoint previousGlobal;
  HWND previousWindow = NULLHANDLE;
};

struct MouseState {
  ButtonState buttons[3];
  HWND capture = NULLHANDLE;
};

MouseState& mouse() {
  static MouseState m;
  return m;
}

int buttonIndex(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 0;
    case Qt::RightButton: return 1;
    case Qt::MiddleButton: return 2;
    default: return -1;
  }
}

constexpr ULONG kDown[3] = {WM_BUTTON1DOWN, WM_BUTTON2DOWN, WM_BUTTON3DOWN};
constexpr ULONG kUp[3] = {WM_BUTTON1UP, WM_BUTTON2UP, WM_BUTTON3UP};
constexpr ULONG kDblClk[3] = {WM_BUTTON1DBLCLK, WM_BUTTON2DBLCLK, WM_BUTTON3DBLCLK};
constexpr ULONG kClick[3] = {WM_BUTTON1CLICK, WM_BUTTON2CLICK, WM_BUTTON3CLICK};
constexpr ULONG kMotionStart[3] = {WM_BUTTON1MOTIONSTART, WM_BUTTON2MOTIONSTART, WM_BUTTON3MOTIONSTART};
constexpr ULONG kMotionEnd[3] = {WM_BUTTON1MOTIONEND, WM_BUTTON2MOTIONEND, WM_BUTTON3MOTIONEND};

struct Target {
  HWND hwnd = NULLHANDLE;
  MPARAM position = nullptr;
};

// The receiver of a pointer message and the position in its coordinates.
Target targetFor(PmWindow* window, const QPoint& global) {
  PmWindow* receiver = pmWindow(mouse().capture);
  if (!receiver || !receiver->widget) receiver = window;
  QWidget* w = receiver->widget;
  QPoint local = w->mapFromGlobal(global);
  LONG x = local.x();
  LONG y = w->height() - 1 - local.y();
  return Target{receiver->hwnd,
                MPFROM2SHORT(static_cast<USHORT>(static_cast<SHORT>(x)), static_cast<USHORT>(static_cast<SHORT>(y)))};
}

// The shift keys held with a button message: KC_SHIFT, KC_CTRL and KC_ALT in
// the high half of mp2, as the message's keyboard state.
USHORT keyFlags(Qt::KeyboardModifiers modifiers) {
  USHORT flags = 0;
  if (modifiers & Qt::ShiftModifier) flags |= KC_SHIFT;
  if (modifiers & Qt::ControlModifier) flags |= KC_CTRL;
  if (modifiers & Qt::AltModifier) flags |= KC_ALT;
  return flags;
}

void post(const Target& t, ULONG msg, USHORT flags = 0) {
  WinPostMsg(t.hwnd, msg, t.position, MPFROM2SHORT(0, flags));
}

void press(PmWindow* window, int b, const QPoint& global, ulong time, bool forceDouble,
           USHORT flags) {
  ButtonState& s = mouse().buttons[b];
  s.pressFlags = flags;
  Target t = targetFor(window, global);
  bool isDouble = forceDouble;
  if (!isDouble && s.havePrevious && s.previousWindow == t.hwnd) {
    ulong interval = static_cast<ulong>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    isDouble = time - s.previousTime <= interval && (global - s.previousGlobal).manhattanLength() <= distance;
  }
  s.down = true;
  s.moved = false;
  s.doubleClick = isDouble;
  s.pressGlobal = global;
  // A third press starts afresh rather than making another double click.
  s.havePrevious = !isDouble;
  s.previousTime = time;
  s.previousGlobal = global;
  s.previousWindow = t.hwnd;
  post(t, isDouble ? kDblClk[b] : kDown[b], flags);
}

void move(PmWindow* window, const QPoint& global) {
  Target t = targetFor(window, global);
  for (int b = 0; b < 3; ++b) {
    ButtonState& s = mouse().buttons[b];
    if (s.down && !s.moved && (global - s.pressGlobal).manhattanLength() >= pmMotionThreshold()) {
      s.moved = true;
      // The gesture belongs to the point where the button went down, not
      // to the point where the pointer happens to cross the threshold.
      post(targetFor(window, s.pressGlobal), kMotionStart[b]);
    }
  }
  post(t, WM_MOUSEMOVE);
}

void release(PmWindow* window, int b, const QPoint& global) {
  ButtonState& s = mouse().buttons[b];
  Target t = targetFor(window, global);
  if (!s.down) {
    post(t, kUp[b]);
    return;
  }
  s.down = false;
  post(t, kUp[b]);
  if (s.moved) {
    post(t, kMotionEnd[b]);
  } else if (!s.doubleClick) {
    // A click acts where it was pressed, however far the pointer went
    // short of the threshold before the release.
    post(targetFor(window, s.pressGlobal), kClick[b], s.pressFlags);
  }
}

}  // namespace

int pmMotionThreshold() {
  int d = QGuiApplication::styleHints()->startDragDistance();
  return d > 0 ? d : 4;
}

void pmMouseEvent(PmWindow* window, QMouseEvent* e) {
  if (!window->widget) return;
  QPoint global = e->globalPosition().toPoint();
  int b = buttonIndex(e->button());
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      if (b >= 0) press(window, b, global, e->timestamp(), false, keyFlags(e->modifiers()));
      break;
    case QEvent::MouseButtonDblClick:
      // Qt sends this after the press of the second click, which was
      // already taken as the double click; alone (synthesised input) it
      // stands for that press.
      if (b >= 0 && !mouse().buttons[b].down) {
        press(window, b, global, e->timestamp(), true, keyFlags(e->modifiers()));
      }
      break;
    case QEvent::MouseMove: move(window, global); break;
    case QEvent::MouseButtonRelease:
      if (b >= 0) release(window, b, global);
      break;
    default: break;
  }
  e->accept();
}

void pmForgetCapture(HWND hwnd) {
  MouseState& m = mouse();
  if (m.capture == hwnd) {
    PmWindow* w = pmWindow(hwnd);
    if (w && w->widget && QWidget::mouseGrabber() == w->widget) w->widget->releaseMouse();
    m.capture = NULLHANDLE;
  }
}

BOOL WinSetCapture(HWND, HWND hwnd) {
  MouseState& m = mouse();
  if (m.capture) pmForgetCapture(m.capture);
  if (hwnd == NULLHANDLE) return TRUE;
  PmWindow* w = pmWindow(hwnd);
  if (!w || !w->widget) return FALSE;
  m.capture = hwnd;
  if (w->widget->isVisible()) w->widget->grabMouse();
  return TRUE;
}

HWND WinQueryCapture(HWND) { return pmWindow(mouse().capture) ? mouse().capture : NULLHANDLE; }

BOOL WinQueryPointerPos(HWND, POINTL* point) {
  if (!point || !pmApplicationReady()) return FALSE;
  *point = pmGlobalToDesktop(QCursor::pos());
  return TRUE;
}

BOOL WinSetPointerPos(HWND, LONG x, LONG y) {
  if (!pmApplicationReady()) return FALSE;
  QCursor::setPos(pmDesktopToGlobal(x, y));
  return TRUE;
}
