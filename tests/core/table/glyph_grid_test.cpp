// The table geometry and the choice of cell bitmaps.
#include "core/table/glyph_grid.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>


namespace {

struct PointCase {
  const char* name;
  std::int32_t x, y;
  Cell expected;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

// Rows from the grid's definition: 26-pixel cells, column x / 26 - 1, row
// 15 - y / 26, with -1 and 16 for whatever lies outside 0..15.
const PointCase kPointCases[] = {
    {"CornerLabelTopLeft", 25, 441, {-1, -1}},
    {"FirstGlyphTopLeftPixel", 26, 415, {0, 0}},
    {"LastGlyphBottomRight", 441, 0, {15, 15}},
    {"RightOfTable", kMainClientSide, 0, {16, 15}},
    {"LabelRowBottomEdge", 100, 416, {2, -1}},
    {"AboveTableClampsToLabelRow", 100, 500, {2, -1}},
    {"LabelColumnBottom", 0, 0, {-1, 15}},
    {"FarRight", 100000, 200, {16, 8}},
};

class CellFromPointTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(CellFromPointTest, MapsPointToCell) {
  const PointCase& c = GetParam();
  const Cell cell = cellFromPoint(c.x, c.y);
  EXPECT_EQ(cell.column, c.expected.column);
  EXPECT_EQ(cell.row, c.expected.row);
}

INSTANTIATE_TEST_SUITE_P(Grid, CellFromPointTest, ::testing::ValuesIn(kPointCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RectCase {
  const char* name;
  Cell in;
  Cell clamped;
  GridRect rect;  // left, bottom, right, top
};

void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

// left = (column + 1) * 26, bottom = (15 - row) * 26, right/top + 25.
const RectCase kRectCases[] = {
    {"OutsideClampsToTopRightLabel", {16, -5}, {15, -1}, {416, 416, 441, 441}},
    {"Glyph0x41", {4, 1}, {4, 1}, {130, 364, 155, 389}},
    {"Corner", {-1, -1}, {-1, -1}, {0, 416, 25, 441}},
    {"FarBelowLeft", {-7, 40}, {-1, 15}, {0, 0, 25, 25}},
};

class CellRectTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(CellRectTest, ClampsAndReturnsRectangle) {
  const RectCase& c = GetParam();
  Cell cell = c.in;
  const GridRect r = cellRect(cell);
  EXPECT_EQ(cell.column, c.clamped.column);
  EXPECT_EQ(cell.row, c.clamped.row);
  EXPECT_EQ(r.xLeft, c.rect.xLeft);
  EXPECT_EQ(r.yBottom, c.rect.yBottom);
  EXPECT_EQ(r.xRight, c.rect.xRight);
  EXPECT_EQ(r.yTop, c.rect.yTop);
}

INSTANTIATE_TEST_SUITE_P(Grid, CellRectTest, ::testing::ValuesIn(kRectCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Both corners of every cell's rectangle map back to that cell, so that
// painting cellRect repaints exactly one cell.
TEST(CellGeometry, RectangleCornersMapBackToTheirCell) {
  for (int column = -1; column <= 15; ++column) {
    for (int row = -1; row <= 15; ++row) {
      Cell cell = {column, row};
      const GridRect r = cellRect(cell);
      for (const Cell& back : {cellFromPoint(r.xLeft, r.yBottom), cellFromPoint(r.xRight, r.yTop)}) {
        EXPECT_EQ(back.column, column) << column << "," << row;
        EXPECT_EQ(back.row, row) << column << "," << row;
      }
    }
  }
}

TEST(CellGeometry, NegativePointerPositionsLieOutsideTheTable) {
  // Captured pointer positions left of or below the client.
  Cell left = cellFromPointer(-1, 200);
  EXPECT_EQ(left.column, 16);
  EXPECT_EQ(left.row, 8);
  Cell below = cellFromPointer(200, -1);
  EXPECT_EQ(below.column, 6);
  EXPECT_EQ(below.row, -1);
  Cell both = cellFromPointer(-300, -300);
  EXPECT_EQ(both.column, 16);
  EXPECT_EQ(both.row, -1);
  Cell inside = cellFromPointer(130, 364);
  EXPECT_EQ(inside.column, 4);
  EXPECT_EQ(inside.row, 1);
}

// The bitmap of every glyph cell for a whole table, as a run-length list of
// (first glyph, bitmap).
std::vector<std::pair<int, CellLook>> bitmapRuns(int marked, std::uint32_t offset,
                                                 std::uint32_t height, std::uint32_t size) {
  std::vector<std::pair<int, CellLook>> runs;
  for (int index = 0; index < 256; ++index) {
    const CellLook bitmap = mainCellLook({index / 16, index % 16}, marked, offset, height, size);
    if (runs.empty() || runs.back().second != bitmap) runs.emplace_back(index, bitmap);
  }
  return runs;
}

TEST(CellBitmaps, ThousandByteFileAt8x16) {
  // 1000 / 16 = 62 whole glyphs (0..61); glyph 62 starts at 992 and runs
  // 8 bytes past the end; glyph 63 starts at 1008, behind it.
  const std::vector<std::pair<int, CellLook>> expected = {
      {0, CellLook::kKey}, {62, CellLook::kKeyCut}, {63, CellLook::kPastEnd}};
  EXPECT_EQ(bitmapRuns(-1, 0, 16, 1000), expected);
  EXPECT_TRUE(isGlyphCell({3, 13}, 0, 16, 1000));   // glyph 61
  EXPECT_FALSE(isGlyphCell({3, 14}, 0, 16, 1000));  // glyph 62
}

TEST(CellBitmaps, OneByteLeftAt8x8) {
  // Offset 999 of 1000 bytes: glyph 0 has one row of data.
  const std::vector<std::pair<int, CellLook>> expected = {{0, CellLook::kKeyCut}, {1, CellLook::kPastEnd}};
  EXPECT_EQ(bitmapRuns(-1, 999, 8, 1000), expected);
  for (int index = 0; index < 256; ++index) {
    EXPECT_FALSE(isGlyphCell({index / 16, index % 16}, 999, 8, 1000)) << index;
  }
}

TEST(CellBitmaps, MarkedCellLabelsAndNoFile) {
  EXPECT_EQ(mainCellLook({4, 1}, 0x41, 0, 8, 4096), CellLook::kKeyPressed);
  EXPECT_EQ(mainCellLook({4, 2}, 0x41, 0, 8, 4096), CellLook::kKey);
  EXPECT_EQ(mainCellLook({-1, 3}, 3, 0, 8, 4096), CellLook::kLabel);
  EXPECT_EQ(mainCellLook({3, -1}, -1, 0, 8, 4096), CellLook::kLabel);
  EXPECT_EQ(mainCellLook({-1, -1}, -1, 0, 8, 4096), CellLook::kLabel);
  // Without data every glyph lies behind the end.
  const std::vector<std::pair<int, CellLook>> none = {{0, CellLook::kPastEnd}};
  EXPECT_EQ(bitmapRuns(-1, 0, 16, 0), none);
}

TEST(CellBitmaps, OffsetsNearTheTopOf32BitsDoNotWrapAround) {
  // fontOffset + 16 is 2^32 here: a 32-bit sum would wrap to 0 and call the
  // glyph whole.
  const std::uint32_t size = 0xFFFFFFFFu;
  EXPECT_FALSE(isGlyphCell({0, 0}, 0xFFFFFFF0u, 16, size));
  EXPECT_EQ(mainCellLook({0, 0}, -1, 0xFFFFFFF0u, 16, size), CellLook::kKeyCut);
  EXPECT_EQ(mainCellLook({0, 1}, -1, 0xFFFFFFF0u, 16, size), CellLook::kPastEnd);
  // Ending exactly at the last byte is whole.
  EXPECT_TRUE(isGlyphCell({0, 0}, 0xFFFFFFEFu, 16, size));
  EXPECT_FALSE(isGlyphCell({0, 1}, 0xFFFFFFEFu, 16, size));
  // Glyph 255 at an offset whose index * height alone wraps the sum.
  EXPECT_EQ(mainCellLook({15, 15}, -1, 0xFFFFF800u, 16, size), CellLook::kPastEnd);
}

}  // namespace
