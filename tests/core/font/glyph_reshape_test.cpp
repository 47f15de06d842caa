// A glyph put into a cell of another shape: its pixels from the top-left
// corner, the rest blank.
#include "core/font/glyph_reshape.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Each case pairs a packed glyph and its shape with the bytes expected in a second shape. The one
// parameterized test sizes the output by the target shape, calls reshapeGlyph and compares the
// whole buffer, so stray bits count as much as missing ones.
struct ReshapeCase {
  const char* name;
  GlyphShape from;
  std::vector<std::uint8_t> glyph;
  GlyphShape to;
  std::vector<std::uint8_t> out;
};

// gtest finds this overload by argument lookup; without it a failing case would be printed as raw
// bytes.
void PrintTo(const ReshapeCase& c, std::ostream* os) { *os << c.name; }

class ReshapeGlyph : public ::testing::TestWithParam<ReshapeCase> {};

TEST_P(ReshapeGlyph, KeepsTheTopLeftPixels) {
  const ReshapeCase& c = GetParam();
  // The 0xEE fill shows up any byte that is left unwritten: blank rows and columns must be stored
  // as zero, not skipped.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(c.to.glyphBytes()), 0xEE);
  reshapeGlyph(c.glyph.data(), c.from, out.data(), c.to);
  EXPECT_EQ(out, c.out);
}

// Ten pixels fill two bytes with six padding bits. At equal width 0xFF 0xFF passes unchanged;
// going to 12 wide, only pixels 8 and 9 survive in the second byte, giving 0xC0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReshapeGlyph,
    ::testing::Values(
        ReshapeCase{"SameShape", {8, 2, 1}, {0x81, 0x7E}, {8, 2, 1}, {0x81, 0x7E}},
        ReshapeCase{"SameWidthKeepsThePaddingBits", {10, 1, 1}, {0xFF, 0xFF}, {10, 2, 1},
                    {0xFF, 0xFF, 0, 0}},
        ReshapeCase{"OtherWidthDropsThePaddingBits", {10, 1, 1}, {0xFF, 0xFF}, {12, 1, 1}, {0xFF, 0xC0}},
        ReshapeCase{"TallerCellGetsBlankRowsBelow", {8, 2, 1}, {0x81, 0x7E}, {8, 3, 1}, {0x81, 0x7E, 0}},
        ReshapeCase{"ShorterCellDropsTheLastRows", {8, 3, 1}, {1, 2, 3}, {8, 2, 1}, {1, 2}},
        ReshapeCase{"WiderCellGetsBlankColumnsRight", {8, 2, 1}, {0xFF, 0x01}, {16, 2, 1},
                    {0xFF, 0x00, 0x01, 0x00}},
        ReshapeCase{"NarrowerCellDropsTheRightColumns", {16, 2, 1}, {0xFF, 0xFF, 0x12, 0x34}, {10, 2, 1},
                    {0xFF, 0xC0, 0x12, 0x00}},
        ReshapeCase{"NineWideIntoEight", {9, 1, 1}, {0xAA, 0x80}, {8, 1, 1}, {0xAA}},
        ReshapeCase{"SixWideIntoTwelve", {6, 2, 1}, {0xFC, 0x84}, {12, 2, 1}, {0xFC, 0x00, 0x84, 0x00}},
        ReshapeCase{"ThirtyTwoWideIntoSixteenByOne", {32, 2, 1}, {1, 2, 3, 4, 5, 6, 7, 8}, {16, 1, 1},
                    {1, 2}}),
    [](const ::testing::TestParamInfo<ReshapeCase>& info) { return std::string(info.param.name); });

}  // namespace
