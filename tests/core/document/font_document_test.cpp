// The document reader's walk over gzip members: the members' contents are
// joined, the limit counts over all of them, a member that fails refuses
// the file, and the two readings (any content, or only a font's) differ
// only on a gzip file of other bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/document/font_document.h"
#include "core/gzip/gzip.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes packed(std::size_t length, std::uint8_t fill) {
  const Bytes plain(length, fill);
  Bytes out;
  EXPECT_TRUE(gzipCompress(plain.data(), plain.size(), &out));
  return out;
}

Bytes join(const std::vector<Bytes>& parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(FontDocumentMembers, JoinsTheContentsAndCountsTheLimitOverAll) {
  const Bytes file = join({packed(300, 0x11), packed(200, 0x22), packed(5, 0x33)});
  FontDocument document;
  Reason reason;
  EXPECT_EQ(readFontDocument(file.data(), file.size(), &document, &reason, 505, GzipContent::Any),
            DocumentRead::Raw);
  EXPECT_EQ(document.packing, Packing::Gzip);
  Bytes want(300, 0x11);
  want.insert(want.end(), 200, 0x22);
  want.insert(want.end(), 5, 0x33);
  EXPECT_EQ(document.inflated, want);
  EXPECT_EQ(documentFormatName(document), "gzip");
  // One byte less in all: the last member goes past the limit.
  EXPECT_EQ(readFontDocument(file.data(), file.size(), &document, &reason, 504, GzipContent::Any),
            DocumentRead::Refused);
  EXPECT_EQ(reason.code, ReasonCode::GzipTooLarge);
  EXPECT_FALSE(document.packed());
  EXPECT_TRUE(document.inflated.empty());
}

TEST(FontDocumentMembers, AFailingMemberRefusesTheFileAndKeepsNothing) {
  Bytes second = packed(100, 0x44);
  second[second.size() - 8] ^= 0x01;  // its CRC-32
  const Bytes file = join({packed(300, 0x11), second});
  FontDocument document;
  Reason reason;
  EXPECT_EQ(readFontDocument(file.data(), file.size(), &document, &reason, kMaxInflatedBytes, GzipContent::Any),
            DocumentRead::Refused);
  EXPECT_EQ(reason.code, ReasonCode::GzipBadChecksum);
  EXPECT_FALSE(document.packed());
  EXPECT_TRUE(document.inflated.empty());
}

struct ReadingCase {
  const char* name;
  Bytes file;
  bool gzipWhenAny;  // the program reads the content
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }

std::vector<ReadingCase> readingCases() {
  Bytes trailing = packed(64, 0x41);
  trailing.push_back(0x00);
  return {
      {"OneMember", packed(64, 0x41), true},
      {"TwoMembers", join({packed(64, 0x41), packed(1, 0x42)}), true},
      {"BytesBehindTheMembers", trailing, false},
      {"EmptyContent", packed(0, 0x41), false},
  };
}

class FontDocumentReadings : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(FontDocumentReadings, DifferOnlyOnAGzipFileOfOtherBytes) {
  const ReadingCase& c = GetParam();
  FontDocument any, fontOnly;
  Reason reason;
  EXPECT_EQ(readFontDocument(c.file.data(), c.file.size(), &any, &reason, kMaxInflatedBytes, GzipContent::Any),
            DocumentRead::Raw);
  EXPECT_EQ(readFontDocument(c.file.data(), c.file.size(), &fontOnly, &reason), DocumentRead::Raw);
  EXPECT_EQ(any.packed(), c.gzipWhenAny);
  EXPECT_EQ(any.inflated.empty(), !c.gzipWhenAny);
  EXPECT_FALSE(fontOnly.packed());
  EXPECT_TRUE(fontOnly.inflated.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, FontDocumentReadings, ::testing::ValuesIn(readingCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
