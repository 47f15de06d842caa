// A whole font in another cell: where rows are added and dropped for each
// anchor, columns at the right, and the count.
#include <gtest/gtest.h>

#include "core/font/font_resize.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct ResizeCase {
  const char* name;
  int height;
  ResizeAnchor anchor;
  Bytes rows;  // glyph 0 of the result
};

// Glyph 0 of 8x4 has rows 1, 2, 3, 4 (one byte each).
const ResizeCase kCases[] = {
    {"shrink_top_keeps_top_rows", 2, ResizeAnchor::Top, {1, 2}},
    {"shrink_bottom_keeps_bottom_rows", 2, ResizeAnchor::Bottom, {3, 4}},
    {"shrink_middle_drops_one_each_side", 2, ResizeAnchor::Middle, {2, 3}},
    {"grow_top_adds_at_the_bottom", 6, ResizeAnchor::Top, {1, 2, 3, 4, 0, 0}},
    {"grow_bottom_adds_on_top", 6, ResizeAnchor::Bottom, {0, 0, 1, 2, 3, 4}},
    {"grow_middle_splits", 6, ResizeAnchor::Middle, {0, 1, 2, 3, 4, 0}},
    {"odd_middle_drops_the_extra_row_at_the_bottom", 3, ResizeAnchor::Middle, {1, 2, 3}},
};

class FontResize : public testing::TestWithParam<ResizeCase> {};

TEST_P(FontResize, MovesRowsByTheAnchor) {
  const Bytes font = {1, 2, 3, 4, 9, 9, 9, 9};  // two glyphs
  const Bytes out = resizeFont(font.data(), GlyphShape{8, 4, 2},
                               GlyphShape{8, GetParam().height, 2}, GetParam().anchor);
  ASSERT_EQ(out.size(), static_cast<std::size_t>(2 * GetParam().height));
  EXPECT_EQ(Bytes(out.begin(), out.begin() + GetParam().height), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Anchors, FontResize, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FontResizeWidth, ColumnsChangeAtTheRightAndTheCountAtTheEnd) {
  // 10x1 glyphs: 0xFF 0xC0 is ten pixels; to 4 wide keeps the left four.
  const Bytes font = {0xFF, 0xC0, 0x80, 0x40};
  Bytes out = resizeFont(font.data(), GlyphShape{10, 1, 2}, GlyphShape{4, 1, 3}, ResizeAnchor::Top);
  EXPECT_EQ(out, (Bytes{0xF0, 0x80, 0x00}));  // a third glyph, blank
  out = resizeFont(font.data(), GlyphShape{10, 1, 2}, GlyphShape{12, 1, 1}, ResizeAnchor::Top);
  EXPECT_EQ(out, (Bytes{0xFF, 0xC0}));  // the second glyph dropped, two blank columns
}

}  // namespace
