// Pointer input translation: Qt presses, moves and releases against the
// message sequences that the procedures receive, with positions in window
// coordinates (y up, signed 16 bits).
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWheelEvent>
#include <QWidget>

#include <cstdlib>
#include <string>

#include "platform/window/pm_internal.h"
#include "platform/testing/pm_testing.h"
#include "tests/platform/window/layer_fixture.h"

namespace {

const std::set<ULONG> kPointerMessages = {
    WM_MOUSEMOVE,          WM_BUTTON1DOWN,        WM_BUTTON1UP,          WM_BUTTON1CLICK,
    WM_BUTTON1DBLCLK,      WM_BUTTON1MOTIONSTART, WM_BUTTON1MOTIONEND,   WM_BUTTON2DOWN,
    WM_BUTTON2UP,          WM_BUTTON2CLICK,       WM_BUTTON2DBLCLK,      WM_BUTTON2MOTIONSTART,
    WM_BUTTON2MOTIONEND,   WM_BUTTON3DOWN,        WM_BUTTON3UP,          WM_BUTTON3CLICK,
};

class MouseTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    frameA = openFrame(50, 300, 300, 250, &clientA);
    frameB = openFrame(400, 100, 300, 250, &clientB);
    spy().watched = kPointerMessages;
  }
  QWidget* widgetOf(HWND h) { return pmWindow(h)->widget; }
  // Sends a Qt mouse event to the widget of `receiver` with the pointer at
  // `global`, as the window system would deliver it.
  void send(HWND receiver, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held) {
    QWidget* w = widgetOf(receiver);
    QMouseEvent e(type, QPointF(w->mapFromGlobal(global)), QPointF(global), button, held, Qt::NoModifier,
                  QPointingDevice::primaryPointingDevice());
    e.setTimestamp(clock);
    QApplication::sendEvent(w, &e);
    clock += 20;
  }
  // The global position of window point (x, y), y up.
  QPoint at(HWND h, int x, int y) {
    QWidget* w = widgetOf(h);
    return w->mapToGlobal(QPoint(x, w->height() - 1 - y));
  }
  std::vector<SpyRecord> drain() {
    PmProcessPending();
    auto log = spy().log;
    spy().log.clear();
    return log;
  }

  HWND frameA = NULLHANDLE, clientA = NULLHANDLE, frameB = NULLHANDLE, clientB = NULLHANDLE;
  ulong clock = 100000;
};

TEST_F(MouseTest, PressAndReleaseInPlaceIsAClickAfterTheUp) {
  QPoint p = at(clientA, 30, 40);
  send(clientA, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  send(clientA, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  const std::vector<SpyRecord> expected = {
      {clientA, WM_BUTTON1DOWN, true, packPoint(30, 40), 0},
      {clientA, WM_BUTTON1UP, true, packPoint(30, 40), 0},
      {clientA, WM_BUTTON1CLICK, true, packPoint(30, 40), 0},
  };
  EXPECT_EQ(drain(), expected);
}

TEST_F(MouseTest, SecondPressInTimeReplacesDownWithDoubleClick) {
  QPoint p = at(clientA, 5, 6);
  send(clientA, QEvent::MouseButtonPress, p, Qt::RightButton, Qt::RightButton);
  send(clientA, QEvent::MouseButtonRelease, p, Qt::RightButton, Qt::NoButton);
  send(clientA, QEvent::MouseButtonPress, p, Qt::RightButton, Qt::RightButton);
  // Qt follows the second press with a double-click event: no second message.
  send(clientA, QEvent::MouseButtonDblClick, p, Qt::RightButton, Qt::RightButton);
  send(clientA, QEvent::MouseButtonRelease, p, Qt::RightButton, Qt::NoButton);
  const ULONG pt = packPoint(5, 6);
  const std::vector<SpyRecord> expected = {
      {clientA, WM_BUTTON2DOWN, true, pt, 0},   {clientA, WM_BUTTON2UP, true, pt, 0},
      {clientA, WM_BUTTON2CLICK, true, pt, 0},  {clientA, WM_BUTTON2DBLCLK, true, pt, 0},
      {clientA, WM_BUTTON2UP, true, pt, 0},  // no click after a double click
  };
  EXPECT_EQ(drain(), expected);
}

TEST_F(MouseTest, LateSecondPressIsAnotherClick) {
  QPoint p = at(clientA, 5, 6);
  send(clientA, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  send(clientA, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  clock += 5000;  // far beyond any double-click interval
  send(clientA, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  send(clientA, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  // Two whole clicks: the second press is a down again, not a double click.
  const ULONG pt = packPoint(5, 6);
  const std::vector<SpyRecord> expected = {
      {clientA, WM_BUTTON1DOWN, true, pt, 0}, {clientA, WM_BUTTON1UP, true, pt, 0},
      {clientA, WM_BUTTON1CLICK, true, pt, 0}, {clientA, WM_BUTTON1DOWN, true, pt, 0},
      {clientA, WM_BUTTON1UP, true, pt, 0},   {clientA, WM_BUTTON1CLICK, true, pt, 0},
  };
  EXPECT_EQ(drain(), expected);
}

TEST_F(MouseTest, DoubleClickEventWithoutItsPressStandsForThePress) {
  // Synthesised input (QTest::mouseDClick on a widget) sends only this.
  QPoint p = at(clientA, 7, 8);
  send(clientA, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
  send(clientA, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  const std::vector<SpyRecord> expected = {
      {clientA, WM_BUTTON1DBLCLK, true, packPoint(7, 8), 0},
      {clientA, WM_BUTTON1UP, true, packPoint(7, 8), 0},
  };
  EXPECT_EQ(drain(), expected);
}

TEST_F(MouseTest, MotionStartsOncePastTheThresholdAtThePressAndEndsAfterTheUp) {
  const int t = pmMotionThreshold();
  send(clientA, QEvent::MouseButtonPress, at(clientA, 100, 100), Qt::LeftButton, Qt::LeftButton);
  send(clientA, QEvent::MouseMove, at(clientA, 100 + t - 1, 100), Qt::NoButton, Qt::LeftButton);
  send(clientA, QEvent::MouseMove, at(clientA, 100 + t, 100), Qt::NoButton, Qt::LeftButton);
  send(clientA, QEvent::MouseMove, at(clientA, 100 + t + 5, 90), Qt::NoButton, Qt::LeftButton);
  send(clientA, QEvent::MouseButtonRelease, at(clientA, 100 + t + 5, 90), Qt::LeftButton, Qt::NoButton);
  const std::vector<SpyRecord> expected = {
      {clientA, WM_BUTTON1DOWN, true, packPoint(100, 100), 0},
      {clientA, WM_MOUSEMOVE, true, packPoint(100 + t - 1, 100), 0},  // below the threshold
      {clientA, WM_BUTTON1MOTIONSTART, true, packPoint(100, 100), 0},  // where it was pressed
      {clientA, WM_MOUSEMOVE, true, packPoint(100 + t, 100), 0},
      {clientA, WM_MOUSEMOVE, true, packPoint(100 + t + 5, 90), 0},  // no second motion start
      {clientA, WM_BUTTON1UP, true, packPoint(100 + t + 5, 90), 0},
      {clientA, WM_BUTTON1MOTIONEND, true, packPoint(100 + t + 5, 90), 0},  // and no click
  };
  EXPECT_EQ(drain(), expected);
}

// A coarse pointer: a press 3 pixels short of a 26-pixel cell's edge and
// steps of 7 pixels toward the neighbour, with either button and in
// either direction. The motion start names the pressed point, not the
// point of the step that crossed the threshold (by then in the neighbour);
// a release short of the threshold clicks at the pressed point too.
struct CoarseCase {
  const char* name;
  Qt::MouseButton button;
  ULONG down, up, click, motionStart, motionEnd;
  int dx, dy;  // one step
};

void PrintTo(const CoarseCase& c, std::ostream* os) { *os << c.name; }

class MouseCoarseTest : public MouseTest, public ::testing::WithParamInterface<CoarseCase> {};

TEST_P(MouseCoarseTest, MotionStartAndClickCarryThePressPosition) {
  const CoarseCase& c = GetParam();
  const int t = pmMotionThreshold();
  // Cell 2 of 26 pixels spans 52..77: press 3 pixels from the edge that
  // the steps go toward.
  const int px = c.dx > 0 ? 75 : (c.dx < 0 ? 54 : 64);
  const int py = c.dy > 0 ? 75 : (c.dy < 0 ? 54 : 64);
  const int stepLength = std::abs(c.dx) + std::abs(c.dy);
  ASSERT_GE(stepLength, 7);
  const int steps = (t + stepLength - 1) / stepLength;  // the first step at or past the threshold
  ASSERT_GE(steps * stepLength, 3) << "the crossing lies in the neighbouring cell";

  // A drag.
  send(clientA, QEvent::MouseButtonPress, at(clientA, px, py), c.button, c.button);
  for (int i = 1; i <= steps + 1; ++i)
    send(clientA, QEvent::MouseMove, at(clientA, px + i * c.dx, py + i * c.dy), Qt::NoButton,
         c.button);
  const QPoint last(px + (steps + 1) * c.dx, py + (steps + 1) * c.dy);
  send(clientA, QEvent::MouseButtonRelease, at(clientA, last.x(), last.y()), c.button,
       Qt::NoButton);
  std::vector<SpyRecord> expected = {{clientA, c.down, true, packPoint(px, py), 0}};
  for (int i = 1; i <= steps + 1; ++i) {
    if (i == steps) expected.push_back({clientA, c.motionStart, true, packPoint(px, py), 0});
    expected.push_back({clientA, WM_MOUSEMOVE, true, packPoint(px + i * c.dx, py + i * c.dy), 0});
  }
  expected.push_back({clientA, c.up, true, packPoint(last.x(), last.y()), 0});
  expected.push_back({clientA, c.motionEnd, true, packPoint(last.x(), last.y()), 0});
  EXPECT_EQ(drain(), expected);

  // A click whose release lies one step away, short of the threshold.
  clock += 5000;  // no double click with the press above
  const int sx = c.dx * (t - 1) / stepLength, sy = c.dy * (t - 1) / stepLength;
  send(clientA, QEvent::MouseButtonPress, at(clientA, px, py), c.button, c.button);
  send(clientA, QEvent::MouseMove, at(clientA, px + sx, py + sy), Qt::NoButton, c.button);
  send(clientA, QEvent::MouseButtonRelease, at(clientA, px + sx, py + sy), c.button, Qt::NoButton);
  expected = {
      {clientA, c.down, true, packPoint(px, py), 0},
      {clientA, WM_MOUSEMOVE, true, packPoint(px + sx, py + sy), 0},
      {clientA, c.up, true, packPoint(px + sx, py + sy), 0},
      {clientA, c.click, true, packPoint(px, py), 0},
  };
  EXPECT_EQ(drain(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    BothButtons, MouseCoarseTest,
    ::testing::Values(
        CoarseCase{"Button1Down", Qt::LeftButton, WM_BUTTON1DOWN, WM_BUTTON1UP, WM_BUTTON1CLICK,
                   WM_BUTTON1MOTIONSTART, WM_BUTTON1MOTIONEND, 0, -7},
        CoarseCase{"Button1Right", Qt::LeftButton, WM_BUTTON1DOWN, WM_BUTTON1UP, WM_BUTTON1CLICK,
                   WM_BUTTON1MOTIONSTART, WM_BUTTON1MOTIONEND, 7, 0},
        CoarseCase{"Button2Up", Qt::RightButton, WM_BUTTON2DOWN, WM_BUTTON2UP, WM_BUTTON2CLICK,
                   WM_BUTTON2MOTIONSTART, WM_BUTTON2MOTIONEND, 0, 8},
        CoarseCase{"Button2Left", Qt::RightButton, WM_BUTTON2DOWN, WM_BUTTON2UP, WM_BUTTON2CLICK,
                   WM_BUTTON2MOTIONSTART, WM_BUTTON2MOTIONEND, -9, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseTest, CaptureRoutesEverythingToTheCapturingWindowInItsCoordinates) {
  ASSERT_TRUE(WinSetCapture(HWND_DESKTOP, clientB));
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), clientB);
  // Input arrives at A's widget (it took the press); B hears it, with the
  // position relative to B: B stands right of and below A, so x and y are
  // negative here.
  QPoint p = at(clientA, 10, 10);
  QPoint inB = widgetOf(clientB)->mapFromGlobal(p);
  int bx = inB.x(), by = widgetOf(clientB)->height() - 1 - inB.y();
  ASSERT_LT(bx, 0);
  send(clientA, QEvent::MouseButtonPress, p, Qt::MiddleButton, Qt::MiddleButton);
  send(clientA, QEvent::MouseButtonRelease, p, Qt::MiddleButton, Qt::NoButton);
  const std::vector<SpyRecord> expected = {
      {clientB, WM_BUTTON3DOWN, true, packPoint(bx, by), 0},
      {clientB, WM_BUTTON3UP, true, packPoint(bx, by), 0},
      {clientB, WM_BUTTON3CLICK, true, packPoint(bx, by), 0},
  };
  EXPECT_EQ(drain(), expected);
  ASSERT_TRUE(WinSetCapture(HWND_DESKTOP, NULLHANDLE));
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE);
  send(clientA, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(drain(), (std::vector<SpyRecord>{{clientA, WM_MOUSEMOVE, true, packPoint(10, 10), 0}}));
}

TEST_F(MouseTest, DragReleasedOverAnotherTopLevelWindowReachesTheCapturingWindow) {
  // A button-2 drag that A captures and that ends over B: Qt hands the
  // release to A's widget; A gets it in its own coordinates, beyond its width.
  const int t = pmMotionThreshold();
  spy().reaction = [&](HWND hwnd, ULONG msg, MPARAM, MPARAM, MRESULT*) {
    if (msg == WM_BUTTON2MOTIONSTART) WinSetCapture(HWND_DESKTOP, hwnd);
    if (msg == WM_BUTTON2MOTIONEND) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
    return false;
  };
  QPoint start = at(clientA, 20, 20);
  QPoint overB = at(clientB, 15, 25);
  QPoint inA = widgetOf(clientA)->mapFromGlobal(overB);
  int ax = inA.x(), ay = widgetOf(clientA)->height() - 1 - inA.y();
  ASSERT_GT(ax, widgetOf(clientA)->width());
  send(clientA, QEvent::MouseButtonPress, start, Qt::RightButton, Qt::RightButton);
  send(clientA, QEvent::MouseMove, at(clientA, 20 + t, 20), Qt::NoButton, Qt::RightButton);
  PmProcessPending();  // the motion start takes the capture
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), clientA);
  send(clientA, QEvent::MouseMove, overB, Qt::NoButton, Qt::RightButton);
  send(clientA, QEvent::MouseButtonRelease, overB, Qt::RightButton, Qt::NoButton);
  auto log = drain();
  const std::vector<SpyRecord> expected = {
      {clientA, WM_BUTTON2DOWN, true, packPoint(20, 20), 0},
      {clientA, WM_BUTTON2MOTIONSTART, true, packPoint(20, 20), 0},
      {clientA, WM_MOUSEMOVE, true, packPoint(20 + t, 20), 0},
      {clientA, WM_MOUSEMOVE, true, packPoint(ax, ay), 0},
      {clientA, WM_BUTTON2UP, true, packPoint(ax, ay), 0},
      {clientA, WM_BUTTON2MOTIONEND, true, packPoint(ax, ay), 0},
  };
  EXPECT_EQ(log, expected);
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE);
  // The point maps onto B as the program maps it: back to (15, 25).
  POINTL pt{ax, ay};
  ASSERT_TRUE(WinMapWindowPoints(clientA, clientB, &pt, 1));
  EXPECT_EQ(pt.x, 15);
  EXPECT_EQ(pt.y, 25);
}

TEST_F(MouseTest, PointerPositionIsInDesktopCoordinates) {
  ASSERT_TRUE(WinSetPointerPos(HWND_DESKTOP, 123, 45));
  POINTL p{};
  ASSERT_TRUE(WinQueryPointerPos(HWND_DESKTOP, &p));
  EXPECT_EQ(p.x, 123);
  EXPECT_EQ(p.y, 45);
  // Desktop y counts up from the bottom row of the primary screen.
  EXPECT_EQ(QCursor::pos().y(), pmDesktopHeight() - 1 - 45);
}

TEST_F(MouseTest, DragWindowIsATopLevelThatTakesNoInputAndStaysOnTop) {
  HWND drag = WinCreateWindow(HWND_DESKTOP, "spyWindow", nullptr, WS_VISIBLE, 200, 150, 26, 26, clientA, HWND_TOP,
                              1002, nullptr, nullptr);
  ASSERT_NE(drag, NULLHANDLE);
  QWidget* w = widgetOf(drag);
  EXPECT_TRUE(w->isWindow());
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
  SWP swp{};
  ASSERT_TRUE(WinQueryWindowPos(drag, &swp));
  EXPECT_EQ(swp.x, 200);
  EXPECT_EQ(swp.y, 150);
  EXPECT_EQ(swp.cx, 26);
  EXPECT_EQ(swp.cy, 26);
  ASSERT_TRUE(WinSetWindowPos(drag, NULLHANDLE, 210, 140, 0, 0, SWP_MOVE));
  ASSERT_TRUE(WinQueryWindowPos(drag, &swp));
  EXPECT_EQ(swp.x, 210);
  EXPECT_EQ(swp.y, 140);
  EXPECT_EQ(swp.cx, 26);
  EXPECT_EQ(WinQueryWindow(drag, QW_OWNER), clientA);
  EXPECT_TRUE(WinDestroyWindow(drag));
}

// The wheel: one WM_VSCROLL a notch of 120 eighths of a degree to the
// window under the pointer, the parts of a notch (a touchpad) added up.
TEST_F(MouseTest, WheelNotchesBecomeLineUpAndLineDown) {
  spy().watched = {WM_VSCROLL};
  const auto wheel = [&](int delta) {
    QWidget* w = widgetOf(clientA);
    const QPoint global = at(clientA, 10, 10);
    QWheelEvent e(QPointF(w->mapFromGlobal(global)), QPointF(global), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
  };
  wheel(120);   // one notch away from the user
  wheel(-240);  // two towards
  wheel(60);    // half a notch: nothing yet
  EXPECT_EQ(drain(), (std::vector<SpyRecord>{{clientA, WM_VSCROLL, false, 0, SB_LINEUP << 16},
                                             {clientA, WM_VSCROLL, false, 0, SB_LINEDOWN << 16},
                                             {clientA, WM_VSCROLL, false, 0, SB_LINEDOWN << 16}}));
  wheel(60);    // the other half
  EXPECT_EQ(drain(), (std::vector<SpyRecord>{{clientA, WM_VSCROLL, false, 0, SB_LINEUP << 16}}));
}

}  // namespace
