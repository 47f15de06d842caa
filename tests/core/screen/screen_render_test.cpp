// The text-mode screen drawn into an image: the 9-dot rule (column 9
// repeats column 8 for 0xC0..0xDF, blank otherwise), the colours, the
// cursor and the shrunk image. The font is built in the test: every glyph
// a full row of ink at row 3, and the last column set in every row.
#include "core/screen/screen_render.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kGrey = 0xAAAAAA, kBlack = 0x000000;

std::vector<std::uint8_t> testFont(const GlyphShape& shape) {
  std::vector<std::uint8_t> font(static_cast<std::size_t>(shape.fontBytes()), 0);
  const int rowBytes = shape.rowBytes();
  for (int code = 0; code < 256; ++code) {
    std::uint8_t* glyph = font.data() + static_cast<std::size_t>(code) * shape.glyphBytes();
    for (int row = 0; row < shape.height; ++row) {
      const int last = shape.width - 1;
      glyph[row * rowBytes + last / 8] |= static_cast<std::uint8_t>(0x80 >> (last % 8));
    }
    for (int b = 0; b < rowBytes; ++b) glyph[3 * rowBytes + b] = 0xFF;
  }
  return font;
}

// A blank screen with one cell showing `code` at the top-left.
TextScreen oneCell(std::uint8_t code) {
  TextScreen s = firstTextScreen(25, {});
  for (ScreenCell& cell : s.cells) cell = ScreenCell{0x20, 0x00};  // black on black
  s.at(0, 0) = ScreenCell{code, kDefaultAttribute};
  return s;
}

struct NinthCase {
  const char* name;
  std::uint8_t code;
  bool repeats;
};

class NinthColumn : public testing::TestWithParam<NinthCase> {};

TEST_P(NinthColumn, RepeatsTheEighthOnlyForLineGraphics) {
  const NinthCase& c = GetParam();
  const GlyphShape shape{8, 16, 256};
  const std::vector<std::uint8_t> font = testFont(shape);
  const FontView view{font.data(), static_cast<std::uint32_t>(font.size()), 0, shape};
  const ScreenImage image = renderTextScreen(view, oneCell(c.code), screenGeometry(shape, false), false);
  ASSERT_EQ(image.width, 720);
  ASSERT_EQ(image.height, 400);
  EXPECT_EQ(image.at(7, 0), kGrey);  // the glyph's last column
  EXPECT_EQ(image.at(8, 0), c.repeats ? kGrey : kBlack);
  EXPECT_EQ(image.at(8, 3), c.repeats ? kGrey : kBlack);
  EXPECT_EQ(image.at(0, 3), kGrey);
  EXPECT_EQ(image.at(0, 4), kBlack);
  EXPECT_EQ(image.at(9, 0), kBlack);  // the next cell, a blank
  // In 8-dot mode the next cell begins right after column 8.
  const ScreenImage eight = renderTextScreen(view, oneCell(c.code), screenGeometry(shape, true), false);
  ASSERT_EQ(eight.width, 640);
  EXPECT_EQ(eight.at(8, 0), kBlack);
  EXPECT_EQ(eight.at(8, 3), kBlack);
}

const NinthCase kNinth[] = {
    {"SingleHorizontalC4", 0xC4, true},
    {"DoubleHorizontalCD", 0xCD, true},
    {"FirstOfRangeC0", 0xC0, true},
    {"LastOfRangeDF", 0xDF, true},
    {"LetterA", 0x41, false},
    {"JustBelowBF", 0xBF, false},
    {"JustAboveE0", 0xE0, false},
};
INSTANTIATE_TEST_SUITE_P(Screen, NinthColumn, testing::ValuesIn(kNinth),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenRender, DrawsEachCellInItsColoursAtItsPlace) {
  const GlyphShape shape{16, 32, 256};
  const std::vector<std::uint8_t> font = testFont(shape);
  const FontView view{font.data(), static_cast<std::uint32_t>(font.size()), 0, shape};
  TextScreen s = oneCell(0x41);
  s.at(2, 1) = ScreenCell{0x41, screenAttribute(14, 1)};
  const ScreenImage image = renderTextScreen(view, s, screenGeometry(shape, false), false);
  ASSERT_EQ(image.width, 1280);
  ASSERT_EQ(image.height, 800);
  EXPECT_EQ(image.at(2 * 16 + 15, 32), 0xFFFF55u);  // the last column, yellow
  EXPECT_EQ(image.at(2 * 16 + 0, 32), 0x0000AAu);   // blue background
  EXPECT_EQ(image.at(2 * 16 + 0, 32 + 3), 0xFFFF55u);
  EXPECT_EQ(image.at(3 * 16, 32 + 3), kBlack);
}

TEST(ScreenRender, GlyphRowsBehindTheDataAreBackground) {
  const GlyphShape shape{8, 16, 256};
  std::vector<std::uint8_t> font = testFont(shape);
  // Glyph 0x41 ends 12 bytes into its rows: rows 0..11 lie in the data.
  font.resize(0x41 * 16 + 12);
  const FontView view{font.data(), static_cast<std::uint32_t>(font.size()), 0, shape};
  const ScreenImage image = renderTextScreen(view, oneCell(0x41), screenGeometry(shape, false), false);
  EXPECT_EQ(image.at(7, 11), kGrey);
  EXPECT_EQ(image.at(7, 12), kBlack);
  TextScreen s = oneCell(0x42);  // wholly behind the end
  EXPECT_EQ(renderTextScreen(view, s, screenGeometry(shape, false), false).at(7, 0), kBlack);
}

TEST(ScreenRender, TheCursorIsTheCellsTwoLowestLines) {
  const GlyphShape shape{8, 8, 256};
  const std::vector<std::uint8_t> font = testFont(shape);
  const FontView view{font.data(), static_cast<std::uint32_t>(font.size()), 0, shape};
  TextScreen s = oneCell(0x20);
  s.at(3, 2).attribute = screenAttribute(12, 0);
  putScreenCursor(s, 3, 2);
  const ScreenImage with = renderTextScreen(view, s, screenGeometry(shape, false), true);
  const ScreenImage without = renderTextScreen(view, s, screenGeometry(shape, false), false);
  for (int x = 27; x < 36; ++x) {
    EXPECT_EQ(with.at(x, 2 * 8 + 6), 0xFF5555u) << x;
    EXPECT_EQ(with.at(x, 2 * 8 + 7), 0xFF5555u) << x;
  }
  EXPECT_EQ(with.at(27, 2 * 8 + 5), kBlack);
  EXPECT_EQ(without.at(27, 2 * 8 + 6), kBlack);
}

TEST(ScreenRender, AShrunkImageKeepsOnePixelStrokes) {
  const GlyphShape shape{32, 32, 256};
  const std::vector<std::uint8_t> font = testFont(shape);
  const FontView view{font.data(), static_cast<std::uint32_t>(font.size()), 0, shape};
  const ScreenImage image = renderTextScreen(view, oneCell(0x41), screenGeometry(shape, false), false, 2);
  ASSERT_EQ(image.width, 1280);
  ASSERT_EQ(image.height, 400);
  EXPECT_EQ(image.at(15, 0), kGrey);  // column 31 in the block of 30 and 31
  EXPECT_EQ(image.at(14, 0), kBlack);
  EXPECT_EQ(image.at(0, 1), kGrey);   // row 3 in the block of rows 2 and 3
  EXPECT_EQ(image.at(0, 2), kBlack);
}

}  // namespace
