// The glyph editor's layout: for glyphs up to 32x32 in the work areas of a
// 1280x1024 screen at scale 1 and 2, the grid's pixels shrink and the
// column of texts, preview, tools and buttons stays whole beside it. Part
// sizes are those of the dialog's template at scale 1 (a 6 pixel font: 3
// pixels a margin, 12 a text line, 15 a tool, 21 a button).
#include "core/editor/editor_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

constexpr EditorParts kParts = {4, 6, 12, 160, 15, 21, 98, 12};

struct LayoutCase {
  const char* name;
  int width, height;
  int roomWidth, roomHeight;
  int cell;  // the grid's pixel size expected
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class EditorLayoutFit : public testing::TestWithParam<LayoutCase> {};

bool inside(const Place& p, int width, int height) {
  return p.x >= 0 && p.y >= 0 && p.x + p.cx <= width && p.y + p.cy <= height;
}
bool apart(const Place& a, const Place& b) {
  return a.x + a.cx <= b.x || b.x + b.cx <= a.x || a.y + a.cy <= b.y || b.y + b.cy <= a.y;
}

TEST_P(EditorLayoutFit, KeepsEveryPartWholeWithinTheRoom) {
  const LayoutCase& c = GetParam();
  const EditorLayout l = layOutEditor(c.width, c.height, kParts, c.roomWidth, c.roomHeight);
  EXPECT_EQ(l.cell, c.cell);
  EXPECT_EQ(l.grid.cx, c.width * l.cell + 1);
  EXPECT_EQ(l.grid.cy, c.height * l.cell + 1);
  EXPECT_LE(l.width, c.roomWidth);
  EXPECT_LE(l.height, c.roomHeight);
  const Place column[] = {l.code, l.page, l.character, l.preview, l.tools[0], l.tools[1],
                          l.tools[2], l.tools[3], l.tools[4], l.cancel, l.save};
  for (const Place& p : column) {
    EXPECT_TRUE(inside(p, l.width, l.height)) << p.x << "," << p.y << " " << p.cx << "x" << p.cy;
    EXPECT_GE(p.x, l.grid.x + l.grid.cx) << "beside the grid, not over it";
  }
  for (std::size_t i = 0; i < sizeof column / sizeof column[0]; ++i)
    for (std::size_t j = i + 1; j < sizeof column / sizeof column[0]; ++j)
      EXPECT_TRUE(apart(column[i], column[j])) << i << " and " << j << " overlap";
  // The preview holds the glyph at one and two pixels per pixel.
  EXPECT_GE(l.preview.cx, 3 * c.width + 16);
  EXPECT_GE(l.preview.cy, 2 * c.height + 8);
  // The texts come first, from the top margin down, level with the grid.
  EXPECT_EQ(l.code.y + l.code.cy, l.grid.y + l.grid.cy);
  EXPECT_EQ(l.grid.y + l.grid.cy, l.height - kParts.margin);
  EXPECT_GT(l.code.y, l.preview.y);
  EXPECT_GT(l.preview.y, l.tools[0].y);
  EXPECT_GT(l.tools[4].y, l.cancel.y);
  EXPECT_GT(l.cancel.y, l.save.y);
}

// Rooms: 1280x1024 less a 24-pixel panel and a title bar, at scale 1; the
// same in window pixels at scale 2 (640x500).
const LayoutCase kLayouts[] = {
    {"Vga8x16", 8, 16, 1280, 970, 12},
    {"Wide10x20", 10, 20, 1280, 970, 12},
    {"Wide12x24", 12, 24, 1280, 970, 12},
    {"Wide16x32", 16, 32, 1280, 970, 12},
    {"Square32x32", 32, 32, 1280, 970, 12},
    {"Square32x32Scale2", 32, 32, 640, 500, 12},
    // Less room: (480 - 4 - 6 - 160 - 4 - 1) / 32 = 9 pixels a glyph pixel.
    {"Square32x32Narrow", 32, 32, 480, 400, 9},
    {"Wide16x32Scale2", 16, 32, 640, 500, 12},
    {"Narrow8x8Scale2", 8, 8, 640, 500, 12},
    {"Tiny1x1", 1, 1, 640, 500, 12},
};
INSTANTIATE_TEST_SUITE_P(Editor, EditorLayoutFit, testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditorLayout, WithoutALimitKeepsThePreferredPixels) {
  const EditorLayout l = layOutEditor(32, 32, kParts, 0, 0);
  EXPECT_EQ(l.cell, 12);
  EXPECT_EQ(l.width, 4 + 32 * 12 + 1 + 6 + 160 + 4);
}

}  // namespace
