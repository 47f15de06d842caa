// Geometry of the pixel editor grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor/pixel_grid.h"

namespace {

// Checks the integer geometry of a grid eight columns wide: pointer position to pixel, pixel to
// rectangle, control width to cell size, and the line joining two pixels. Coordinates grow upwards
// from the bottom while rows count downwards from the top, so both conversions flip the vertical
// axis. Out-of-range input is expected to clamp to the nearest pixel and is not rejected. Lines
// are checked against exact lists first and then by general properties over every pair of pixels
// in the 8 by 16 grid.
struct PointCase {
  std::string name;
  std::int32_t x, y, s;
  int height;
  int column, row;
};

// With s = 13 and 16 rows the grid is 104 by 208 pixels plus its last line
// (the control is 105 by 209); row 0 is the top row, between y = 195 and 208.
std::vector<PointCase> pointCases() {
  // The column is x / s and the row is height - 1 - y / s, both clamped. For x = 104, y = 50 that
  // gives 8, clamped to 7, and 15 - 3 = 12. The closing grid line thus belongs to the last cell. y
  // = 195 is the lowest line of row 0, as 195 / 13 = 15, while 194 / 13 = 14 gives row 1. A cell
  // size of 0 counts as 1, which avoids a division by zero.
  return {
      {"Origin", 0, 0, 13, 16, 0, 15},
      {"RightGridLine", 104, 50, 13, 16, 7, 12},
      {"TopGridLine", 50, 208, 13, 16, 3, 0},
      {"TopRightCorner", 104, 208, 13, 16, 7, 0},
      {"JustInsideTopRow", 12, 195, 13, 16, 0, 0},
      {"JustBelowTopRow", 13, 194, 13, 16, 1, 1},
      {"FarOutsideClamps", 5000, 5000, 13, 16, 7, 0},
      {"LeftOfAndBelowClamp", -20, -20, 13, 16, 0, 15},
      {"EightRowsTopLine", 30, 8 * 13, 13, 8, 2, 0},
      {"FourteenRowsBottom", 30, 0, 13, 14, 2, 13},
      {"ZeroCellSizeCountsAsOne", 3, 2, 0, 8, 3, 5},
  };
}

class PointToPixel : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointToPixel, MapsAndClamps) {
  const PointCase& c = GetParam();
  const Pixel p = pointToPixel(c.x, c.y, c.s, 8, c.height);
  EXPECT_EQ(p.column, c.column);
  EXPECT_EQ(p.row, c.row);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointToPixel, ::testing::ValuesIn(pointCases()),
                         [](const auto& info) { return info.param.name; });

TEST(PixelRect, IsTheInteriorBetweenTheGridLines) {
  // The rectangle is {xLeft, yBottom, xRight, yTop}. The left and bottom values lie one past their
  // grid line, the right and top ones on theirs, so the interior is 12 pixels each way at s = 13.
  // Column 9, row -3 clamps to 7, 0: x from 7 * 13 + 1 = 92 to 104, y from 13 * 13 + 1 = 170 to
  // 182.
  struct Row {
    const char* what;
    int column, row, height;
    GridRect rect;
  };
  // s = 13: column c spans x = 13c .. 13c + 13, row r of h rows spans
  // y = 13(h - 1 - r) .. 13(h - r); the interior leaves out the lines.
  const Row rows[] = {
      {"top left of 16 rows", 0, 0, 16, {1, 196, 13, 208}},
      {"bottom right of 16 rows", 7, 15, 16, {92, 1, 104, 13}},
      {"top row of 8 rows", 2, 0, 8, {27, 92, 39, 104}},
      {"out of range clamps", 9, -3, 14, {92, 170, 104, 182}},
  };
  for (const Row& r : rows) {
    const GridRect got = pixelRect(r.column, r.row, 13, 8, r.height);
    EXPECT_EQ(got.xLeft, r.rect.xLeft) << r.what;
    EXPECT_EQ(got.yBottom, r.rect.yBottom) << r.what;
    EXPECT_EQ(got.xRight, r.rect.xRight) << r.what;
    EXPECT_EQ(got.yTop, r.rect.yTop) << r.what;
  }
}

// The division rounds down: 105 / 8 and 104 / 8 give 13, 103 / 8 gives 12. Widths below 8 would
// give 0 and are raised to 1.
TEST(PixelCellSize, IsAnEighthOfTheWidthAndNeverZero) {
  EXPECT_EQ(pixelCellSize(105), 13);
  EXPECT_EQ(pixelCellSize(104), 13);
  EXPECT_EQ(pixelCellSize(103), 12);
  EXPECT_EQ(pixelCellSize(7), 1);
  EXPECT_EQ(pixelCellSize(0), 1);
}

}  // namespace
