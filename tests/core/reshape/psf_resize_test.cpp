// PSF fonts made over in another cell and count: the header each kind
// gets, the glyphs by the anchor, the characters kept, cut or added blank,
// and the bytes after the table.
#include "core/reshape/psf_resize.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/charmap/psf_characters.h"
#include "core/charmap/psf_table.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A PSF1 8xheight font whose glyph g has every row g's low byte, with
// glyph g drawing U+0100 + g when `table`, and `tail` after the table.
Bytes psf1(int height, int count, bool table, const Bytes& tail = {}) {
  Bytes out = {0x36, 0x04, static_cast<std::uint8_t>(count == 512 ? 1 : 0),
               static_cast<std::uint8_t>(height)};
  for (int g = 0; g < count; ++g) out.insert(out.end(), height, static_cast<std::uint8_t>(g));
  if (table) {
    out[2] |= kPsf1ModeHasTable;
    GlyphCharacters characters;
    characters.glyphs.resize(count);
    for (int g = 0; g < count; ++g) characters.glyphs[g] = {{0x100u + g}};
    Bytes bytes;
    Reason why;
    EXPECT_TRUE(encodePsfTable(characters, PsfKind::Psf1, &bytes, &why));
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

PsfHeader headerOf(const Bytes& content) {
  PsfHeader header;
  Reason why;
  EXPECT_TRUE(parsePsfHeader(content.data(), content.size(), PsfStrictness::File, &header, &why));
  return header;
}

GlyphCharacters charactersOf(const Bytes& content, PsfTableSpan* span = nullptr) {
  GlyphCharacters characters;
  PsfTableSpan unused;
  Reason why;
  EXPECT_TRUE(readPsfCharacters(content.data(), content.size(), headerOf(content), &characters,
                                span != nullptr ? span : &unused, &why));
  return characters;
}

struct ResizeCase {
  const char* name;
  int fromCount;
  GlyphShape to;
  PsfKind kind;  // of the result
};

void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }

class ResizePsf : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(ResizePsf, KeepsGlyphsCharactersAndTail) {
  const ResizeCase& c = GetParam();
  const Bytes tail = {'e', 'n', 'd'};
  const Bytes content = psf1(16, c.fromCount, true, tail);
  Bytes out;
  Reason why;
  ASSERT_TRUE(resizePsfContent(content, headerOf(content), c.to,
                               CellAnchor{RowAnchor::Bottom, ColumnAnchor::Left}, &out, &why));
  const PsfHeader header = headerOf(out);
  EXPECT_EQ(header.kind, c.kind);
  EXPECT_EQ(header.shape, c.to);
  EXPECT_TRUE(header.hasTable);
  PsfTableSpan span;
  const GlyphCharacters characters = charactersOf(out, &span);
  ASSERT_EQ(glyphCount(characters), static_cast<std::size_t>(c.to.count));
  for (int g = 0; g < c.to.count; ++g) {
    const std::uint8_t* glyph = out.data() + header.headerSize + g * header.glyphBytes;
    // Bottom-anchored: the kept rows are the old bottom ones, blank above
    // when the cell grew; a new glyph is blank and has no character.
    const bool old = g < c.fromCount;
    const int blankAbove = c.to.height > 16 ? c.to.height - 16 : 0;
    for (int y = 0; y < c.to.height; ++y) {
      const std::uint8_t expected = old && y >= blankAbove ? static_cast<std::uint8_t>(g) : 0;
      ASSERT_EQ(glyph[y * header.shape.rowBytes()], expected) << "glyph " << g << " row " << y;
    }
    if (old)
      EXPECT_EQ(characters.glyphs[g], std::vector<CharSequence>{{0x100u + g}}) << g;
    else
      EXPECT_TRUE(characters.glyphs[g].empty()) << g;
  }
  EXPECT_EQ(Bytes(out.begin() + span.start + span.length, out.end()), tail);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResizePsf,
    ::testing::Values(ResizeCase{"Psf1LowerStaysPsf1", 256, {8, 14, 256}, PsfKind::Psf1},
                      ResizeCase{"Psf1TallerTo512StaysPsf1", 256, {8, 20, 512}, PsfKind::Psf1},
                      ResizeCase{"Psf1512To256StaysPsf1", 512, {8, 16, 256}, PsfKind::Psf1},
                      ResizeCase{"Psf1WiderBecomesPsf2", 256, {9, 16, 256}, PsfKind::Psf2},
                      ResizeCase{"Psf1OtherCountBecomesPsf2", 256, {8, 16, 300}, PsfKind::Psf2}));

TEST(ResizePsf, Psf2KeepsItsHeaderFieldsAndStaysWithoutTable) {
  // A PSF2 of two 8x2 glyphs with a 4-byte longer header (kept as it is).
  Bytes content = {0x72, 0xB5, 0x4A, 0x86, 0, 0, 0, 0, 36, 0, 0, 0, 0, 0, 0, 0,
                   2,    0,    0,    0,    2, 0, 0, 0, 2,  0, 0, 0, 8, 0, 0, 0,
                   'x',  'y',  'z',  'w',  0x81, 0x42, 0x24, 0x18};
  Bytes out;
  Reason why;
  ASSERT_TRUE(resizePsfContent(content, headerOf(content), {16, 3, 3},
                               CellAnchor{RowAnchor::Top, ColumnAnchor::Right}, &out, &why));
  const PsfHeader header = headerOf(out);
  EXPECT_EQ(header.kind, PsfKind::Psf2);
  EXPECT_EQ(header.headerSize, 36u);
  EXPECT_FALSE(header.hasTable);
  EXPECT_EQ(header.shape, (GlyphShape{16, 3, 3}));
  EXPECT_EQ(Bytes(out.begin() + 32, out.begin() + 36), (Bytes{'x', 'y', 'z', 'w'}));
  // Two bytes a row, the old 8 columns at the right.
  EXPECT_EQ(Bytes(out.begin() + 36, out.end()),
            (Bytes{0, 0x81, 0, 0x42, 0, 0, 0, 0x24, 0, 0x18, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ResizePsf, ADamagedTableRefusesAndLeavesTheOutputAlone) {
  Bytes content = psf1(8, 256, true);
  content.resize(content.size() - 3);  // the last glyph's end marker cut
  Bytes out = {1, 2, 3};
  Reason why;
  PsfHeader header;
  ASSERT_TRUE(parsePsfHeader(content.data(), content.size(), PsfStrictness::Document, &header, &why));
  EXPECT_FALSE(resizePsfContent(content, header, {8, 8, 512}, CellAnchor{}, &out, &why));
  EXPECT_FALSE(why.ok());
  EXPECT_EQ(out, (Bytes{1, 2, 3}));
}

TEST(GlyphsFromHaveContent, InkOrACharacterPastTheCutCounts) {
  Bytes blank = psf1(8, 512, false);
  for (std::size_t i = 4 + 256 * 8; i < blank.size(); ++i) blank[i] = 0;
  EXPECT_FALSE(glyphsFromHaveContent(blank, headerOf(blank), 256));
  // Glyph 255 has ink, but it is not cut.
  EXPECT_TRUE(glyphsFromHaveContent(blank, headerOf(blank), 255));

  Bytes ink = blank;
  ink[4 + 511 * 8 + 7] = 0x01;
  EXPECT_TRUE(glyphsFromHaveContent(ink, headerOf(ink), 256));

  // Blank glyphs 256..511, but glyph 300 draws a character.
  Bytes withTable = psf1(8, 512, false);
  for (std::size_t i = 4 + 256 * 8; i < withTable.size(); ++i) withTable[i] = 0;
  GlyphCharacters characters;
  characters.glyphs.resize(512);
  characters.glyphs[300] = {{0x263A}};
  Reason why;
  ASSERT_TRUE(replacePsfCharacters(&withTable, headerOf(withTable), characters, &why));
  EXPECT_TRUE(glyphsFromHaveContent(withTable, headerOf(withTable), 256));
  EXPECT_FALSE(glyphsFromHaveContent(withTable, headerOf(withTable), 301));
}

}  // namespace
