// The navigation keys on a font offset, and the code page step of a VIOTBL
// directory.
#include "core/table/navigation.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "core/viotbl/vio_chain.h"

namespace {

struct NavCase {
  const char* name;
  OffsetStep command;
  std::uint32_t offset;
  std::uint32_t height;
  std::uint32_t size;
  bool changes;
  std::uint32_t expected;
};

void PrintTo(const NavCase& c, std::ostream* os) { *os << c.name; }

// Back by s: 0 when offset <= s; forward by s refused when offset + s >=
// size. Expected values worked out by hand from those two rules.
const NavCase kNavCases[] = {
    // 1000-byte file at 8x16, offset 990.
    {"DownRefusedNearEnd", OffsetStep::kGlyphOn, 990, 16, 1000, false, 990},       // 1006 >= 1000
    {"RightOneByte", OffsetStep::kByteOn, 990, 16, 1000, true, 991},
    {"EndRefused", OffsetStep::kFontOn, 990, 16, 1000, false, 990},                // 990 + 4096
    {"UpOneGlyph", OffsetStep::kGlyphBack, 990, 16, 1000, true, 974},
    {"PageUpOneColumn", OffsetStep::kColumnBack, 990, 16, 1000, true, 734},        // 990 - 256
    {"HomeToStart", OffsetStep::kFontBack, 990, 16, 1000, true, 0},                 // 990 <= 4096
    {"LeftOneByte", OffsetStep::kByteBack, 990, 16, 1000, true, 989},
    {"PageDownRefused", OffsetStep::kColumnOn, 990, 16, 1000, false, 990},
    // Offsets at the step and below it.
    {"UpFromHeightGoesToZero", OffsetStep::kGlyphBack, 16, 16, 1000, true, 0},
    {"PageUpFromFiveGoesToZero", OffsetStep::kColumnBack, 5, 8, 1000, true, 0},
    {"LeftAtZeroRefused", OffsetStep::kByteBack, 0, 8, 1000, false, 0},
    {"HomeAtZeroRefused", OffsetStep::kFontBack, 0, 8, 1000, false, 0},
    // The last byte.
    {"RightAtLastByteRefused", OffsetStep::kByteOn, 999, 8, 1000, false, 999},
    {"RightToLastByte", OffsetStep::kByteOn, 998, 8, 1000, true, 999},
    {"DownLandingOnLastByte", OffsetStep::kGlyphOn, 991, 8, 1000, true, 999},
    {"DownReachingEndRefused", OffsetStep::kGlyphOn, 992, 8, 1000, false, 992},
    // Whole steps at 8x14 and 8x8.
    {"PageDown8x14", OffsetStep::kColumnOn, 100, 14, 39936, true, 324},        // + 224
    {"End8x8", OffsetStep::kFontOn, 0, 8, 39936, true, 2048},
    // No file: nothing moves.
    {"NoFileRight", OffsetStep::kByteOn, 0, 8, 0, false, 0},
    {"NoFileLeft", OffsetStep::kByteBack, 7, 8, 0, false, 7},
    {"NoFilePageDown", OffsetStep::kColumnOn, 0, 16, 0, false, 0},
    // A forward step whose sum would pass 32 bits is refused, not wrapped.
    {"EndNearTopOf32Bits", OffsetStep::kFontOn, 0xFFFFF000u, 16, 0xFFFFFFFFu, false, 0xFFFFF000u},
    {"OffsetBehindEndForwardRefused", OffsetStep::kByteOn, 2000, 8, 1000, false, 2000},
};

class NavigationTest : public ::testing::TestWithParam<NavCase> {};

TEST_P(NavigationTest, MovesOrRefuses) {
  const NavCase& c = GetParam();
  std::uint32_t offset = c.offset;
  EXPECT_EQ(moveOffset(c.command, c.size, c.height, offset), c.changes);
  EXPECT_EQ(offset, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, NavigationTest, ::testing::ValuesIn(kNavCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Three code pages; the middle one appears twice, and the last match counts.
const CodePageFonts kDirectory[] = {
    {437, 0, 0, 0, 0, 0, 0},
    {866, 0, 0, 0, 0, 0, 0},
    {850, 0, 0, 0, 0, 0, 0},
    {866, 0, 0, 0, 0, 0, 0},
};

TEST(CodePageStep, WrapsAroundBothEnds) {
  EXPECT_EQ(neighbourCodePageRow(kDirectory, 3, 437, false), 2u);  // first -> last
  EXPECT_EQ(neighbourCodePageRow(kDirectory, 3, 850, true), 0u);   // last -> first
  EXPECT_EQ(neighbourCodePageRow(kDirectory, 3, 437, true), 1u);
  EXPECT_EQ(neighbourCodePageRow(kDirectory, 3, 866, false), 0u);
}

TEST(CodePageStep, LastMatchingRowAndMissingCodePage) {
  EXPECT_EQ(neighbourCodePageRow(kDirectory, 4, 866, true), 0u);   // row 3 is the last 866
  EXPECT_EQ(neighbourCodePageRow(kDirectory, 4, 866, false), 2u);
  EXPECT_EQ(neighbourCodePageRow(kDirectory, 4, 1251, true), 0u);
  EXPECT_EQ(neighbourCodePageRow(kDirectory, 4, 1251, false), 3u);
  EXPECT_EQ(neighbourCodePageRow(kDirectory, 1, 437, true), 0u);   // one row: stays
  EXPECT_EQ(neighbourCodePageRow(kDirectory, 1, 437, false), 0u);
}

}  // namespace
