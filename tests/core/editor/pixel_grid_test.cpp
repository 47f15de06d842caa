// Geometry of the pixel editor grid.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/editor/pixel_grid.h"

namespace {

// Checks the arithmetic between window coordinates, where y grows upwards, and glyph pixels, where
// row 0 is at the top. Pointer positions are mapped to pixels and pixels back to the rectangles
// inside their grid lines, with outside values clamped to the edge. The rest covers the cell size
// taken from the control's width and the line of pixels that joins two pointer positions.
struct PointCase {
  std::string name;
  std::int32_t x, y, s;
  int height;
  int column, row;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

// With s = 13 and 16 rows the grid is 104 by 208 pixels plus its last line
// (the control is 105 by 209); row 0 is the top row, between y = 195 and 208.
std::vector<PointCase> pointCases() {
  // Column is x / s and row is height - 1 - y / s, both clamped. For (104, 50) that is 104 / 13 =
  // 8, clamped to 7, and 16 - 1 - 3 = 12. A cell size of 0 counts as 1, so (3, 2) in 8 rows gives
  // column 3, row 5.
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
    // Left and bottom belong to the interior, right and top lie on the next grid line. Column 9,
    // row -3 of 14 clamps to column 7, row 0: x from 7 * 13 + 1 = 92 to 104, y from 13 * 13 + 1 =
    // 170 to 182.
    const GridRect got = pixelRect(r.column, r.row, 13, 8, r.height);
    EXPECT_EQ(got.xLeft, r.rect.xLeft) << r.what;
    EXPECT_EQ(got.yBottom, r.rect.yBottom) << r.what;
    EXPECT_EQ(got.xRight, r.rect.xRight) << r.what;
    EXPECT_EQ(got.yTop, r.rect.yTop) << r.what;
  }
}

TEST(PixelCellSize, IsAnEighthOfTheWidthAndNeverZero) {
  // The division rounds down, so the closing grid line in 105 = 8 * 13 + 1 does no harm; widths
  // below 8 would give 0 and are raised to 1.
  EXPECT_EQ(pixelCellSize(105), 13);
  EXPECT_EQ(pixelCellSize(104), 13);
  EXPECT_EQ(pixelCellSize(103), 12);
  EXPECT_EQ(pixelCellSize(7), 1);
  EXPECT_EQ(pixelCellSize(0), 1);
}

// The line of a stroke between two successive pointer positions.
struct LineCase {
  std::string name;
  Pixel from, to;
  std::vector<std::pair<int, int>> pixels;  // (column, row) in order
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// The longer axis moves one pixel a step and the other is rounded to the nearest: from (6, 1) to
// (0, 3) the exact rows 1.33 and 1.67 become 1 and 2.
std::vector<LineCase> lineCases() {
  return {
      {"SamePixel", {3, 4}, {3, 4}, {{3, 4}}},
      {"Neighbours", {3, 4}, {4, 5}, {{3, 4}, {4, 5}}},
      {"RowRight", {0, 2}, {7, 2},
       {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}},
      {"ColumnUp", {5, 6}, {5, 1}, {{5, 6}, {5, 5}, {5, 4}, {5, 3}, {5, 2}, {5, 1}}},
      {"Diagonal", {7, 0}, {4, 3}, {{7, 0}, {6, 1}, {5, 2}, {4, 3}}},
      {"ShallowLeft", {6, 1}, {0, 3}, {{6, 1}, {5, 1}, {4, 2}, {3, 2}, {2, 2}, {1, 3}, {0, 3}}},
      {"SteepDown", {0, 0}, {2, 7},
       {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 6}, {2, 7}}},
  };
}

class PixelLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(PixelLine, IsTheBresenhamLineBetweenTheEnds) {
  const LineCase& c = GetParam();
  std::vector<std::pair<int, int>> got;
  for (const Pixel p : pixelLine(c.from, c.to)) got.emplace_back(p.column, p.row);
  EXPECT_EQ(got, c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Cases, PixelLine, ::testing::ValuesIn(lineCases()),
                         [](const auto& info) { return info.param.name; });

TEST(PixelLine, JoinsAnyTwoPixelsOfTheLargestGridWithoutAGap) {
  // Goes through every ordered pair of the 128 pixels, so each line is also drawn in reverse.
  for (int a = 0; a < 8 * 16; ++a) {
    for (int b = 0; b < 8 * 16; ++b) {
      const Pixel from{a % 8, a / 8}, to{b % 8, b / 8};
      const std::vector<Pixel> line = pixelLine(from, to);
      // Has to stop the test here, since front() and back() on an empty vector are undefined.
      ASSERT_FALSE(line.empty());
      EXPECT_TRUE(line.front().column == from.column && line.front().row == from.row);
      EXPECT_TRUE(line.back().column == to.column && line.back().row == to.row);
      // A length of the longer distance plus one, with steps of at most one on each axis, leaves
      // room for neither gaps nor detours along that axis.
      const int longer = std::max(std::abs(to.column - from.column), std::abs(to.row - from.row));
      EXPECT_EQ(line.size(), static_cast<std::size_t>(longer + 1)) << a << " to " << b;
      for (std::size_t i = 1; i < line.size(); ++i) {
        EXPECT_LE(std::abs(line[i].column - line[i - 1].column), 1) << a << " to " << b;
        EXPECT_LE(std::abs(line[i].row - line[i - 1].row), 1) << a << " to " << b;
      }
    }
  }
}

}  // namespace
