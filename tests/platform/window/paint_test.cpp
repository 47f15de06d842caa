// Drawing into the backing image: every primitive checked pixel by pixel
// at window coordinates (y up), and the WM_PAINT cycle.
#include <QEvent>
#include <QObject>
#include <QWidget>

#include "platform/window/pm_internal.h"
#include "platform/testing/pm_testing.h"
#include "tests/platform/window/layer_fixture.h"

namespace {

class PaintTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    frame = openFrame(20, 20, 300, 300, &client);
    ASSERT_NE(client, NULLHANDLE);
    hps = WinGetPS(client);
    ASSERT_NE(hps, NULLHANDLE);
    RECTL all{0, 0, 200, 200};
    WinFillRect(hps, &all, CLR_WHITE);
  }
  void TearDown() override {
    WinReleasePS(hps);
    LayerTest::TearDown();
  }
  ULONG px(LONG x, LONG y) { return PmBackingPixel(client, x, y); }

  HWND frame = NULLHANDLE, client = NULLHANDLE;
  HPS hps = NULLHANDLE;
};

TEST_F(PaintTest, GpiImageDrawsRowsDownFromTheCurrentPosition) {
  // Two rows of 10 pixels (2 bytes each): row 0 = 1000 0000 01.., row 1 = 0100 0000 00..
  const BYTE bits[] = {0x80, 0x40, 0x40, 0x00};
  SIZEL size{10, 2};
  POINTL at{5, 50};  // top-left pixel of the image
  GpiSetColor(hps, CLR_BLACK);
  GpiSetBackColor(hps, CLR_PALEGRAY);
  GpiSetBackMix(hps, BM_OVERPAINT);
  GpiSetCurrentPosition(hps, &at);
  EXPECT_EQ(GpiImage(hps, IMAGE_ONE_BIT, &size, sizeof bits, bits), 1);
  struct Expect {
    LONG x, y;
    ULONG rgb;
  } expected[] = {
      {5, 50, 0x000000},   // bit 7 of row 0: leftmost pixel
      {6, 50, 0xCCCCCC},   // clear bit in the back colour (CLR_PALEGRAY 204,204,204)
      {14, 50, 0x000000},  // bit 6 of the second byte: pixel 9
      {5, 49, 0xCCCCCC},   // row 1 lies one pixel lower (y up)
      {6, 49, 0x000000},
      {15, 50, 0xFFFFFF},  // right of the image: untouched
      {5, 48, 0xFFFFFF},   // below the last row: untouched
      {5, 51, 0xFFFFFF},   // above the top row: untouched
  };
  for (const Expect& e : expected) {
    EXPECT_EQ(px(e.x, e.y), e.rgb) << "at " << e.x << "," << e.y;
  }
}

TEST_F(PaintTest, GpiImageLeavesClearBitsAloneWithLeaveAloneBackMix) {
  RECTL r{0, 0, 20, 20};
  WinFillRect(hps, &r, CLR_RED);
  const BYTE bits[] = {0xA0};  // 1010 0000
  SIZEL size{3, 1};
  POINTL at{2, 10};
  GpiSetColor(hps, CLR_DARKBLUE);
  GpiSetBackMix(hps, BM_LEAVEALONE);
  GpiSetCurrentPosition(hps, &at);
  GpiImage(hps, IMAGE_ONE_BIT, &size, 1, bits);
  EXPECT_EQ(px(2, 10), 0x000080u);
  EXPECT_EQ(px(3, 10), 0xFF0000u);
  EXPECT_EQ(px(4, 10), 0x000080u);
}

TEST_F(PaintTest, ColourImageGivesEachPixelItsOwnColour) {
  RECTL r{0, 0, 20, 60};
  WinFillRect(hps, &r, CLR_WHITE);
  // 3 x 2: red, green, blue over grey, black, yellow; clipped at the
  // clipping rectangle like any drawing, only whole rows of the data.
  const std::uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0x808080, 0x000000, 0xFFFF00};
  const SIZEL size{3, 2};
  const POINTL at{5, 50};
  GpiSetCurrentPosition(hps, &at);
  ASSERT_EQ(GpiImage(hps, IMAGE_RGB, &size, sizeof colours, reinterpret_cast<const BYTE*>(colours)), 1);
  EXPECT_EQ(px(5, 50), 0xFF0000u);
  EXPECT_EQ(px(6, 50), 0x00FF00u);
  EXPECT_EQ(px(7, 50), 0x0000FFu);
  EXPECT_EQ(px(5, 49), 0x808080u);
  EXPECT_EQ(px(7, 49), 0xFFFF00u);
  EXPECT_EQ(px(8, 50), 0xFFFFFFu);
  EXPECT_EQ(px(5, 48), 0xFFFFFFu);
  // Data for one row and a half: the second row is not drawn.
  const POINTL below{5, 30};
  GpiSetCurrentPosition(hps, &below);
  ASSERT_EQ(GpiImage(hps, IMAGE_RGB, &size, 4 * 4, reinterpret_cast<const BYTE*>(colours)), 1);
  EXPECT_EQ(px(7, 30), 0x0000FFu);
  EXPECT_EQ(px(5, 29), 0xFFFFFFu);
}

TEST_F(PaintTest, WinDrawBitmapPutsTheLowerLeftCornerAtThePoint) {
  HBITMAP bmp = GpiLoadBitmap(hps, NULLHANDLE, kTestBitmap, 3, 2);
  ASSERT_NE(bmp, NULLHANDLE);
  POINTL at{30, 40};
  ASSERT_TRUE(WinDrawBitmap(hps, bmp, nullptr, &at, 0, 0, DBM_NORMAL));
  // Bitmap rows (from layer_fixture.cpp): top "rgb", bottom "wkc".
  EXPECT_EQ(px(30, 41), 0xFF0000u);
  EXPECT_EQ(px(31, 41), 0x00FF00u);
  EXPECT_EQ(px(32, 41), 0x0000FFu);
  EXPECT_EQ(px(30, 40), 0xFFFFFFu);
  EXPECT_EQ(px(31, 40), 0x000000u);
  EXPECT_EQ(px(32, 40), 0x00FFFFu);
  EXPECT_TRUE(GpiDeleteBitmap(bmp));
  EXPECT_FALSE(GpiDeleteBitmap(bmp));
  EXPECT_EQ(GpiLoadBitmap(hps, NULLHANDLE, 12345, 26, 26), NULLHANDLE);
}

TEST_F(PaintTest, WinFillRectExcludesRightAndTopEdges) {
  RECTL r{10, 10, 13, 12};
  WinFillRect(hps, &r, CLR_DARKCYAN);
  EXPECT_EQ(px(10, 10), 0x008080u);
  EXPECT_EQ(px(12, 11), 0x008080u);
  EXPECT_EQ(px(13, 10), 0xFFFFFFu);
  EXPECT_EQ(px(10, 12), 0xFFFFFFu);
  EXPECT_EQ(px(9, 10), 0xFFFFFFu);
  EXPECT_EQ(px(10, 9), 0xFFFFFFu);
}

TEST_F(PaintTest, GpiLineDrawsBothEndPoints) {
  GpiSetColor(hps, CLR_CYAN);
  POINTL a{20, 5}, b{20, 9}, c{24, 9};
  GpiMove(hps, &a);
  GpiLine(hps, &b);
  GpiLine(hps, &c);  // continues from the end of the last line
  for (LONG y = 5; y <= 9; ++y) EXPECT_EQ(px(20, y), 0x00FFFFu) << y;
  for (LONG x = 20; x <= 24; ++x) EXPECT_EQ(px(x, 9), 0x00FFFFu) << x;
  EXPECT_EQ(px(20, 4), 0xFFFFFFu);
  EXPECT_EQ(px(25, 9), 0xFFFFFFu);
}

TEST_F(PaintTest, GpiCharStringAtStandsOnTheBaseline) {
  RECTL r{0, 0, 40, 40};
  WinFillRect(hps, &r, CLR_DARKCYAN);
  GpiSetColor(hps, CLR_DARKBLUE);
  GpiSetBackMix(hps, BM_LEAVEALONE);
  POINTL at{8, 8};
  ASSERT_EQ(GpiCharStringAt(hps, &at, 1, "8"), 1);
  // Ink in the text colour only between the baseline and about 10 pixels
  // above it, starting at x = 8; the cell shows through elsewhere.
  int ink = 0, inkBelowBaseline = 0, lowest = 100, highest = -1, leftmost = 100;
  for (LONG y = 0; y < 40; ++y) {
    for (LONG x = 0; x < 40; ++x) {
      ULONG p = px(x, y);
      ASSERT_TRUE(p == 0x000080u || p == 0x008080u) << std::hex << p;
      if (p != 0x000080u) continue;
      ++ink;
      if (y < 8) ++inkBelowBaseline;
      lowest = std::min<int>(lowest, y);
      highest = std::max<int>(highest, y);
      leftmost = std::min<int>(leftmost, x);
    }
  }
  EXPECT_GT(ink, 10);
  EXPECT_EQ(inkBelowBaseline, 0);
  EXPECT_EQ(lowest, 8);
  EXPECT_GE(highest - lowest + 1, 7);
  EXPECT_LE(highest - lowest + 1, 11);
  EXPECT_GE(leftmost, 8);
  EXPECT_LE(leftmost, 10);
}

TEST_F(PaintTest, OverpaintBackMixFillsBehindText) {
  GpiSetColor(hps, CLR_BLACK);
  GpiSetBackColor(hps, CLR_YELLOW);
  GpiSetBackMix(hps, BM_OVERPAINT);
  POINTL at{50, 50};
  GpiCharStringAt(hps, &at, 1, "1");
  int yellow = 0;
  for (LONG y = 48; y < 64; ++y)
    for (LONG x = 50; x < 60; ++x) yellow += px(x, y) == 0xFFFF00u;
  EXPECT_GT(yellow, 20);
}

TEST_F(PaintTest, ColourTableAndRgbValues) {
  struct ColourCase {
    LONG colour;
    ULONG rgb;  // values from the comments of the colour table in pm.h
  } cases[] = {{CLR_PALEGRAY, 0xCCCCCC}, {CLR_DARKBLUE, 0x000080}, {CLR_CYAN, 0x00FFFF},
               {CLR_DARKCYAN, 0x008080}, {CLR_DARKGRAY, 0x808080}, {CLR_BROWN, 0x808000},
               {CLR_BACKGROUND, 0xFFFFFF}, {PMRGB(0, 127, 127), 0x007F7F}};
  LONG x = 0;
  for (const ColourCase& c : cases) {
    RECTL r{x, 100, x + 1, 101};
    WinFillRect(hps, &r, c.colour);
    EXPECT_EQ(px(x, 100), c.rgb) << c.colour;
    ++x;
  }
}

// A window whose WM_PAINT does not begin a paint stays invalid and is asked
// again; once it paints, the update rectangle is the invalid area.
TEST_F(LayerTest, UnansweredPaintIsAskedAgain) {
  int paints = 0;
  RECTL seen{};
  spy().reaction = [&](HWND, ULONG msg, MPARAM, MPARAM, MRESULT*) {
    if (msg != WM_PAINT) return false;
    ++paints;
    return paints == 1;  // the first paint is left unanswered
  };
  HWND client = NULLHANDLE;
  openFrame(20, 20, 200, 200, &client);
  EXPECT_EQ(paints, 2);
  spy().reaction = [&](HWND hwnd, ULONG msg, MPARAM, MPARAM, MRESULT*) {
    if (msg != WM_PAINT) return false;
    ++paints;
    HPS ps = WinBeginPaint(hwnd, NULLHANDLE, &seen);
    WinEndPaint(ps);
    return true;
  };
  RECTL r{10, 20, 30, 40};
  WinInvalidateRect(client, &r, FALSE);
  WinUpdateWindow(client);
  EXPECT_EQ(paints, 3);
  EXPECT_EQ(seen.xLeft, 10);
  EXPECT_EQ(seen.yBottom, 20);
  EXPECT_EQ(seen.xRight, 30);
  EXPECT_EQ(seen.yTop, 40);
  PmProcessPending();
  EXPECT_EQ(paints, 3);  // valid now: no further paint
}

// Counts the paint events Qt delivers to a widget.
class QtPaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// A window's clients paint as soon as the window is exposed, before Qt
// draws it: the client's first picture on the screen is the painted one,
// not a blank one followed by a second.
TEST_F(LayerTest, ClientPaintsBeforeItsWindowIsFirstDrawn) {
  QtPaintCounter counter;
  int qtPaintsBeforeFirstPaint = -1;
  spy().reaction = [&](HWND hwnd, ULONG msg, MPARAM, MPARAM, MRESULT*) {
    if (msg != WM_PAINT) return false;
    if (qtPaintsBeforeFirstPaint < 0) qtPaintsBeforeFirstPaint = counter.paints;
    HPS ps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
    WinEndPaint(ps);
    return true;
  };
  ULONG fcf = FCF_TITLEBAR | FCF_MENU;
  HWND client = NULLHANDLE;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &fcf, "spyWindow", "test", 0, NULLHANDLE, kTestMenu, &client);
  ASSERT_NE(frame, NULLHANDLE);
  frames.push_back(frame);
  pmWindow(client)->widget->installEventFilter(&counter);
  ASSERT_TRUE(WinSetWindowPos(frame, HWND_TOP, 20, 20, 200, 200, SWP_SIZE | SWP_MOVE | SWP_SHOW));
  PmProcessPending();
  EXPECT_EQ(qtPaintsBeforeFirstPaint, 0);
  EXPECT_GE(counter.paints, 1) << "the window was never drawn";
  // Shown again after hiding: painted again before it is drawn.
  qtPaintsBeforeFirstPaint = -1;
  counter.paints = 0;
  ASSERT_TRUE(WinShowWindow(frame, FALSE));
  PmProcessPending();
  ASSERT_TRUE(WinShowWindow(frame, TRUE));
  PmProcessPending();
  EXPECT_EQ(qtPaintsBeforeFirstPaint, 0);
  pmWindow(client)->widget->removeEventFilter(&counter);
}

}  // namespace
