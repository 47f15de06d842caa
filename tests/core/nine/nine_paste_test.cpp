// A paste of several glyphs into the 9xN records: which code each glyph
// goes to, and a glyph of any shape as the 8-pixel rows a record stores.
#include "core/nine/nine_paste.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Checks the two steps of pasting several glyphs into 9xN records. ninePasteTargets turns the
// cursor's code and a glyph count into one target per glyph, and nineRowsOfGlyph cuts a glyph of
// some shape down to one byte per row. Both are driven by tables of named cases, and the two steps
// are tested independently of each other.
struct TargetCase {
  const char* name;
  std::vector<int> recordCodes;
  int cursor;
  int count;
  std::vector<int> targets;
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class NinePasteTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(NinePasteTargets, EachGlyphGoesToItsCodeWhereThatHasARecord) {
  // The index holds pointers, and only null or not null matters here, so one byte per code is
  // enough to point at. Codes that are not listed stay null and count as having no record.
  std::uint8_t glyphs[256] = {};
  NineIndex index{};
  for (int code : GetParam().recordCodes) index.glyph[code] = &glyphs[code];
  EXPECT_EQ(ninePasteTargets(index, GetParam().cursor, GetParam().count), GetParam().targets);
}

// Glyph i belongs to code cursor + i, and a missing record does not shift the later glyphs: from
// 0x41 with no record for 0x42, the third glyph still goes to 0x43. The result keeps one entry per
// glyph, with -1 for those that go nowhere, as for 0xFE + 2 = 0x100.
INSTANTIATE_TEST_SUITE_P(
    Cases, NinePasteTargets,
    ::testing::Values(
        TargetCase{"EveryCodeHasARecord", {0x41, 0x42, 0x43, 0x44}, 0x42, 3, {0x42, 0x43, 0x44}},
        TargetCase{"ACodeWithoutARecordTakesNothing", {0x41, 0x43}, 0x41, 3, {0x41, -1, 0x43}},
        TargetCase{"PastTheListsLastRecord", {0x41, 0x42}, 0x41, 4, {0x41, 0x42, -1, -1}},
        TargetCase{"PastCode255", {0xFE, 0xFF}, 0xFE, 3, {0xFE, 0xFF, -1}},
        TargetCase{"TheCursorsCodeWithoutARecordTakesNone", {0x42, 0x43}, 0x41, 3, {-1, -1, -1}},
        TargetCase{"BoxDrawingCodesWithARecordTakeTheirGlyph", {0xAF, 0xB0}, 0xAF, 2, {0xAF, 0xB0}},
        TargetCase{"NothingCopied", {0x41}, 0x41, 0, {}},
        TargetCase{"CursorOutsideTheTable", {0x41}, -1, 2, {-1, -1}}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

struct RowsCase {
  const char* name;
  GlyphShape shape;
  // Rows from top to bottom, each padded to whole bytes, with the leftmost pixel in bit 7.
  std::vector<std::uint8_t> glyph;
  int height;
  std::vector<std::uint8_t> rows;
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

class NineRowsOfGlyph : public ::testing::TestWithParam<RowsCase> {};

TEST_P(NineRowsOfGlyph, KeepsTheLeftmostEightPixelsOfEachRow) {
  // The 0xEE filling exposes rows that were left unwritten: a glyph shorter than the record must
  // have its missing rows set to zero.
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(GetParam().height), 0xEE);
  nineRowsOfGlyph(GetParam().glyph.data(), GetParam().shape, rows.data(), GetParam().height);
  EXPECT_EQ(rows, GetParam().rows);
}

// A row 9 pixels wide takes two bytes, so the kept bytes are at 0, 2, 4 and so on; {1, 0, 2, 0,
// ...} cut to height 2 gives {1, 2}.
INSTANTIATE_TEST_SUITE_P(
    Cases, NineRowsOfGlyph,
    ::testing::Values(
        RowsCase{"EightWideAsItIs", {8, 3, 1}, {0x81, 0x42, 0x3C}, 3, {0x81, 0x42, 0x3C}},
        // The ninth column (bit 7 of each row's second byte) is not stored.
        RowsCase{"NineWideDropsTheNinthColumn", {9, 2, 1}, {0xFF, 0x80, 0x01, 0x80}, 2, {0xFF, 0x01}},
        RowsCase{"SixteenWideKeepsItsLeftHalf", {16, 2, 1}, {0xF0, 0x0F, 0x12, 0x34}, 2, {0xF0, 0x12}},
        RowsCase{"SixWideAsItIs", {6, 2, 1}, {0xFC, 0x84}, 2, {0xFC, 0x84}},
        RowsCase{"ShorterGlyphLeavesZeroRowsBelow", {8, 2, 1}, {0x18, 0x24}, 4, {0x18, 0x24, 0, 0}},
        RowsCase{"TallerGlyphGivesItsFirstRows", {9, 4, 1}, {1, 0, 2, 0, 3, 0, 4, 0}, 2, {1, 2}}),
    [](const ::testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

}  // namespace
