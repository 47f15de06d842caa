/*
 * Runs historyItemText over a table of rows and paths and compares the whole string, so digit,
 * blank and path are checked together.
 */
#include "core/text/menu_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct HistoryCase {
  const char* name;
  // Counted from 0, while the digit shown counts from 1: row 4 gives "~5 ".
  int row;
  const char* fileName;
  const char* expected;
};

void PrintTo(const HistoryCase& c, std::ostream* os) { *os << c.name; }

class HistoryItemText : public ::testing::TestWithParam<HistoryCase> {};

// A single tilde marks the mnemonic, so one from the path must be doubled: "a~b" becomes "a~~b".
TEST_P(HistoryItemText, PutsTheDigitMnemonicFirstAndShowsTildesAsThemselves) {
  const HistoryCase& c = GetParam();
  EXPECT_EQ(historyItemText(c.row, c.fileName), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryItemText,
    ::testing::Values(HistoryCase{"First", 0, "/tmp/a.bin", "~1 /tmp/a.bin"},
                      HistoryCase{"Fifth", 4, "/tmp/e.bin", "~5 /tmp/e.bin"},
                      HistoryCase{"TildeInName", 1, "/home/u/~old/a~b", "~2 /home/u/~~old/a~~b"},
                      HistoryCase{"TrailingTilde", 2, "/t/x~", "~3 /t/x~~"},
                      HistoryCase{"Ampersand", 3, "/t/a&b", "~4 /t/a&b"}),
    [](const ::testing::TestParamInfo<HistoryCase>& info) { return info.param.name; });

}  // namespace
