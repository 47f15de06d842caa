// Plain rules of the 9xN window: the creation check and the cell bitmaps.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <string>
#include <vector>

#include "core/nine/nine_rules.h"
#include "core/font/view_codes.h"

namespace {

// Checks three rules of the 9xN window that need no window to run: whether a record list fits into
// the file, which look a cell of the code table gets, and which codes are hidden. The first runs
// as a parameterized test over fitCases, the others as plain loops. The hatched cells in the look
// table carry codes that the last test expects to be hidden.
struct FitCase {
  std::string name;
  std::uint32_t fileSize;
  std::uint32_t glyphHeight;
  std::uint32_t fontOffset;
  std::int32_t nineChoice;
  std::uint32_t nineOffsetBefore;
  bool fits;
  std::uint32_t nineOffsetAfter;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

// A record is glyphHeight + 1 bytes; "after the font" means fontOffset +
// 256 * glyphHeight (4096 for 16 rows at offset 0).
std::vector<FitCase> fitCases() {
  // With 16 rows at offset 0 the list starts at 4096 and needs 17 bytes, so 4113 bytes fit and
  // 4112 do not. Anywhere, 14 rows need 15 bytes: 85 + 15 = 100 fits, 86 does not. 0xFFFFFFF0 + 17
  // would wrap to 1 in 32 bits and must still be refused.
  return {
      {"AfterFontOneRecordFits", 4096 + 17, 16, 0, kNineAfterFont, 7, true, 4096},
      {"AfterFontOneByteShort", 4096 + 16, 16, 0, kNineAfterFont, 7, false, 7},
      {"AfterFontAtAnOffset", 29632 + 4096 + 17, 16, 29632, kNineAfterFont, 0, true, 29632 + 4096},
      {"AfterFontEightRows", 100 + 2048 + 9, 8, 100, kNineAfterFont, 0, true, 100 + 2048},
      {"AfterFontFileTooShortForTheFont", 1000, 16, 0, kNineAfterFont, 3, false, 3},
      {"AfterFontOffsetBehindTheEnd", 1000, 16, 5000, kNineAfterFont, 3, false, 3},
      {"AnywhereExactFit", 100, 14, 0, kNineAnywhere, 85, true, 85},
      {"AnywhereOneByteShort", 100, 14, 0, kNineAnywhere, 86, false, 86},
      {"AnywhereOffsetNearTheTopOfTheRange", 100, 16, 0, kNineAnywhere, 0xFFFFFFF0u, false,
       0xFFFFFFF0u},
      {"NoFile", 0, 8, 0, kNineAnywhere, 0, false, 0},
      {"NoFileAfterFont", 0, 8, 0, kNineAfterFont, 0, false, 0},
  };
}

class NineListFits : public ::testing::TestWithParam<FitCase> {};

TEST_P(NineListFits, OpensOnlyWhereARecordFits) {
  const FitCase& c = GetParam();
  // nineListFits takes the offset by reference and may replace it, so it works on a copy. It moves
  // to the end of the font only on success; a refusal must leave the old value, such as 7, in
  // place.
  std::uint32_t nineOffset = c.nineOffsetBefore;
  EXPECT_EQ(nineListFits(c.fileSize, c.glyphHeight, c.fontOffset, c.nineChoice, nineOffset),
            c.fits);
  EXPECT_EQ(nineOffset, c.nineOffsetAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, NineListFits, ::testing::ValuesIn(fitCases()),
                         [](const auto& info) { return info.param.name; });

TEST(NineCellBitmap, ChoosesByTheFirstRuleThatApplies) {
  struct Row {
    const char* what;
    // Row, then column, with -1 for a label; the code is row * 16 + column, so {13, 15} is 223.
    Cell cell;
    bool hasRecord;
    int marked;
    CellLook bitmap;
  };
  // The order of the rules shows where two apply: the hatch wins over the mark (code 223), and the
  // mark wins over a missing record (code 0x41).
  const Row rows[] = {
      {"label row", {3, -1}, false, -1, CellLook::kLabel},
      {"label column", {-1, 3}, false, -1, CellLook::kLabel},
      {"corner", {-1, -1}, false, -1, CellLook::kLabel},
      {"code 0", {0, 0}, false, -1, CellLook::kHatch},
      {"code 176 with a record", {11, 0}, true, -1, CellLook::kHatch},
      {"code 223 marked", {13, 15}, true, 223, CellLook::kHatch},
      {"code 175 without a record", {10, 15}, false, -1, CellLook::kPastEnd},
      {"code 224 with a record", {14, 0}, true, -1, CellLook::kKey},
      {"code 1 with a record", {0, 1}, true, -1, CellLook::kKey},
      {"marked code with a record", {4, 1}, true, 0x41, CellLook::kKeyPressed},
      {"marked code without a record", {4, 1}, false, 0x41, CellLook::kKeyPressed},
      {"another code than the marked one", {4, 2}, true, 0x41, CellLook::kKey},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(nineCellLook(r.cell, r.hasRecord, r.marked), r.bitmap) << r.what;
  }
}

TEST(NineHiddenCodes, AreZeroAndTheBoxDrawingRange) {
  for (int code = 0; code < 256; ++code) {
    // 0xB0 to 0xDF is 176 to 223, both ends included.
    const bool hidden = code == 0 || (code >= 0xB0 && code <= 0xDF);
    EXPECT_EQ(isHiddenNineCode(code), hidden) << code;
  }
}

}  // namespace
