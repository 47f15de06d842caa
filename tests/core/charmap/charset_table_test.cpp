// 8-bit X11 charsets: the iconv names tried for them, the table made of
// iconv's bytes, and a font laid out at its bytes.
#include <gtest/gtest.h>

#include "core/charmap/charset_table.h"

namespace {

struct NamesCase {
  const char* name;
  const char* charset;
  std::vector<std::string> names;
};

// The X11 names as xfonts-base and xfonts-terminus spell them.
const NamesCase kNames[] = {
    {"iso8859_2", "ISO8859-2", {"ISO8859-2", "ISO-8859-2"}},
    {"lower_case", "iso8859-16", {"ISO8859-16", "ISO-8859-16"}},
    {"microsoft", "Microsoft-CP1250", {"MICROSOFT-CP1250", "CP1250"}},
    {"paratype", "Paratype-PT154", {"PARATYPE-PT154", "PT154"}},
    {"koi8_u", "KOI8-U", {"KOI8-U"}},
    {"unicode", "ISO10646-1", {}},
    {"none", "", {}},
};

class CharsetNames : public testing::TestWithParam<NamesCase> {};

TEST_P(CharsetNames, AreTriedInOrder) {
  EXPECT_EQ(iconvNamesForCharset(GetParam().charset), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(X11, CharsetNames, testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CharsetTable, ControlsCarryNoCharacter) {
  std::uint32_t chars[256];
  for (int b = 0; b < 256; ++b) chars[b] = 0x100 + static_cast<std::uint32_t>(b);
  CodePageTable table;
  charsetTableFromChars(chars, &table);
  EXPECT_EQ(table.main[0x1F], 0u);
  EXPECT_EQ(table.main[0x20], 0x120u);
  EXPECT_EQ(table.main[0x7F], 0u);
  EXPECT_EQ(table.main[0x9F], 0u);
  EXPECT_EQ(table.main[0xB1], 0x1B1u);
  EXPECT_EQ(table.second[0xB1], 0u);
}

// Three glyphs 8x1 naming bytes 0xB1, 0x41 and 0xB1 again (the first
// wins): 256 glyphs, each at its byte, the others blank.
TEST(CharsetTable, GlyphsStandAtTheirBytes) {
  FontGlyphs font;
  font.format = FontFormat::Pcf;
  font.shape = GlyphShape{8, 1, 0};
  const std::uint8_t a[1] = {0xAA}, b[1] = {0xBB}, c[1] = {0xCC};
  font.addGlyph(a, {0x105}, 0xB1);
  font.addGlyph(b, {0x41}, 0x41);
  font.addGlyph(c, {0x999}, 0xB1);
  ASSERT_TRUE(fontIsByteCoded(font));
  const FontGlyphs placed = glyphsAtTheirBytes(font);
  ASSERT_EQ(placed.glyphCount(), 256u);
  EXPECT_EQ(placed.shape.count, 256);
  EXPECT_EQ(placed.glyph(0xB1)[0], 0xAA);
  EXPECT_EQ(placed.chars[0xB1], (std::vector<std::uint32_t>{0x105}));
  EXPECT_EQ(placed.glyph(0x41)[0], 0xBB);
  EXPECT_EQ(placed.glyph(0x42)[0], 0);
  EXPECT_TRUE(placed.chars[0x42].empty());
  EXPECT_EQ(placed.codes[0xFF], 0xFF);
  font.codes[1] = 256;
  EXPECT_FALSE(fontIsByteCoded(font)) << "a code past a byte";
}

}  // namespace
