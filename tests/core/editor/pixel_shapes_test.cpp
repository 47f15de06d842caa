// The glyph editor's rectangle and flood fill on small grids drawn as text
// ('#' set, '.' clear), the expected pixels counted by hand.
#include "core/editor/pixel_shapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Grid {
  int width;
  int height;
  std::vector<std::uint8_t> pixels;
};

Grid gridOf(const std::vector<std::string>& rows) {
  Grid g{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
  for (const std::string& row : rows)
    for (char c : row) g.pixels.push_back(c == '#' ? 1 : 0);
  return g;
}

std::vector<std::string> drawn(int width, int height, const std::vector<Pixel>& pixels) {
  std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'));
  for (const Pixel p : pixels) {
    char& c = rows[static_cast<std::size_t>(p.row)][static_cast<std::size_t>(p.column)];
    EXPECT_EQ(c, '.') << "pixel " << p.column << "," << p.row << " given twice";
    c = '#';
  }
  return rows;
}

struct RectangleCase {
  const char* name;
  Pixel a, b;
  bool filled;
  std::vector<std::string> expected;  // on a 5x4 grid
};

class Rectangle : public testing::TestWithParam<RectangleCase> {};

TEST_P(Rectangle, CoversItsPixelsOnce) {
  const RectangleCase& c = GetParam();
  EXPECT_EQ(drawn(5, 4, pixelRectangle(c.a, c.b, c.filled)), c.expected);
}

const RectangleCase kRectangles[] = {
    {"Outline", {1, 0}, {4, 3}, false, {".####", ".#..#", ".#..#", ".####"}},
    // Corners given bottom-right first: the same rectangle.
    {"OutlineFromTheOtherCorner", {4, 3}, {1, 0}, false, {".####", ".#..#", ".#..#", ".####"}},
    {"Filled", {0, 1}, {2, 2}, true, {".....", "###..", "###..", "....."}},
    {"OneRowOutline", {0, 2}, {3, 2}, false, {".....", ".....", "####.", "....."}},
    {"OnePixel", {2, 1}, {2, 1}, false, {".....", "..#..", ".....", "....."}},
};
INSTANTIATE_TEST_SUITE_P(Tools, Rectangle, testing::ValuesIn(kRectangles),
                         [](const auto& info) { return std::string(info.param.name); });

struct FillCase {
  const char* name;
  std::vector<std::string> grid;
  Pixel start;
  std::uint8_t value;
  std::vector<std::string> reached;
};

class FloodFill : public testing::TestWithParam<FillCase> {};

TEST_P(FloodFill, ReachesTheJoinedPixelsOfItsValue) {
  const FillCase& c = GetParam();
  const Grid g = gridOf(c.grid);
  EXPECT_EQ(drawn(g.width, g.height, floodFillPixels(g.pixels.data(), g.width, g.height, c.start, c.value)),
            c.reached);
}

const FillCase kFills[] = {
    // A ring with a hole: the fill outside does not enter the hole, and
    // the corner gap (joined only diagonally) does not let it through.
    {"OutsideARing",
     {".....", ".###.", ".#.#.", ".###.", "....."},
     {0, 0},
     1,
     {"#####", "#...#", "#...#", "#...#", "#####"}},
    {"InsideTheHole",
     {".....", ".###.", ".#.#.", ".###.", "....."},
     {2, 2},
     1,
     {".....", ".....", "..#..", ".....", "....."}},
    {"DiagonalIsNoPath", {"#.", ".#"}, {0, 1}, 1, {"..", "#."}},
    // Clearing the ring from one of its pixels clears all of it, not the hole.
    {"ClearsASetArea",
     {".....", ".###.", ".#.#.", ".###.", "....."},
     {1, 1},
     0,
     {".....", ".###.", ".#.#.", ".###.", "....."}},
    {"AlreadyOfTheValue", {"#.", ".."}, {0, 0}, 1, {"..", ".."}},
    {"StartOutside", {"..", ".."}, {2, 0}, 1, {"..", ".."}},
};
INSTANTIATE_TEST_SUITE_P(Tools, FloodFill, testing::ValuesIn(kFills),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FloodFill, FillsAWholeLargeGridWithoutRecursion) {
  std::vector<std::uint8_t> pixels(32 * 32, 0);
  EXPECT_EQ(floodFillPixels(pixels.data(), 32, 32, Pixel{31, 31}, 1).size(), 1024u);
}

}  // namespace
