// The finder's work on gzip members inside data is bounded: each deflate
// stream is inflated once however many headers lead into it, and all
// members together inflate to no more than the file's budget; the members
// left out are named.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/finder/font_finder.h"
#include "core/gzip/inflate_budget.h"
#include "tests/core/finder/gzip_bomb.h"

namespace {

using finder::SkippedMember;

TEST(FinderInflateBudget, HeadersSharingOneStreamInflateItOnce) {
  constexpr std::size_t kHeaders = 400;
  const gzip_bomb::Bytes file = gzip_bomb::sharedStream(kHeaders, std::size_t{4} << 20);
  const finder::ScanResult result = finder::findFonts(file.data(), static_cast<std::uint32_t>(file.size()));
  ASSERT_EQ(result.skipped.size(), kHeaders - 1) << "all but the first header are skipped";
  for (std::size_t i = 0; i < result.skipped.size(); ++i) {
    EXPECT_EQ(result.skipped[i].why, SkippedMember::SameStream) << i;
    EXPECT_EQ(result.skipped[i].offset, 10 * (i + 1)) << i;
    EXPECT_EQ(result.skipped[i].first, 0u) << i;
  }
}

// Separate streams of 8 MiB each: the budget of a file of some 80 KB
// (24 MiB and four times its size) lets three through whole and cuts the
// fourth; the rest are skipped.
TEST(FinderInflateBudget, SeparateStreamsStopAtTheFilesBudget) {
  constexpr std::size_t kMembers = 10;
  const gzip_bomb::Bytes file = gzip_bomb::separateStreams(kMembers, std::size_t{8} << 20);
  const finder::ScanResult result = finder::findFonts(file.data(), static_cast<std::uint32_t>(file.size()));
  EXPECT_EQ(result.inflateBudget, InflateBudget::kAllowance + 4 * file.size());
  const std::size_t memberBytes = file.size() / kMembers;
  ASSERT_EQ(result.skipped.size(), kMembers - 3);
  EXPECT_EQ(result.skipped[0].why, SkippedMember::BudgetCut);
  EXPECT_EQ(result.skipped[0].offset, 3 * memberBytes);
  for (std::size_t i = 1; i < result.skipped.size(); ++i) {
    EXPECT_EQ(result.skipped[i].why, SkippedMember::BudgetSpent) << i;
    EXPECT_EQ(result.skipped[i].offset, (3 + i) * memberBytes) << i;
  }
}

struct StartCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  bool found;
  std::size_t start;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class DataStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(DataStartTest, SkipsTheOptionalFields) {
  const StartCase& c = GetParam();
  std::size_t start = 0;
  EXPECT_EQ(gzipDataStart(c.bytes.data(), c.bytes.size(), 0, &start), c.found);
  if (c.found) {
    EXPECT_EQ(start, c.start);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Headers, DataStartTest,
    ::testing::ValuesIn(std::vector<StartCase>{
        {"Plain", {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 3, 0xAA}, true, 10},
        {"ExtraNameCommentCrc",
         {0x1F, 0x8B, 8, 0x1E, 0, 0, 0, 0, 0, 3, 2, 0, 9, 9, 'n', 0, 'c', 0, 0x12, 0x34, 0xAA},
         true, 20},
        {"NameWithoutEnd", {0x1F, 0x8B, 8, 0x08, 0, 0, 0, 0, 0, 3, 'n', 'a'}, false, 0},
        {"ExtraPastTheEnd", {0x1F, 0x8B, 8, 0x04, 0, 0, 0, 0, 0, 3, 0xFF, 0}, false, 0},
        {"ShorterThanAHeader", {0x1F, 0x8B, 8}, false, 0},
    }),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
