// Glyphs moved into another cell by an anchor: which rows and columns stay,
// where the blank ones go, on both sides of a byte boundary.
#include "core/reshape/anchored_reshape.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Rows drawn as text, '#' a set pixel.
std::vector<std::uint8_t> drawn(const GlyphShape& shape, const std::vector<std::string>& rows) {
  // Starts all zero because the loops only set bits. Bits past the width therefore stay 0, and
  // comparing whole buffers checks the padding as well.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(shape.glyphBytes()), 0);
  // The shape, not the text, bounds both loops, so rows must hold at least height strings of at
  // least width characters. The highest bit is the leftmost pixel: in a 10-wide row x = 9 lands in
  // byte 1 as 0x80 >> 1 = 0x40.
  for (int y = 0; y < shape.height; ++y)
    for (int x = 0; x < shape.width; ++x)
      if (rows[y][x] == '#') out[y * shape.rowBytes() + x / 8] |= 0x80 >> (x % 8);
  return out;
}

// The glyph text must fit the from shape and the out text the to shape, since each is drawn with
// its own.
struct AnchorCase {
  const char* name;
  GlyphShape from;
  std::vector<std::string> glyph;
  GlyphShape to;
  CellAnchor anchor;
  std::vector<std::string> out;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AnchorCase; a failure then shows the case's name.
void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }

class AnchoredReshape : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchoredReshape, MovesTheGlyphByItsAnchor) {
  const AnchorCase& c = GetParam();
  // Filled with 0xEE rather than 0, so a byte the call leaves unwritten cannot pass for a blank
  // row.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(c.to.glyphBytes()), 0xEE);
  // The temporary vector from drawn lives until the end of this full expression, so its data
  // pointer holds for the call.
  reshapeGlyphAnchored(drawn(c.from, c.glyph).data(), c.from, out.data(), c.to, c.anchor);
  EXPECT_EQ(out, drawn(c.to, c.out));
}

// Each constant is named for the one axis it varies; the other stays at Top or Left.
constexpr CellAnchor kTop{RowAnchor::Top, ColumnAnchor::Left};
constexpr CellAnchor kMiddle{RowAnchor::Middle, ColumnAnchor::Left};
constexpr CellAnchor kBottom{RowAnchor::Bottom, ColumnAnchor::Left};
constexpr CellAnchor kRight{RowAnchor::Top, ColumnAnchor::Right};

// An odd difference in the middle puts the smaller half on top: 5 rows to 2 cuts one above and two
// below, keeping rows 1 and 2, and 2 rows to 5 adds one above and two below. At the right, 4
// columns to 10 shift by 6, so old column 3 lands at 9, in the second byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchoredReshape,
    ::testing::Values(
        AnchorCase{"TopCutsAtTheBottom", {3, 4, 1}, {"#..", ".#.", "..#", "###"}, {3, 2, 1}, kTop,
                   {"#..", ".#."}},
        AnchorCase{"BottomCutsAtTheTop", {3, 4, 1}, {"#..", ".#.", "..#", "###"}, {3, 2, 1},
                   kBottom, {"..#", "###"}},
        AnchorCase{"MiddleCutsBothEnds", {3, 4, 1}, {"#..", ".#.", "..#", "###"}, {3, 2, 1},
                   kMiddle, {".#.", "..#"}},
        AnchorCase{"MiddleCutsTheLargerHalfAtTheBottom", {3, 5, 1},
                   {"#..", ".#.", "..#", "###", "#.#"}, {3, 2, 1}, kMiddle, {".#.", "..#"}},
        AnchorCase{"TopAddsBelow", {3, 2, 1}, {"#.#", ".#."}, {3, 4, 1}, kTop,
                   {"#.#", ".#.", "...", "..."}},
        AnchorCase{"BottomAddsAbove", {3, 2, 1}, {"#.#", ".#."}, {3, 4, 1}, kBottom,
                   {"...", "...", "#.#", ".#."}},
        AnchorCase{"MiddleAddsTheLargerHalfBelow", {3, 2, 1}, {"#.#", ".#."}, {3, 5, 1}, kMiddle,
                   {"...", "#.#", ".#.", "...", "..."}},
        AnchorCase{"LeftCutsAtTheRightAcrossAByte", {10, 1, 1}, {"#........#"}, {4, 1, 1}, kTop,
                   {"#..."}},
        AnchorCase{"RightCutsAtTheLeftAcrossAByte", {10, 1, 1}, {"#.......##"}, {4, 1, 1}, kRight,
                   {"..##"}},
        AnchorCase{"RightAddsAtTheLeftIntoTheNextByte", {4, 1, 1}, {"#..#"}, {10, 1, 1}, kRight,
                   {"......#..#"}},
        AnchorCase{"LeftAddsAtTheRight", {4, 1, 1}, {"#..#"}, {10, 1, 1}, kTop, {"#..#......"}},
        AnchorCase{"BothAxesAtOnce", {4, 3, 1}, {"####", "#..#", "####"}, {6, 5, 1},
                   CellAnchor{RowAnchor::Bottom, ColumnAnchor::Right},
                   {"......", "......", "..####", "..#..#", "..####"}}));

// The command line's example: 8x16 to 8x14 in the middle drops row 0 and row 15.
TEST(AnchoredReshape, EightBySixteenToFourteenInTheMiddleDropsTheFirstAndLastRow) {
  std::vector<std::uint8_t> glyph(16);
  // Numbering from 1 makes each row distinct and none blank, so a shifted or zeroed row shows.
  for (int y = 0; y < 16; ++y) glyph[y] = static_cast<std::uint8_t>(y + 1);
  std::vector<std::uint8_t> out(14);
  reshapeGlyphAnchored(glyph.data(), {8, 16, 1}, out.data(), {8, 14, 1}, kMiddle);
  EXPECT_EQ(out, std::vector<std::uint8_t>(glyph.begin() + 1, glyph.end() - 1));
}

TEST(AnchorNames, ParseTheCommandLineWordsOnly) {
  // Each accepted word differs from the value held before it, so a parser that returned true
  // without storing anything would fail.
  RowAnchor rows = RowAnchor::Top;
  EXPECT_TRUE(parseRowAnchor("bottom", &rows));
  EXPECT_EQ(rows, RowAnchor::Bottom);
  EXPECT_TRUE(parseRowAnchor("middle", &rows));
  EXPECT_EQ(rows, RowAnchor::Middle);
  EXPECT_TRUE(parseRowAnchor("top", &rows));
  EXPECT_EQ(rows, RowAnchor::Top);
  EXPECT_FALSE(parseRowAnchor("Top", &rows));
  EXPECT_FALSE(parseRowAnchor("center", &rows));
  ColumnAnchor columns = ColumnAnchor::Left;
  EXPECT_TRUE(parseColumnAnchor("right", &columns));
  EXPECT_EQ(columns, ColumnAnchor::Right);
  // The middle is a word for rows only; columns refuse it.
  EXPECT_FALSE(parseColumnAnchor("middle", &columns));
}

}  // namespace
