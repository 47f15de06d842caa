// The finder preview's letters: every shape's letters inside the area, a
// pixel apart or more, in reading order; as many as fit where not all do;
// the 8-wide fonts in one row as they always were; device pixels only for
// letters that would not all fit.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "core/preview/letter_grid.h"

namespace {

struct GridCase {
  const char* name;
  GridRect area;
  unsigned width, height;
  unsigned shown;    // letters drawn, A onward
  unsigned perRow;   // letters in a full row
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

// A preview of 380 by 73 window pixels, as the dialog has at scale 1.
constexpr GridRect kPreview{0, 0, 380, 73};

const GridCase kCases[] = {
    {"Vga8x16OneRow", kPreview, 8, 16, 26, 26},
    {"Narrow6x12OneRow", kPreview, 6, 12, 26, 26},
    {"Wide12x24OneRow", kPreview, 12, 24, 26, 26},
    {"Wide14x28TwoRows", kPreview, 14, 28, 26, 13},
    {"Tall16x32TwoRows", kPreview, 16, 32, 26, 13},
    {"Square32x32TwoFullRows", kPreview, 32, 32, 22, 11},
    {"Square32x32InATallerArea", GridRect{10, 20, 390, 130}, 32, 32, 26, 9},
    {"AreaLowerThanOneRow", GridRect{0, 0, 50, 10}, 8, 16, 5, 5},
};

class PreviewLetterGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(PreviewLetterGrid, PlacesTheLettersInsideInReadingOrder) {
  const GridCase& c = GetParam();
  unsigned shown = 0;
  std::int32_t lastX = 0, lastY = 0;
  const bool rowsFit = (c.height + 2) * ((c.shown + c.perRow - 1) / c.perRow) - 2 <=
                       static_cast<unsigned>(c.area.yTop - c.area.yBottom);
  for (unsigned letter = 0; letter < kPreviewLetters; ++letter) {
    std::int32_t x = 0, y = 0;
    if (!previewLetterAt(c.area, c.width, c.height, letter, &x, &y)) continue;
    SCOPED_TRACE("letter " + std::string(1, static_cast<char>('A' + letter)));
    EXPECT_EQ(letter, shown) << "the letters shown are the first ones";
    ++shown;
    EXPECT_GE(x, c.area.xLeft);
    EXPECT_LE(x + static_cast<std::int32_t>(c.width), c.area.xRight);
    if (rowsFit) {
      EXPECT_LE(y, c.area.yTop);
      EXPECT_GE(y - static_cast<std::int32_t>(c.height), c.area.yBottom);
    }
    if (letter % c.perRow == 0) {
      if (letter > 0) {
        EXPECT_EQ(y, lastY - static_cast<std::int32_t>(c.height) - 2) << "a new row below";
      }
    } else {
      EXPECT_EQ(y, lastY);
      EXPECT_GE(x - lastX, static_cast<std::int32_t>(c.width) + 1) << "a pixel apart at least";
    }
    lastX = x;
    lastY = y;
  }
  EXPECT_EQ(shown, c.shown);
  std::int32_t x = 0, y = 0;
  EXPECT_FALSE(previewLetterAt(c.area, c.width, c.height, kPreviewLetters, &x, &y));
}

INSTANTIATE_TEST_SUITE_P(Table, PreviewLetterGrid, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The 8x16 letters stand where they always stood: 14 pixels apart, the row
// centred across and up and down.
TEST(PreviewLetterGridPlace, EightWideLettersKeepTheirPlaces) {
  std::int32_t x = 0, y = 0;
  ASSERT_TRUE(previewLetterAt(kPreview, 8, 16, 0, &x, &y));
  EXPECT_EQ(x, (380 - 14 * 26) / 2 + (14 - 8) / 2);
  EXPECT_EQ(y, (73 + 16) / 2);
  ASSERT_TRUE(previewLetterAt(kPreview, 8, 16, 25, &x, &y));
  EXPECT_EQ(x, (380 - 14 * 26) / 2 + 25 * 14 + (14 - 8) / 2);
}

TEST(PreviewLetterGridPlace, DevicePixelsOnlyWhereTheLettersWouldNotAllFit) {
  EXPECT_EQ(previewLetterScale(kPreview, 32, 32, 2), 2u);
  EXPECT_EQ(previewLetterScale(kPreview, 16, 32, 2), 1u);
  EXPECT_EQ(previewLetterScale(kPreview, 32, 32, 1), 1u);
  // Halved, the 32x32 letters all fit: 26 of 16x16 in two rows.
  std::int32_t x = 0, y = 0;
  EXPECT_TRUE(previewLetterAt(kPreview, 16, 16, 25, &x, &y));
}

}  // namespace
