// Which font the export takes from the view: a font file's whole font on
// either of its pages, else the 256 glyphs in view.
#include "core/font/viewed_font.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Each case gives a view offset and cell size together with the font's shape and first glyph
// position, and the offset and shape viewedFont must return. The whole font comes back only when
// the cell size matches and the view starts on one of its pages; otherwise the result keeps the
// view's own offset and size with 256 glyphs.
struct ViewCase {
  const char* name;
  std::uint32_t offset;
  int width;
  int height;
  GlyphShape header;  // width 0: raw bytes
  std::uint32_t glyphStart;
  ViewedFont font;
};

void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

class ViewedFontOf : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ViewedFontOf, TakesTheWholeFontWhileTheViewShowsAPageOfIt) {
  const ViewCase& c = GetParam();
  EXPECT_EQ(viewedFont(c.offset, c.width, c.height, c.header, c.glyphStart), c.font);
}

constexpr GlyphShape k512{8, 16, 512};
constexpr GlyphShape kWide512{16, 32, 512};

// With 16-byte glyphs from 4, the second page is at 4100 and maps back to 4. Offset 1604 is a
// whole glyph but no page start, so it stays. 8196 is a multiple of a page too, but lies past
// glyph 511.
INSTANTIATE_TEST_SUITE_P(
    Cases, ViewedFontOf,
    ::testing::Values(
        ViewCase{"RawBytes", 100, 8, 16, {0, 0, 256}, 0, {100, {8, 16, 256}}},
        ViewCase{"FirstPage", 4, 8, 16, k512, 4, {4, k512}},
        ViewCase{"SecondPage", 4 + 256 * 16, 8, 16, k512, 4, {4, k512}},
        ViewCase{"MovedByAFewGlyphs", 4 + 100 * 16, 8, 16, k512, 4, {4 + 100 * 16, {8, 16, 256}}},
        ViewCase{"WidePsf2SecondPage", 32 + 256 * 64, 16, 32, kWide512, 32, {32, kWide512}},
        ViewCase{"BetweenTwoGlyphs", 5, 8, 16, k512, 4, {5, {8, 16, 256}}},
        ViewCase{"InTheHeader", 0, 8, 16, k512, 4, {0, {8, 16, 256}}},
        ViewCase{"BehindTheLastGlyph", 4 + 512 * 16, 8, 16, k512, 4, {4 + 512 * 16, {8, 16, 256}}},
        ViewCase{"AnotherShape", 4, 8, 8, k512, 4, {4, {8, 8, 256}}},
        ViewCase{"A256GlyphFont", 32, 8, 16, {8, 16, 256}, 32, {32, {8, 16, 256}}}),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

}  // namespace
