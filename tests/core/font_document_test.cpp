// The document reader's walk over gzip members, with an inflater of its own
// that the test controls: the members' contents are joined, the 1 GiB
// limit counts over all of them, a member that fails refuses the file, and
// the two readings (any content, or only a font's) differ only on a gzip
// file of other bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/document/font_document.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A member for the fake inflater: a gzip header whose time field holds the
// content's length and whose OS byte is the content's fill byte; 0xEE as
// the fill makes the member fail.
Bytes member(std::uint32_t length, std::uint8_t fill) {
  return {0x1F, 0x8B, 0x08, 0x00, static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
          static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24), 0x00, fill};
}

std::vector<std::size_t> limitsSeen;

bool fakeInflate(const std::uint8_t* data, std::size_t size, std::size_t limit, Bytes* out,
                 std::string* reason, std::size_t* used) {
  limitsSeen.push_back(limit);
  const std::uint32_t length = data[4] | (data[5] << 8) | (data[6] << 16) | (std::uint32_t{data[7]} << 24);
  if (size < 10 || data[9] == 0xEE || length > limit) {
    *reason = "broken";
    return false;
  }
  out->assign(length, data[9]);
  *used = 10;
  return true;
}

Bytes join(const std::vector<Bytes>& parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(FontDocumentMembers, JoinsTheContentsAndCountsTheLimitOverAll) {
  limitsSeen.clear();
  const Bytes file = join({member(300, 0x11), member(200, 0x22), member(5, 0x33)});
  FontDocument document;
  std::string reason;
  EXPECT_EQ(readFontDocument(file.data(), file.size(), fakeInflate, &document, &reason, GzipContent::Any),
            DocumentRead::Raw);
  EXPECT_TRUE(document.gzip);
  Bytes want(300, 0x11);
  want.insert(want.end(), 200, 0x22);
  want.insert(want.end(), 5, 0x33);
  EXPECT_EQ(document.inflated, want);
  EXPECT_EQ(limitsSeen, (std::vector<std::size_t>{kMaxInflatedBytes, kMaxInflatedBytes - 300,
                                                  kMaxInflatedBytes - 500}));
  EXPECT_EQ(documentFormatName(document), "gzip");
}

TEST(FontDocumentMembers, AFailingMemberRefusesTheFileAndKeepsNothing) {
  const Bytes file = join({member(300, 0x11), member(10, 0xEE)});
  FontDocument document;
  std::string reason;
  EXPECT_EQ(readFontDocument(file.data(), file.size(), fakeInflate, &document, &reason, GzipContent::Any),
            DocumentRead::Refused);
  EXPECT_EQ(reason, "broken");
  EXPECT_FALSE(document.gzip);
  EXPECT_TRUE(document.inflated.empty());
}

struct ReadingCase {
  const char* name;
  Bytes file;
  bool gzipWhenAny;  // the program reads the content
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }

std::vector<ReadingCase> readingCases() {
  Bytes trailing = member(64, 0x41);
  trailing.push_back(0x00);
  return {
      {"OneMember", member(64, 0x41), true},
      {"TwoMembers", join({member(64, 0x41), member(1, 0x42)}), true},
      {"BytesBehindTheMembers", trailing, false},
      {"EmptyContent", member(0, 0x41), false},
  };
}

class FontDocumentReadings : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(FontDocumentReadings, DifferOnlyOnAGzipFileOfOtherBytes) {
  const ReadingCase& c = GetParam();
  FontDocument any, fontOnly;
  std::string reason;
  EXPECT_EQ(readFontDocument(c.file.data(), c.file.size(), fakeInflate, &any, &reason, GzipContent::Any),
            DocumentRead::Raw);
  EXPECT_EQ(readFontDocument(c.file.data(), c.file.size(), fakeInflate, &fontOnly, &reason), DocumentRead::Raw);
  EXPECT_EQ(any.gzip, c.gzipWhenAny);
  EXPECT_FALSE(fontOnly.gzip);
  EXPECT_TRUE(fontOnly.inflated.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, FontDocumentReadings, ::testing::ValuesIn(readingCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
