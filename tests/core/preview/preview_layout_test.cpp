// The size of the text preview's area for a font: the template's size
// while the text fits it, wider by whole two-pixel glyphs and as high as
// the text needs for a larger font, the screen's room at most.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/preview/preview_layout.h"

namespace {

std::vector<std::uint32_t> chars(const std::string& ascii) {
  return std::vector<std::uint32_t>(ascii.begin(), ascii.end());
}

// 64 characters in words of 7 and a space.
const std::vector<std::uint32_t> kText = chars(
    "abcdefg abcdefg abcdefg abcdefg abcdefg abcdefg abcdefg abcdefg");

TEST(PreviewLayout, TextHeightCountsBothScalesAndTheSpacing) {
  // 8x16 in 8 + 64 * 8: one line at scale 1, two at scale 2 (8 words of
  // 8 cells a line of 64: four words each).
  EXPECT_EQ(previewTextHeight({8, 16, 256}, kText, 8 + 64 * 8), 4 + 16 + 8 + 2 * 32 + 4);
  // Nothing to draw: the margins and the gap.
  EXPECT_EQ(previewTextHeight({8, 16, 256}, {}, 400), 16);
}

struct FitCase {
  const char* name;
  GlyphShape shape;
  PreviewArea least, most;
  PreviewArea expected;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FitPreviewArea : public testing::TestWithParam<FitCase> {};

TEST_P(FitPreviewArea, Sizes) {
  const FitCase& c = GetParam();
  const PreviewArea fit = fitPreviewArea(c.shape, kText, c.least, c.most);
  EXPECT_EQ(fit, c.expected) << fit.width << "x" << fit.height;
  EXPECT_GE(fit.width, c.least.width);
  EXPECT_GE(fit.height, c.least.height);
  if (fit.height < c.most.height) {
    EXPECT_LE(previewTextHeight(c.shape, kText, fit.width), fit.height) << "the text shows whole";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FitPreviewArea,
    testing::Values(
        // 8x16 fits the template as it is: 6 words of 8 cells in 392 at
        // scale 1 (two lines), 3 at scale 2 (three lines): 4+32+8+96+4.
        FitCase{"Font8x16KeepsTheTemplate", {8, 16, 256}, {400, 262}, {1280, 1000}, {400, 262}},
        // 16x32 at 400 needs 4+96+8+512+4; widened by 32 pixels at a time
        // until the text takes no more than 3/5 of the width: at 560 (34
        // and 17 cells a line: four and two words, two and four lines)
        // 4+64+8+256+4 = 336; at 528 the same lines, 336 > 316.
        FitCase{"Font16x32Widens", {16, 32, 256}, {400, 262}, {1280, 1000}, {560, 336}},
        // A screen too small for the text: its whole room.
        FitCase{"Font32x32OnASmallScreen", {32, 32, 256}, {400, 262}, {600, 500}, {600, 500}},
        // A screen smaller than the template: the template still.
        FitCase{"ScreenSmallerThanTheTemplate", {8, 16, 256}, {400, 262}, {300, 200}, {400, 262}}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace
