// The one mapping between the size choices and the glyph heights.
#include "core/font/font_size.h"

#include <gtest/gtest.h>

#include <cstdint>


namespace {

struct SizeCase {
  std::int32_t sizeChoice;
  std::int32_t glyphHeight;
};

// Every size button and its height; the heights map back to the same button.
const SizeCase kSizes[] = {
    {kSize8x8, 8},
    {kSize8x14, 14},
    {kSize8x16, 16},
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
  for (std::int32_t choice : {0, -1, 151, 155, kNineAfterFont, 14, 16}) {
    EXPECT_EQ(glyphHeightOfSize(choice), 8) << choice;
  }
  for (std::int32_t height : {0, -14, 9, 13, 15, 17, 152, 154}) {
    EXPECT_EQ(sizeOfGlyphHeight(height), kSize8x8) << height;
  }
}

}  // namespace
