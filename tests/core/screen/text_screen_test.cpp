// The text-mode screen: its size for each font shape, the first screen
// (frame, block, text), typing at the cursor and the colours. Expected
// sizes: 80 columns, 400 scan lines / font height rows but at least 25, as
// the VGA's text modes have them (8x16: 720x400, 8x14: 28 rows, 8x8: 50).
#include "core/screen/text_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The pixel width and height are written out by hand, so width() and height() are checked against
// numbers and not against the same product.
struct GeometryCase {
  const char* name;
  GlyphShape shape;
  bool eightDots;
  ScreenGeometry expected;
  int width, height;
};

class ScreenSize : public testing::TestWithParam<GeometryCase> {};

TEST_P(ScreenSize, FollowsTheFontShape) {
  const GeometryCase& c = GetParam();
  const ScreenGeometry g = screenGeometry(c.shape, c.eightDots);
  EXPECT_EQ(g, c.expected);
  EXPECT_EQ(g.width(), c.width);
  EXPECT_EQ(g.height(), c.height);
}

// Expected values are columns, rows, cell width and cell height. For 8x14, 400 / 14 gives 28 whole
// rows and 28 * 14 = 392 lines; for 10x20, 400 / 20 = 20 is raised to 25, hence 500. Only the
// 8-wide fonts get the ninth dot, so the 6-wide one keeps 6.
const GeometryCase kGeometries[] = {
    {"Vga8x16", {8, 16, 256}, false, {80, 25, 9, 16}, 720, 400},
    {"Vga8x16EightDots", {8, 16, 256}, true, {80, 25, 8, 16}, 640, 400},
    {"Ega8x14", {8, 14, 256}, false, {80, 28, 9, 14}, 720, 392},
    {"Cga8x8", {8, 8, 256}, false, {80, 50, 9, 8}, 720, 400},
    // Wider fonts: the cell is the glyph's width, 9-dot mode or not.
    {"Wide16x32", {16, 32, 512}, false, {80, 25, 16, 32}, 1280, 800},
    {"Wide32x32", {32, 32, 256}, false, {80, 25, 32, 32}, 2560, 800},
    {"Narrow6x12", {6, 12, 256}, false, {80, 33, 6, 12}, 480, 396},
    {"Wide10x20", {10, 20, 256}, true, {80, 25, 10, 20}, 800, 500},
};
// The names become parts of test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Screen, ScreenSize, testing::ValuesIn(kGeometries),
                         [](const auto& info) { return std::string(info.param.name); });

// Codes are copied as raw bytes without any conversion, so frame characters compare as escapes
// such as "\xBA".
std::string rowText(const TextScreen& s, int row) {
  std::string text;
  for (int column = 0; column < kScreenColumns; ++column) text += static_cast<char>(s.at(column, row).code);
  return text;
}

TEST(FirstScreen, HasADoubleFrameAroundItsEdge) {
  const TextScreen s = firstTextScreen(28, {});
  ASSERT_EQ(s.rows, 28);
  // Stops the test before any cell is read if the screen has the wrong size.
  ASSERT_EQ(s.cells.size(), 28u * 80u);
  EXPECT_EQ(s.at(0, 0).code, 0xC9);
  EXPECT_EQ(s.at(79, 0).code, 0xBB);
  EXPECT_EQ(s.at(0, 27).code, 0xC8);
  EXPECT_EQ(s.at(79, 27).code, 0xBC);
  // Columns 0 and 79 are left out here, as the corners have codes of their own.
  for (int column = 1; column < 79; ++column) {
    EXPECT_EQ(s.at(column, 0).code, 0xCD) << column;
    EXPECT_EQ(s.at(column, 27).code, 0xCD) << column;
  }
  for (int row = 1; row < 27; ++row) {
    EXPECT_EQ(s.at(0, row).code, 0xBA) << row;
    EXPECT_EQ(s.at(79, row).code, 0xBA) << row;
  }
  for (const ScreenCell& cell : s.cells) EXPECT_EQ(cell.attribute, 0x07);
}

TEST(FirstScreen, ShowsAll256CodesInABlockAndTheTextBelowIt) {
  // Between the frame's sides a row holds 78 codes (columns 1 to 78), so 100 codes leave 22 for
  // the next row.
  std::vector<std::uint8_t> text(100, 'x');  // longer than a row inside the frame
  text[0] = 'A';
  const TextScreen s = firstTextScreen(25, text);
  // The low four bits choose the column and the high four the row: 0x41 stands at column 1, row 4
  // of the block.
  for (int code = 0; code < 256; ++code)
    EXPECT_EQ(s.at(kBlockLeft + code % 16, kBlockTop + code / 16).code, code);
  EXPECT_EQ(kTextRow, kBlockTop + 16);
  EXPECT_EQ(s.at(1, kTextRow).code, 'A');
  EXPECT_EQ(s.at(78, kTextRow).code, 'x');
  EXPECT_EQ(s.at(79, kTextRow).code, 0xBA);  // the frame stays
  // One frame code, the 22 left over and two blanks make up the 25 characters compared.
  EXPECT_EQ(rowText(s, kTextRow + 1).substr(0, 25), "\xBA" + std::string(22, 'x') + "  ");
  // The cursor waits at the start of the text, not behind it.
  EXPECT_EQ(s.cursorColumn, 1);
  EXPECT_EQ(s.cursorRow, kTextRow);
}

TEST(FirstScreen, TextStopsAboveTheBottomFrame) {
  // 2000 codes equal all 25 * 80 cells, more than the rows below the block can take, so the excess
  // must be dropped at row 23.
  const TextScreen s = firstTextScreen(25, std::vector<std::uint8_t>(2000, 'y'));
  EXPECT_EQ(s.at(1, 23).code, 'y');
  EXPECT_EQ(s.at(0, 24).code, 0xC8);
  EXPECT_EQ(s.at(1, 24).code, 0xCD);
  EXPECT_EQ(s.at(5, 24).code, 0xCD);
}

TEST(Typing, WritesInTheChosenColoursAndMovesTheCursor) {
  TextScreen s = firstTextScreen(25, {});
  // The foreground comes first and goes into the low four bits: 1 * 16 + 14 = 0x1E.
  s.attribute = screenAttribute(14, 1);  // yellow on blue
  typeScreenCode(s, 0x48);
  typeScreenCode(s, 0x69);
  EXPECT_EQ(s.at(1, kTextRow), (ScreenCell{0x48, 0x1E}));
  EXPECT_EQ(s.at(2, kTextRow), (ScreenCell{0x69, 0x1E}));
  EXPECT_EQ(s.cursorColumn, 3);
  // Backspace steps left first and then blanks that cell, in the chosen colours and not the
  // default ones.
  screenBackspace(s);
  EXPECT_EQ(s.at(2, kTextRow), (ScreenCell{0x20, 0x1E}));
  EXPECT_EQ(s.cursorColumn, 2);
  screenNewLine(s);
  // A new line starts at column 1, inside the frame, whereas wrapping at the right edge goes to
  // column 0.
  EXPECT_EQ(s.cursorColumn, 1);
  EXPECT_EQ(s.cursorRow, kTextRow + 1);
}

TEST(Typing, WrapsAtTheRightEdgeAndStopsAtTheLastCell) {
  TextScreen s = firstTextScreen(25, {});
  // The cursor may stand on the frame, and typing there overwrites it.
  putScreenCursor(s, 79, 3);
  typeScreenCode(s, 'a');
  EXPECT_EQ(s.at(79, 3).code, 'a');
  EXPECT_EQ(s.cursorColumn, 0);
  EXPECT_EQ(s.cursorRow, 4);
  screenBackspace(s);  // from the first column back to the row above's end
  EXPECT_EQ(s.cursorColumn, 79);
  EXPECT_EQ(s.cursorRow, 3);
  EXPECT_EQ(s.at(79, 3).code, 0x20);
  // Positions past the edges are clamped to the last cell, 79 and 24.
  putScreenCursor(s, 500, 500);
  EXPECT_EQ(s.cursorColumn, 79);
  EXPECT_EQ(s.cursorRow, 24);
  // The last cell takes the code but the cursor has nowhere to go. The screen does not scroll, and
  // a new line on the last row stays there too.
  typeScreenCode(s, 'z');
  EXPECT_EQ(s.at(79, 24).code, 'z');
  EXPECT_EQ(s.cursorColumn, 79);
  EXPECT_EQ(s.cursorRow, 24);
  screenNewLine(s);
  EXPECT_EQ(s.cursorRow, 24);
  putScreenCursor(s, 0, 0);
  screenBackspace(s);
  EXPECT_EQ(s.at(0, 0).code, 0xC9);  // nothing left of the first cell
  // Relative moves are clamped like absolute ones, so the next move counts from 0, 0.
  moveScreenCursor(s, -1, -1);
  EXPECT_EQ(s.cursorColumn, 0);
  EXPECT_EQ(s.cursorRow, 0);
  moveScreenCursor(s, 2, 1);
  EXPECT_EQ(s.cursorColumn, 2);
  EXPECT_EQ(s.cursorRow, 1);
}

struct ColourCase {
  int index;
  std::uint32_t rgb;
};

// Indexes 8 to 15 add 0x55 to each channel of the colour eight below: 12 is 0xAA0000 + 0x555555 =
// 0xFF5555. Brown is the exception, its green halved to 0x55, while 14 still has full green.
TEST(TextModeColours, AreTheVgaPalette) {
  // The VGA's default text palette (0xAA and 0x55 levels, brown 0xAA5500).
  const ColourCase colours[] = {{0, 0x000000}, {1, 0x0000AA}, {6, 0xAA5500}, {7, 0xAAAAAA},
                                {8, 0x555555}, {12, 0xFF5555}, {14, 0xFFFF55}, {15, 0xFFFFFF}};
  for (const ColourCase& c : colours) EXPECT_EQ(textModeColour(c.index), c.rgb) << c.index;
  // White on red is 4 * 16 + 15 = 0x4F; swapped arguments would give 0xF4.
  EXPECT_EQ(screenAttribute(15, 4), 0x4F);
  EXPECT_EQ(screenAttribute(7, 0), kDefaultAttribute);
}

}  // namespace
