// The desktop coordinate system (origin at the lower-left of the primary
// screen, y up), frame placement with measured decoration, and mapping
// points between windows.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/window/pm_internal.h"
#include "platform/testing/pm_testing.h"
#include "tests/platform/window/layer_fixture.h"

namespace {

struct PointCase {
  const char* name;
  LONG x, y;  // desktop
  int gx;     // Qt global x
  int rowsFromTop;  // Qt global y, counted from the screen's top row
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

// A desktop point's y counts rows up from the bottom row of the screen.
const PointCase kPoints[] = {
    {"LowerLeftCorner", 0, 0, 0, -1},   // -1: the bottom row (height - 1)
    {"TopRow", 5, -2, 5, 0},            // -2: the top row (height - 1 up)
    {"Middle", 100, 200, 100, -201},    // 200 rows above the bottom row
    {"LeftOfTheScreen", -30, 10, -30, -11},
};

class CoordinateTest : public LayerTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(CoordinateTest, DesktopAndGlobalPointsConvertBothWays) {
  const PointCase& c = GetParam();
  const int h = pmDesktopHeight();
  LONG y = c.y == -2 ? h - 1 : c.y;
  int gy = c.rowsFromTop < 0 ? h + c.rowsFromTop : c.rowsFromTop;
  QPoint g = pmDesktopToGlobal(c.x, y);
  EXPECT_EQ(g, QPoint(c.gx, gy));
  POINTL back = pmGlobalToDesktop(g);
  EXPECT_EQ(back.x, c.x);
  EXPECT_EQ(back.y, y);
}

INSTANTIATE_TEST_SUITE_P(Points, CoordinateTest, ::testing::ValuesIn(kPoints),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayerTest, FramePositionAndSizeAreTheWholeFrame) {
  HWND client = NULLHANDLE;
  HWND frame = openFrame(100, 50, 300, 200, &client);
  SWP swp{};
  ASSERT_TRUE(WinQueryWindowPos(frame, &swp));
  EXPECT_EQ(swp.x, 100);
  EXPECT_EQ(swp.y, 50);
  EXPECT_EQ(swp.cx, 300);
  EXPECT_EQ(swp.cy, 200);
  EXPECT_EQ(swp.fl & (SWP_MINIMIZE | SWP_MAXIMIZE), 0u);
  // The client is what the frame leaves: decoration (as Qt measures it)
  // and the menu bar come off.
  QWidget* fw = pmWindow(frame)->widget;
  QRect outer = fw->frameGeometry();
  RECTL rc{};
  ASSERT_TRUE(WinQueryWindowRect(client, &rc));
  int menuHeight = pmWindow(WinWindowFromID(frame, FID_MENU))->widget->height();
  EXPECT_EQ(rc.xRight, 300 - (outer.width() - fw->width()));
  EXPECT_EQ(rc.yTop, 200 - (outer.height() - fw->height()) - menuHeight);
  // Resizing by what is missing gives the client the wanted size.
  LONG extraW = 300 - rc.xRight, extraH = 200 - rc.yTop;
  ASSERT_TRUE(WinSetWindowPos(frame, HWND_TOP, 100, 50, 442 + extraW, 442 + extraH, SWP_SIZE | SWP_MOVE));
  ASSERT_TRUE(WinQueryWindowRect(client, &rc));
  EXPECT_EQ(rc.xRight, 442);
  EXPECT_EQ(rc.yTop, 442);
  ASSERT_TRUE(WinQueryWindowPos(frame, &swp));
  EXPECT_EQ(swp.x, 100);
  EXPECT_EQ(swp.y, 50);
  // The client's lower-left pixel, seen from the desktop, lies inside the
  // frame above its bottom border.
  POINTL origin{0, 0};
  ASSERT_TRUE(WinMapWindowPoints(client, HWND_DESKTOP, &origin, 1));
  EXPECT_EQ(origin.x, 100 + (fw->geometry().left() - outer.left()));
  EXPECT_EQ(origin.y, 50 + (outer.bottom() - fw->geometry().bottom()));
}

struct FrameRectCase {
  const char* name;
  LONG clientWidth, clientHeight;
  bool shownBefore;  // the frame was shown (and measured) before the calculation
};

void PrintTo(const FrameRectCase& c, std::ostream* os) { *os << c.name; }

class FrameRectTest : public LayerTest, public ::testing::WithParamInterface<FrameRectCase> {};

QSize decorationOf(HWND frame) {
  const QWidget* widget = pmWindow(frame)->widget;
  return widget->frameGeometry().size() - widget->geometry().size();
}

// The frame rectangle calculated around a client rectangle is the size that
// gives the client exactly that size, once the display server has added
// what it adds on showing (here the offscreen platform's border); the client
// rectangle calculated inside it is the client's again.
TEST_P(FrameRectTest, FrameAroundAClientGivesTheClientItsSize) {
  const FrameRectCase& c = GetParam();
  ULONG fcf = FCF_TITLEBAR | FCF_MENU;
  HWND client = NULLHANDLE;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &fcf, "spyWindow", "test", 0, NULLHANDLE, kTestMenu, &client);
  ASSERT_NE(frame, NULLHANDLE);
  frames.push_back(frame);
  if (c.shownBefore) {
    ASSERT_TRUE(WinSetWindowPos(frame, HWND_TOP, 10, 10, 500, 300, SWP_SIZE | SWP_MOVE | SWP_SHOW));
    PmProcessPending();
  }
  const QSize decorationKnown = decorationOf(frame);
  RECTL outer = {0, 0, c.clientWidth, c.clientHeight};
  ASSERT_TRUE(WinCalcFrameRect(frame, &outer, FALSE));
  const LONG cx = outer.xRight - outer.xLeft;
  const LONG cy = outer.yTop - outer.yBottom;
  ASSERT_TRUE(WinSetWindowPos(frame, HWND_TOP, 30, 30, cx, cy, SWP_SIZE | SWP_MOVE | SWP_SHOW));
  PmProcessPending();
  const QSize added = decorationOf(frame) - decorationKnown;
  RECTL rc{};
  ASSERT_TRUE(WinQueryWindowRect(client, &rc));
  EXPECT_EQ(rc.xRight - rc.xLeft, c.clientWidth - added.width());
  EXPECT_EQ(rc.yTop - rc.yBottom, c.clientHeight - added.height());
  EXPECT_GE(cy - c.clientHeight, pmWindow(WinWindowFromID(frame, FID_MENU))->widget->height());

  // Measured now, the frame holds the client exactly.
  RECTL inner = {0, 0, cx, cy};
  ASSERT_TRUE(WinCalcFrameRect(frame, &inner, TRUE));
  EXPECT_EQ(inner.xRight - inner.xLeft, rc.xRight - rc.xLeft);
  EXPECT_EQ(inner.yTop - inner.yBottom, rc.yTop - rc.yBottom);
}

const FrameRectCase kFrameRects[] = {
    {"BeforeShowing", 442, 442, false},
    {"OnceShown", 300, 200, true},
    // Narrower than the menu bar's items (the rest go behind its extension).
    {"NarrowerThanTheMenuBar", 30, 100, false},
};

INSTANTIATE_TEST_SUITE_P(Clients, FrameRectTest, ::testing::ValuesIn(kFrameRects),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayerTest, FrameRectNeedsAFrameAndARectangle) {
  HWND client = NULLHANDLE;
  HWND frame = openFrame(20, 20, 200, 200, &client);
  RECTL r = {0, 0, 100, 100};
  EXPECT_FALSE(WinCalcFrameRect(client, &r, FALSE));
  EXPECT_FALSE(WinCalcFrameRect(frame, nullptr, FALSE));
  EXPECT_FALSE(WinCalcFrameRect(NULLHANDLE, &r, TRUE));
  EXPECT_EQ(r.xRight, 100);
  EXPECT_EQ(r.yTop, 100);
}

struct ClampCase {
  const char* name;
  LONG x, y;
  // Expected position: a number, or kRight / kTop for the screen's size
  // less the frame's.
  LONG wantX, wantY;
};
constexpr LONG kRight = -1000000, kTop = -1000001;

void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class FramePlacementTest : public LayerTest, public ::testing::WithParamInterface<ClampCase> {};

// A 300x200 frame moved anywhere in 32 bits ends wholly on the screen.
TEST_P(FramePlacementTest, PositionIsClampedOntoTheScreen) {
  const ClampCase& c = GetParam();
  HWND client = NULLHANDLE;
  HWND frame = openFrame(100, 50, 300, 200, &client);
  ASSERT_TRUE(WinSetWindowPos(frame, HWND_TOP, c.x, c.y, 0, 0, SWP_MOVE));
  SWP swp{};
  ASSERT_TRUE(WinQueryWindowPos(frame, &swp));
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  EXPECT_EQ(swp.x, c.wantX == kRight ? screen.width() - swp.cx : c.wantX);
  EXPECT_EQ(swp.y, c.wantY == kTop ? screen.height() - swp.cy : c.wantY);
}

INSTANTIATE_TEST_SUITE_P(Positions, FramePlacementTest,
                         ::testing::ValuesIn(std::vector<ClampCase>{
                             {"Inside", 100, 50, 100, 50},
                             {"LargestInt", 2147483647, 2147483647, kRight, kTop},
                             {"SmallestInt", -2147483647 - 1, -2147483647 - 1, 0, 0},
                             {"JustPastTheRightEdge", 100000, 10, kRight, 10},
                             {"NegativeIsZero", -5, -7, 0, 0},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayerTest, ClientSizeChangesSendWmSizeWithOldAndNewSizes) {
  HWND client = NULLHANDLE;
  HWND frame = openFrame(10, 10, 300, 200, &client, FCF_MINBUTTON);
  RECTL rc{};
  WinQueryWindowRect(client, &rc);
  const ULONG before = static_cast<ULONG>(rc.xRight) | (static_cast<ULONG>(rc.yTop) << 16);
  spy().watched = {WM_SIZE};
  ASSERT_TRUE(WinSetWindowPos(frame, HWND_TOP, 0, 0, 320, 200, SWP_SIZE));
  const ULONG wider = static_cast<ULONG>(rc.xRight + 20) | (static_cast<ULONG>(rc.yTop) << 16);
  ASSERT_TRUE(WinSetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_MINIMIZE));
  PmProcessPending();
  SWP swp{};
  WinQueryWindowPos(frame, &swp);
  EXPECT_TRUE(swp.fl & SWP_MINIMIZE);
  ASSERT_TRUE(WinSetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_RESTORE));
  PmProcessPending();
  const std::vector<SpyRecord> expected = {
      {client, WM_SIZE, false, before, wider},
      {client, WM_SIZE, false, wider, 0},  // minimised: new size 0 by 0
      {client, WM_SIZE, false, 0, wider},  // restored: old size 0 by 0
  };
  EXPECT_EQ(spy().log, expected);
}

TEST_F(LayerTest, NewSizeForAMaximisedFrameMakesItNormalFirst) {
  HWND client = NULLHANDLE;
  HWND frame = openFrame(10, 10, 300, 200, &client, FCF_MAXBUTTON | FCF_SIZEBORDER);
  ASSERT_TRUE(WinSetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_MAXIMIZE));
  PmProcessPending();
  SWP swp{};
  ASSERT_TRUE(WinQueryWindowPos(frame, &swp));
  EXPECT_TRUE(swp.fl & SWP_MAXIMIZE);
  ASSERT_TRUE(WinSetWindowPos(frame, HWND_TOP, 20, 30, 320, 210, SWP_SIZE | SWP_MOVE));
  PmProcessPending();
  ASSERT_TRUE(WinQueryWindowPos(frame, &swp));
  EXPECT_FALSE(swp.fl & SWP_MAXIMIZE);
  EXPECT_EQ(swp.cx, 320);
  EXPECT_EQ(swp.cy, 210);
  EXPECT_EQ(swp.x, 20);
  EXPECT_EQ(swp.y, 30);
}

// A fixed-size frame that the display server resizes from outside (a
// window manager, xdotool windowsize) is sized back; the client hears the
// change and the way back.
TEST_F(LayerTest, FixedFrameResizedFromOutsideIsSizedBack) {
  HWND client = NULLHANDLE;
  HWND frame = openFrame(10, 10, 300, 200, &client, FCF_DLGBORDER);
  QWidget* widget = pmWindow(frame)->widget;
  const QSize fixed = widget->size();
  ASSERT_EQ(widget->minimumSize(), widget->maximumSize());
  RECTL before{};
  ASSERT_TRUE(WinQueryWindowRect(client, &before));
  spy().watched = {WM_SIZE};
  spy().log.clear();
  ASSERT_NE(widget->windowHandle(), nullptr);
  widget->windowHandle()->resize(fixed + QSize(120, 90));  // as the server reports it
  for (int i = 0; i < 5; ++i) {
    QGuiApplication::processEvents();
    PmProcessPending();
  }
  EXPECT_EQ(widget->size(), fixed);
  SWP swp{};
  ASSERT_TRUE(WinQueryWindowPos(frame, &swp));
  EXPECT_EQ(swp.cx, 300);
  EXPECT_EQ(swp.cy, 200);
  RECTL after{};
  ASSERT_TRUE(WinQueryWindowRect(client, &after));
  EXPECT_EQ(after.xRight, before.xRight);
  EXPECT_EQ(after.yTop, before.yTop);
  const auto sizes = recordsOf(client);
  ASSERT_GE(sizes.size(), 2u);
  EXPECT_EQ(sizes.back().mp2, packPoint(before.xRight, before.yTop));
}

TEST_F(LayerTest, PointsMapBetweenWindowsAndMayTurnNegative) {
  HWND left = NULLHANDLE, right = NULLHANDLE;
  openFrame(0, 100, 300, 250, &left);
  openFrame(350, 100, 300, 250, &right);
  POINTL p{10, 20};
  ASSERT_TRUE(WinMapWindowPoints(left, right, &p, 1));
  POINTL lo{0, 0}, ro{0, 0};
  WinMapWindowPoints(left, HWND_DESKTOP, &lo, 1);
  WinMapWindowPoints(right, HWND_DESKTOP, &ro, 1);
  EXPECT_EQ(p.x, 10 + lo.x - ro.x);
  EXPECT_LT(p.x, 0);
  EXPECT_EQ(p.y, 20 + lo.y - ro.y);
  POINTL d{ro.x + 3, ro.y + 4};
  ASSERT_TRUE(WinMapWindowPoints(HWND_DESKTOP, right, &d, 1));
  EXPECT_EQ(d.x, 3);
  EXPECT_EQ(d.y, 4);
}

TEST_F(LayerTest, MaxPositionIsTheAvailableScreenArea) {
  HWND client = NULLHANDLE;
  HWND frame = openFrame(0, 0, 200, 200, &client);
  SWP swp{};
  ASSERT_TRUE(WinGetMaxPosition(frame, &swp));
  QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(swp.cx, avail.width());
  EXPECT_EQ(swp.cy, avail.height());
  EXPECT_EQ(swp.y, pmDesktopHeight() - avail.top() - avail.height());
}

TEST_F(LayerTest, ActivationIsToldToTheClient) {
  HWND a = NULLHANDLE, b = NULLHANDLE;
  HWND fa = openFrame(0, 0, 200, 200, &a);
  HWND fb = openFrame(300, 0, 200, 200, &b);
  spy().watched = {WM_ACTIVATE};
  ASSERT_TRUE(WinSetActiveWindow(HWND_DESKTOP, a));
  PmProcessPending();
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), fa);
  ASSERT_TRUE(WinSetActiveWindow(HWND_DESKTOP, fb));
  PmProcessPending();
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), fb);
  // Each client hears its own frame's changes, in order; fb was active
  // since it was opened last.
  EXPECT_EQ(recordsOf(a), (std::vector<SpyRecord>{{a, WM_ACTIVATE, false, TRUE, static_cast<ULONG>(fa)},
                                                  {a, WM_ACTIVATE, false, FALSE, static_cast<ULONG>(fa)}}));
  EXPECT_EQ(recordsOf(b), (std::vector<SpyRecord>{{b, WM_ACTIVATE, false, FALSE, static_cast<ULONG>(fb)},
                                                  {b, WM_ACTIVATE, false, TRUE, static_cast<ULONG>(fb)}}));
}

}  // namespace
