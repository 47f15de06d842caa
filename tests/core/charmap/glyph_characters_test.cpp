// The per-glyph character lists: ownership (one glyph per character), the
// operations that move glyphs, the PSF table bytes and the text form.
#include <gtest/gtest.h>

#include "core/charmap/glyph_characters.h"
#include "core/charmap/psf_table.h"

namespace {

// Checks the lists that tie each glyph to its characters, where an entry is a sequence of code
// points and a single character is a sequence of one. The editing tests build a small list here,
// change it by glyph index and compare the lists or look up a character's owner. The later tests
// take the same structure through its other forms: separate single and sequence lists, a code
// page, the text table and the PSF bytes. Text and PSF tables go both ways, with bad input
// expected to be refused.
GlyphCharacters make(std::vector<std::vector<CharSequence>> glyphs) {
  GlyphCharacters c;
  c.glyphs = std::move(glyphs);
  return c;
}

TEST(GlyphCharacters, AddingACharacterAnotherGlyphHasMovesIt) {
  GlyphCharacters c = make({{{0x41}}, {{0x42}}, {}});
  // Starts at a value that neither call should give, so both the 0 of a real move and the -1 of a
  // refused one prove that the variable was written.
  int from = 7;
  EXPECT_TRUE(addGlyphCharacter(&c, 2, {0x41}, &from));
  EXPECT_EQ(from, 0);
  EXPECT_TRUE(c.glyphs[0].empty());
  EXPECT_EQ(glyphOfCharacter(c, {0x41}), 2);
  // Already there, out of range, empty: no change.
  EXPECT_FALSE(addGlyphCharacter(&c, 2, {0x41}, &from));
  EXPECT_EQ(from, -1);
  EXPECT_FALSE(addGlyphCharacter(&c, 3, {0x43}));
  EXPECT_FALSE(addGlyphCharacter(&c, 1, {}));
  EXPECT_EQ(c.glyphs[1], (std::vector<CharSequence>{{0x42}}));
}

TEST(GlyphCharacters, SinglesStayBeforeSequences) {
  GlyphCharacters c = make({{}});
  // Singles and sequences are added in turn. A single goes in front of the first sequence, and
  // within each group the order of adding is kept, so 0xC1 stays ahead of 0x391.
  addGlyphCharacter(&c, 0, {0x41, 0x301});
  addGlyphCharacter(&c, 0, {0xC1});
  addGlyphCharacter(&c, 0, {0x45, 0x301});
  addGlyphCharacter(&c, 0, {0x391});
  EXPECT_EQ(c.glyphs[0],
            (std::vector<CharSequence>{{0xC1}, {0x391}, {0x41, 0x301}, {0x45, 0x301}}));
  EXPECT_TRUE(charactersHaveSequences(c));
  EXPECT_TRUE(removeGlyphCharacter(&c, 0, {0x41, 0x301}));
  EXPECT_FALSE(removeGlyphCharacter(&c, 0, {0x41, 0x301}));
  EXPECT_EQ(glyphOfCharacter(c, {0x41, 0x301}), -1);
}

TEST(GlyphCharacters, SetListTakesCharactersFromOtherGlyphsAndDropsRepeats) {
  GlyphCharacters c = make({{{0x41}, {0x61}}, {{0x42}}});
  // The new list replaces the old one, so 0x42 ends up with no glyph; 0x61 leaves glyph 0, and the
  // second 0x62 is dropped.
  setGlyphCharacters(&c, 1, {{0x61}, {0x62}, {0x62}});
  EXPECT_EQ(c.glyphs[0], (std::vector<CharSequence>{{0x41}}));
  EXPECT_EQ(c.glyphs[1], (std::vector<CharSequence>{{0x61}, {0x62}}));
}

TEST(GlyphCharacters, SwapAndMoveCarryTheLists) {
  GlyphCharacters c = make({{{0x41}}, {{0x42}}, {{0x43}}, {{0x44}}});
  swapGlyphCharacters(&c, 0, 3);
  swapGlyphCharacters(&c, 0, 9);  // out of range: nothing
  EXPECT_EQ(glyphOfCharacter(c, {0x41}), 3);
  EXPECT_EQ(glyphOfCharacter(c, {0x44}), 0);
  // 0 -> 1, 1 -> 1 (the later wins), 2 -> dropped; 3 is past the list and
  // stays; glyphs 0 and 2 are reached by nothing.
  moveGlyphCharacters(&c, {1, 1, -1});
  // After the swap glyphs 0 to 3 hold 0x44, 0x42, 0x43 and 0x41. Glyphs 0 and 1 are both sent to
  // 1, where 0x42 wins, so 0x44 is gone from the lists, as is 0x43 with its target of -1.
  EXPECT_EQ(c.glyphs[0], (std::vector<CharSequence>{}));
  EXPECT_EQ(c.glyphs[1], (std::vector<CharSequence>{{0x42}}));
  EXPECT_EQ(c.glyphs[2], (std::vector<CharSequence>{}));
  EXPECT_EQ(c.glyphs[3], (std::vector<CharSequence>{{0x41}}));
}

TEST(GlyphCharacters, DropRepeatedKeepsTheFirstOwner) {
  GlyphCharacters c = make({{{0x41}, {0x42}}, {{0x41}, {0x43}}, {{0x42}}});
  // The result counts removed entries, not glyphs touched: 0x41 leaves glyph 1 and 0x42 leaves
  // glyph 2.
  EXPECT_EQ(dropRepeatedCharacters(&c), 2u);
  EXPECT_EQ(c.glyphs[0], (std::vector<CharSequence>{{0x41}, {0x42}}));
  EXPECT_EQ(c.glyphs[1], (std::vector<CharSequence>{{0x43}}));
  EXPECT_TRUE(c.glyphs[2].empty());
  // Shrinking discards the lists past the new count, so 0x43, which stood on glyph 1, has no owner
  // afterwards.
  resizeGlyphCharacters(&c, 1);
  EXPECT_EQ(glyphCount(c), 1u);
  EXPECT_EQ(glyphOfCharacter(c, {0x43}), -1);
}

TEST(GlyphCharacters, ListsRoundTripThroughFontGlyphsForm) {
  // Both lists are indexed by glyph and must have the same length here: glyph 0 has entries in
  // both, glyph 1 only a sequence, glyph 2 only a single.
  const std::vector<std::vector<std::uint32_t>> chars = {{0x41, 0x391}, {}, {0x43}};
  const std::vector<std::vector<CharSequence>> sequences = {{{0x41, 0x301}}, {{0x43, 0x327}}, {}};
  const GlyphCharacters c = charactersFromLists(chars, sequences);
  ASSERT_EQ(glyphCount(c), 3u);
  EXPECT_EQ(glyphOfCharacter(c, {0x43, 0x327}), 1);
  std::vector<std::vector<std::uint32_t>> chars2;
  std::vector<std::vector<CharSequence>> sequences2;
  charactersToLists(c, &chars2, &sequences2);
  EXPECT_EQ(chars2, chars);
  EXPECT_EQ(sequences2, sequences);
}

TEST(GlyphCharacters, CodePageGivesMainAndSecondToTheFirst256) {
  CodePageTable table{};
  table.main[0x41] = 0x41;
  table.main[0xB3] = 0x2502;
  table.second[0xB3] = 0x2503;
  const GlyphCharacters c = charactersFromCodePage(table, 512);
  ASSERT_EQ(glyphCount(c), 512u);
  EXPECT_EQ(c.glyphs[0xB3], (std::vector<CharSequence>{{0x2502}, {0x2503}}));
  EXPECT_EQ(glyphOfCharacter(c, {0x41}), 0x41);
  EXPECT_TRUE(c.glyphs[0].empty());
  // 0x141 is 0x41 + 256, so this would fail if the table were repeated for the upper half of the
  // 512 glyphs.
  EXPECT_TRUE(c.glyphs[0x141].empty());
  // A table entry of 0 stands for no character, not for U+0000, so an all-zero table yields empty
  // lists.
  EXPECT_TRUE(charactersEmpty(charactersFromCodePage(CodePageTable{}, 256)));
}

// The text form, compared with what psfxtable printed for a PSF2 font with
// these characters (kbd 2.x, "-ot"): lower-case hex, a sequence's points
// joined by ", ".
TEST(CharacterTableText, FormatsAsPsfxtableDoes) {
  const GlyphCharacters c =
      make({{{0x41}, {0x41, 0x301}, {0x45, 0x301}}, {{0x42}, {0x392}}, {{0x43, 0x327}}, {}});
  // A glyph without characters still gets its line, number and tab, so the text has one line per
  // glyph.
  EXPECT_EQ(formatCharacterTable(c),
            "#\n# Character table extracted from font\n#\n"
            "0x000\tU+0041 U+0041, U+0301 U+0045, U+0301\n"
            "0x001\tU+0042 U+0392\n"
            "0x002\tU+0043, U+0327\n"
            "0x003\t\n");
  GlyphCharacters back;
  std::size_t bad = 0;
  ASSERT_TRUE(parseCharacterTable(formatCharacterTable(c), 4, &back, &bad));
  EXPECT_EQ(back.glyphs, c.glyphs);
  // Code points are padded to four digits but not cut to them: 0x41 gives 0041, 0x1F600 keeps all
  // five.
  EXPECT_EQ(codePointText(0x1F600), "U+1F600");
  EXPECT_EQ(codePointText(0x41), "U+0041");
}

struct TableCase {
  const char* name;
  const char* text;
  std::vector<std::vector<CharSequence>> expected;  // 4 glyphs
};

// psfaddtable's input forms: numbers in three bases, ranges, idem,
// sequences written with or without blanks, comments.
const TableCase kTableCases[] = {
    {"bases", "0x1 U+0041\n02 U+0042 # octal\n3 u+0043\n", {{}, {{0x41}}, {{0x42}}, {{0x43}}}},
    {"ranges", "0-3 U+0030-U+0033\n", {{{0x30}}, {{0x31}}, {{0x32}}, {{0x33}}}},
    {"idem", "0x1-0x2 idem\n", {{}, {{1}}, {{2}}, {}}},
    {"sequences", "0 U+0041,U+0301 U+0045 , U+0301\n# comment\n\n0 U+00C1\n",
     {{{0xC1}, {0x41, 0x301}, {0x45, 0x301}}, {}, {}, {}}},
    // Kept as written, as psfaddtable does (Arabic-Fixed15 names U+0073
    // twice at 0x73).
    {"repeats_kept", "0 U+0041 U+0041\n1 U+0041\n", {{{0x41}, {0x41}}, {{0x41}}, {}, {}}},
};

class CharacterTableCases : public testing::TestWithParam<TableCase> {};

TEST_P(CharacterTableCases, Parses) {
  GlyphCharacters c;
  std::size_t bad = 0;
  ASSERT_TRUE(parseCharacterTable(GetParam().text, 4, &c, &bad)) << "line " << bad;
  EXPECT_EQ(c.glyphs, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Forms, CharacterTableCases, testing::ValuesIn(kTableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Here line is the number of the refused line, counted from 1.
struct BadTableCase {
  const char* name;
  const char* text;
  std::size_t line;
};

// A glyph range needs a code point range of equal length: 0-2 is three glyphs, U+0041-U+0042 only
// two characters. With 4 glyphs the last valid number is 3, and 0x110000 is one past the last
// Unicode code point.
const BadTableCase kBadTables[] = {
    {"glyph_past_count", "0 U+0041\n4 U+0042\n", 2},
    {"range_lengths_differ", "0-2 U+0041-U+0042\n", 1},
    {"single_for_a_range", "0-1 U+0041\n", 1},
    {"not_a_code_point", "0 0x41\n", 1},
    {"surrogate", "0 U+D800\n", 1},
    {"above_unicode", "0 U+110000\n", 1},
    {"sequence_of_one", "0 U+0041,\n", 1},
    {"no_number", "x U+0041\n", 1},
};

class BadCharacterTables : public testing::TestWithParam<BadTableCase> {};

TEST_P(BadCharacterTables, RefusedAtTheLine) {
  // Begins with one glyph rather than none, so a parser that cleared the output or resized it to 4
  // before failing would be noticed.
  GlyphCharacters c = make({{{0x99}}});
  std::size_t bad = 0;
  EXPECT_FALSE(parseCharacterTable(GetParam().text, 4, &c, &bad));
  EXPECT_EQ(bad, GetParam().line);
  EXPECT_EQ(glyphCount(c), 1u);  // untouched
}

INSTANTIATE_TEST_SUITE_P(Faults, BadCharacterTables, testing::ValuesIn(kBadTables),
                         [](const auto& info) { return std::string(info.param.name); });

// PSF table bytes: glyph 0 "A" and the sequence A + U+0301, glyph 1 none,
// glyph 2 U+20AC.
TEST(PsfTable, EncodesAndDecodesBothKinds) {
  // Glyph 0 lists its sequence first on purpose: the encoder has to write the single ahead of it,
  // because after a sequence mark the bytes up to the end mark belong to sequences.
  const GlyphCharacters c = make({{{0x41, 0x301}, {0x41}}, {}, {{0x20AC}}});
  std::vector<std::uint8_t> psf2, psf1;
  Reason error;
  ASSERT_TRUE(encodePsfTable(c, PsfKind::Psf2, &psf2, &error));
  // PSF2 holds UTF-8, with 0xFE opening a sequence and 0xFF ending a glyph: U+0301 is CC 81,
  // U+20AC is E2 82 AC. PSF1 holds 16-bit little-endian words, with 0xFFFE and 0xFFFF as the
  // marks.
  EXPECT_EQ(psf2, (std::vector<std::uint8_t>{0x41, 0xFE, 0x41, 0xCC, 0x81, 0xFF, 0xFF, 0xE2,
                                             0x82, 0xAC, 0xFF}));
  ASSERT_TRUE(encodePsfTable(c, PsfKind::Psf1, &psf1, &error));
  EXPECT_EQ(psf1, (std::vector<std::uint8_t>{0x41, 0, 0xFE, 0xFF, 0x41, 0, 0x01, 0x03, 0xFF,
                                             0xFF, 0xFF, 0xFF, 0xAC, 0x20, 0xFF, 0xFF}));
  for (PsfKind kind : {PsfKind::Psf1, PsfKind::Psf2}) {
    const auto& bytes = kind == PsfKind::Psf1 ? psf1 : psf2;
    // The extra byte shows that decoding stops at the third glyph's end mark: used must be 16 for
    // PSF1 and 11 for PSF2, without the tail.
    std::vector<std::uint8_t> withTail = bytes;
    withTail.push_back(0x55);
    GlyphCharacters back;
    std::size_t used = 0;
    ASSERT_TRUE(decodePsfTable(kind, 3, withTail.data(), withTail.data() + withTail.size(), &back,
                               &used, &error));
    EXPECT_EQ(used, bytes.size());
    EXPECT_EQ(back.glyphs[0], (std::vector<CharSequence>{{0x41}, {0x41, 0x301}}));
    EXPECT_TRUE(back.glyphs[1].empty());
    EXPECT_EQ(back.glyphs[2], (std::vector<CharSequence>{{0x20AC}}));
    // One byte short: the last glyph's end mark is missing.
    EXPECT_FALSE(decodePsfTable(kind, 3, bytes.data(), bytes.data() + bytes.size() - 1, &back,
                                &used, &error));
    EXPECT_EQ(error.code, ReasonCode::PsfTableTruncated);
  }
}

TEST(PsfTable, Psf1RefusesCharactersAboveItsRange) {
  std::vector<std::uint8_t> out;
  Reason error;
  // PSF1 stores a character in 16 bits, and 0x1F600 needs 17.
  EXPECT_FALSE(encodePsfTable(make({{}, {{0x1F600}}}), PsfKind::Psf1, &out, &error));
  EXPECT_EQ(error.code, ReasonCode::Psf1CharacterAbove);
  const std::uint8_t bad[] = {0xC0, 0x80, 0xFF};  // an overlong NUL
  GlyphCharacters c;
  std::size_t used = 0;
  EXPECT_FALSE(decodePsfTable(PsfKind::Psf2, 1, bad, bad + 3, &c, &used, &error));
  EXPECT_EQ(error.code, ReasonCode::PsfBadUtf8);
}

}  // namespace
