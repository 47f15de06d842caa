// The windows' ids against the table logic: each navigation command has its
// own offset step and every other command none; each cell look has its own
// bitmap.
#include "views/table_ids.h"

#include <gtest/gtest.h>

#include <set>

#include "resources/ids.h"

namespace {

TEST(TableIds, EachNavigationCommandHasItsStep) {
  const struct {
    unsigned command;
    OffsetStep step;
  } steps[] = {
      {CMD_LEFT, OffsetStep::kByteBack},     {CMD_RIGHT, OffsetStep::kByteOn},
      {CMD_UP, OffsetStep::kGlyphBack},      {CMD_DOWN, OffsetStep::kGlyphOn},
      {CMD_PAGE_UP, OffsetStep::kColumnBack}, {CMD_PAGE_DOWN, OffsetStep::kColumnOn},
      {CMD_HOME, OffsetStep::kFontBack},     {CMD_END, OffsetStep::kFontOn},
  };
  for (const auto& s : steps) {
    // The start value differs from the expected one in each row: kFontOn in general, kByteBack for
    // the CMD_END row, which expects kFontOn. A call that returns true without writing step
    // therefore fails the comparison below.
    OffsetStep step = OffsetStep::kFontOn == s.step ? OffsetStep::kByteBack : OffsetStep::kFontOn;
    ASSERT_TRUE(offsetStepOfCommand(s.command, &step)) << s.command;
    EXPECT_EQ(step, s.step) << s.command;
  }
  for (unsigned other : {CMD_SIZE_8X8, CMD_EXIT, CMD_NINE_WINDOW, IDM_UNDO, 0u}) {
    // A refused command must leave the caller's step alone, so the kGlyphOn set here has to
    // survive the call.
    OffsetStep step = OffsetStep::kGlyphOn;
    EXPECT_FALSE(offsetStepOfCommand(other, &step)) << other;
    EXPECT_EQ(step, OffsetStep::kGlyphOn) << "left as it was for " << other;
  }
}

TEST(TableIds, EachLookHasItsBitmap) {
  const struct {
    CellLook look;
    unsigned bitmap;
  } looks[] = {
      {CellLook::kKey, IDB_KEY},         {CellLook::kKeyPressed, IDB_KEY_PRESSED},
      {CellLook::kLabel, IDB_LABEL},     {CellLook::kPastEnd, IDB_PAST_END},
      {CellLook::kKeyCut, IDB_KEY_CUT},  {CellLook::kHatch, IDB_HATCH},
  };
  // The row checks alone would pass if two IDB ids had the same number. The set drops duplicates,
  // so one shared bitmap would leave 5 entries instead of 6.
  std::set<unsigned> seen;
  for (const auto& l : looks) {
    EXPECT_EQ(bitmapOfLook(l.look), l.bitmap);
    seen.insert(bitmapOfLook(l.look));
  }
  EXPECT_EQ(seen.size(), 6u);
}

}  // namespace
