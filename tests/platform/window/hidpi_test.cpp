// Drawing at a device pixel ratio of 2 (QT_SCALE_FACTOR=2): the backing
// image holds device pixels, shapes cover whole blocks of them and text is
// rasterised at the device's resolution instead of being doubled.
#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <cstdlib>

#include "platform/window/pm_internal.h"
#include "platform/testing/pm_testing.h"
#include "tests/platform/window/layer_fixture.h"

namespace {

class HiDpiTest : public LayerTest {
 protected:
  void SetUp() override {
    // The scale is read when the application starts: each ctest case runs
    // in a process of its own, so the application does not exist yet.
    if (!QCoreApplication::instance()) setenv("QT_SCALE_FACTOR", "2", 1);
    LayerTest::SetUp();
    frame = openFrame(20, 20, 300, 200, &client);
    if (pmWindow(client)->widget->devicePixelRatioF() != 2.0) {
      GTEST_SKIP() << "needs a process of its own (run through ctest)";
    }
  }
  HWND frame = NULLHANDLE, client = NULLHANDLE;
};

// A 2x2 block of device pixels that is not of one colour.
bool mixedBlock(const QImage& image, int x, int y) {
  const QRgb a = image.pixel(x, y);
  return image.pixel(x + 1, y) != a || image.pixel(x, y + 1) != a || image.pixel(x + 1, y + 1) != a;
}

TEST_F(HiDpiTest, TextIsDrawnAtTheDeviceResolution) {
  RECTL r{};
  ASSERT_TRUE(WinQueryWindowRect(client, &r));
  const QImage& backing = pmWindow(client)->backing;
  ASSERT_EQ(backing.width(), 2 * r.xRight);
  ASSERT_EQ(backing.height(), 2 * r.yTop);

  HPS hps = WinGetPS(client);
  RECTL all{0, 0, r.xRight, r.yTop};
  WinFillRect(hps, &all, CLR_WHITE);
  RECTL box{10, 10, 13, 12};  // 3 by 2 logical pixels
  WinFillRect(hps, &box, CLR_RED);
  GpiSetColor(hps, CLR_BLACK);
  const POINTL at{40, 40};
  GpiCharStringAt(hps, &at, 10, "0123456789");
  WinReleasePS(hps);

  // The rectangle covers exactly its 6 by 4 device pixels; the logical
  // view of the surface still reads it at its logical place.
  const int top = backing.height() - 2 * 12;
  for (int y = top - 1; y <= top + 4; ++y) {
    for (int x = 19; x <= 26; ++x) {
      const bool inside = x >= 20 && x < 26 && y >= top && y < top + 4;
      EXPECT_EQ(backing.pixel(x, y) & 0xFFFFFFu, inside ? 0xFF0000u : 0xFFFFFFu) << x << "," << y;
    }
  }
  EXPECT_EQ(PmBackingPixel(client, 10, 10), 0xFF0000u);
  EXPECT_EQ(PmBackingPixel(client, 13, 10), 0xFFFFFFu);

  // The digits have ink, and edges that fall between the device pixels of
  // one logical pixel: drawn at 1x and doubled, every aligned 2x2 block
  // would be of one colour.
  int ink = 0, mixed = 0;
  const int textTop = backing.height() - 2 * 60, textBottom = backing.height() - 2 * 30;
  for (int y = textTop; y < textBottom; y += 2) {
    for (int x = 80; x < 80 + 2 * 80; x += 2) {
      ink += (backing.pixel(x, y) & 0xFFFFFFu) == 0;
      mixed += mixedBlock(backing, x, y);
    }
  }
  EXPECT_GT(ink, 20);
  EXPECT_GT(mixed, 10);
}

TEST_F(HiDpiTest, ImageAtDevicePixelsTakesOneDevicePixelPerBit) {
  RECTL r{};
  ASSERT_TRUE(WinQueryWindowRect(client, &r));
  EXPECT_EQ(WinQueryDeviceScale(frame), 2);
  const QImage& backing = pmWindow(client)->backing;
  HPS hps = WinGetPS(client);
  RECTL all{0, 0, r.xRight, r.yTop};
  WinFillRect(hps, &all, CLR_WHITE);
  GpiSetColor(hps, CLR_BLACK);
  GpiSetBackColor(hps, CLR_PALEGRAY);
  GpiSetBackMix(hps, BM_OVERPAINT);
  // 12 x 3 bits: a checkerboard row, a full row, a row of one bit.
  const BYTE bits[] = {0xAA, 0xA0, 0xFF, 0xF0, 0x80, 0x00};
  const SIZEL size{12, 3};
  const POINTL at{50, 100};  // the top row's logical y
  GpiSetCurrentPosition(hps, &at);
  ASSERT_EQ(GpiImageDevicePixels(hps, IMAGE_ONE_BIT, &size, sizeof bits, bits), 1);
  WinReleasePS(hps);
  // Device row of logical row y = 100: backing.height() - 2 * 101.
  const int top = backing.height() - 2 * 101;
  for (int row = 0; row < 3; ++row) {
    for (int x = 0; x < 12; ++x) {
      const bool set = bits[row * 2 + x / 8] & (0x80 >> (x % 8));
      EXPECT_EQ(backing.pixel(100 + x, top + row) & 0xFFFFFFu, set ? 0x000000u : 0xCCCCCCu)
          << row << "," << x;
    }
  }
  // Six logical pixels wide and two high (rounded up): nothing beyond.
  EXPECT_EQ(backing.pixel(112, top) & 0xFFFFFFu, 0xFFFFFFu);
  // Only the image's three rows are drawn; the fourth device row of its
  // second logical row stays as it was.
  EXPECT_EQ(backing.pixel(100, top + 3) & 0xFFFFFFu, 0xFFFFFFu);
}

TEST_F(HiDpiTest, ColourImageAtDevicePixelsAndAtWindowPixels) {
  RECTL r{};
  ASSERT_TRUE(WinQueryWindowRect(client, &r));
  const QImage& backing = pmWindow(client)->backing;
  HPS hps = WinGetPS(client);
  RECTL all{0, 0, r.xRight, r.yTop};
  WinFillRect(hps, &all, CLR_WHITE);
  const std::uint32_t colours[] = {0xFF0000, 0x0000FF, 0x00FF00, 0x000000};  // 2 x 2
  const SIZEL size{2, 2};
  const POINTL at{50, 100};
  GpiSetCurrentPosition(hps, &at);
  ASSERT_EQ(GpiImageDevicePixels(hps, IMAGE_RGB, &size, sizeof colours,
                                 reinterpret_cast<const BYTE*>(colours)), 1);
  const POINTL beside{60, 100};
  GpiSetCurrentPosition(hps, &beside);
  ASSERT_EQ(GpiImage(hps, IMAGE_RGB, &size, sizeof colours, reinterpret_cast<const BYTE*>(colours)), 1);
  WinReleasePS(hps);
  const int top = backing.height() - 2 * 101;
  // One device pixel each.
  EXPECT_EQ(backing.pixel(100, top) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_EQ(backing.pixel(101, top) & 0xFFFFFFu, 0x0000FFu);
  EXPECT_EQ(backing.pixel(100, top + 1) & 0xFFFFFFu, 0x00FF00u);
  EXPECT_EQ(backing.pixel(101, top + 1) & 0xFFFFFFu, 0x000000u);
  EXPECT_EQ(backing.pixel(102, top) & 0xFFFFFFu, 0xFFFFFFu);
  // A block of 2 x 2 device pixels each.
  for (int d = 0; d < 2; ++d) {
    EXPECT_EQ(backing.pixel(120 + d, top + d) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(backing.pixel(122 + d, top + d) & 0xFFFFFFu, 0x0000FFu);
    EXPECT_EQ(backing.pixel(122 + d, top + 2 + d) & 0xFFFFFFu, 0x000000u);
  }
}

}  // namespace
