// A line of text in a bitmap font: UTF-8 decoding, the code of a character
// in a code page table, the placeholder, and the image at one and two
// pixels per font pixel.
#include "core/preview/text_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Utf8Case {
  const char* name;
  const char* text;
  std::vector<std::uint32_t> chars;
};

void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class DecodeUtf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(DecodeUtf8, GivesTheCodePoints) { EXPECT_EQ(decodeUtf8(GetParam().text), GetParam().chars); }

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeUtf8,
    ::testing::Values(Utf8Case{"Ascii", "R0", {0x52, 0x30}},
                      Utf8Case{"Cyrillic", "Съё", {0x421, 0x44A, 0x451}},
                      Utf8Case{"ThreeAndFourBytes", "€\xF0\x9F\x98\x80", {0x20AC, 0x1F600}},
                      Utf8Case{"LoneContinuationByte", "a\x80z", {0x61, 0xFFFD, 0x7A}},
                      Utf8Case{"CutCharacterAtTheEnd", "a\xD0", {0x61, 0xFFFD}},
                      Utf8Case{"Empty", "", {}}),
    [](const ::testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

TEST(TextLine, CodesComeFromTheTableOrAreTheCharacterWithoutOne) {
  CodePageTable table = {};
  table.main[0x80] = 0x410;    // А
  table.second[0x0F] = 0x263C;  // a second character of a console graphic
  EXPECT_EQ(codeOfChar(table, false, 0x410), 0x80);
  EXPECT_EQ(codeOfChar(table, false, 0x263C), 0x0F);
  EXPECT_EQ(codeOfChar(table, false, 0x20AC), -1);
  EXPECT_EQ(codeOfChar(table, false, 0), -1);
  EXPECT_EQ(codeOfChar(table, true, 0x41), 0x41);
  EXPECT_EQ(codeOfChar(table, true, 0xFF), 0xFF);
  EXPECT_EQ(codeOfChar(table, true, 0x100), -1);
}

// Two glyphs of a 3x2 font side by side at scale 2: each font pixel a 2 by
// 2 block; a code whose glyph lies past the data is the placeholder.
TEST(TextLine, GlyphsSideBySideAtTwoPixelsAndThePlaceholder) {
  const GlyphShape shape{3, 2, 256};
  // Glyph 0: rows 100, 011; glyph 1: rows 010, 101.
  const std::uint8_t font[] = {0x80, 0x60, 0x40, 0xA0};
  const LineImage image = renderGlyphLine(FontView{font, sizeof font, 0, shape}, {1, 0}, 2);
  ASSERT_EQ(image.width, 12);
  ASSERT_EQ(image.height, 4);
  const char* const expected[] = {
      "..XX..XX....",
      "..XX..XX....",
      "XX..XX..XXXX",
      "XX..XX..XXXX",
  };
  for (int y = 0; y < 4; ++y) {
    std::string row;
    for (int x = 0; x < 12; ++x) row += image.pixel(x, y) ? 'X' : '.';
    EXPECT_EQ(row, expected[y]) << y;
  }
  const LineImage missing = renderGlyphLine(FontView{font, sizeof font, 0, shape}, {2, -1}, 1);
  const std::vector<std::uint8_t> box = placeholderGlyph(shape);
  for (int n = 0; n < 2; ++n) {
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(missing.pixel(n * 3 + x, y), ((box[y] >> (7 - x)) & 1) != 0) << n << x << y;
      }
    }
  }
}

// The placeholder of an 8x16 glyph: a box one pixel inside the cell with a
// dot in the middle, nothing else.
TEST(TextLine, ThePlaceholderIsABoxWithADot) {
  const std::vector<std::uint8_t> box = placeholderGlyph(GlyphShape{8, 16, 256});
  std::vector<std::uint8_t> expected(16, 0x42);
  expected[0] = expected[15] = 0x00;
  expected[1] = expected[14] = 0x7E;
  expected[8] = 0x4A;
  EXPECT_EQ(box, expected);
  const std::vector<std::uint8_t> wide = placeholderGlyph(GlyphShape{12, 6, 256});
  // Rows of two bytes, the last four bits padding: the box's top (columns 1
  // to 10), its sides, and the dot at column 6 of row 3.
  const std::vector<std::uint8_t> wideExpected = {0x00, 0x00, 0x7F, 0xE0, 0x40, 0x20,
                                                  0x42, 0x20, 0x7F, 0xE0, 0x00, 0x00};
  EXPECT_EQ(wide, wideExpected);
}

TEST(TextLine, CodePointNamesAndUtf8) {
  EXPECT_EQ(codePointName(0x41), "U+0041");
  EXPECT_EQ(codePointName(0x1F600), "U+1F600");
  EXPECT_EQ(utf8Of(0x44E), "ю");
  EXPECT_EQ(utf8Of(0x20AC), "€");
  EXPECT_EQ(decodeUtf8(utf8Of(0x1F600).c_str()), std::vector<std::uint32_t>{0x1F600});
}

}  // namespace
