// The one mapping between the size choices and the glyph heights.
#include "core/font/font_size.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "resources/ids.h"

namespace {

struct SizeCase {
  std::int32_t sizeChoice;
  std::int32_t glyphHeight;
};

// Every size button and its height; the heights map back to the same button.
const SizeCase kSizes[] = {
    {IDC_SIZE_8X8, 8},
    {IDC_SIZE_8X14, 14},
    {IDC_SIZE_8X16, 16},
};

TEST(FontSize, EachButtonHasItsHeightAndBack) {
  for (const SizeCase& c : kSizes) {
    EXPECT_EQ(glyphHeightOfSize(c.sizeChoice), c.glyphHeight) << c.sizeChoice;
    EXPECT_EQ(sizeOfGlyphHeight(c.glyphHeight), c.sizeChoice) << c.glyphHeight;
  }
}

// What no button stands for counts as 8x8: a damaged profile record, a
// -f: option of another number, the 9xN choice ids next to the buttons.
TEST(FontSize, AnythingElseIsEightRows) {
  for (std::int32_t choice : {0, -1, 151, 155, static_cast<std::int32_t>(IDC_NINE_AFTER), 14, 16}) {
    EXPECT_EQ(glyphHeightOfSize(choice), 8) << choice;
  }
  for (std::int32_t height : {0, -14, 9, 13, 15, 17, 152, 154}) {
    EXPECT_EQ(sizeOfGlyphHeight(height), static_cast<std::int32_t>(IDC_SIZE_8X8)) << height;
  }
}

}  // namespace
