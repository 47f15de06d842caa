// The 9xN record list: its walk into the index by code and the record move.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/nine/nine_records.h"

namespace {

// Appends one record: the code byte, then `height` glyph rows that all hold
// `fill` (so every record's glyph is told apart by one byte value).
void addRecord(std::vector<std::uint8_t>& bytes, std::uint8_t code, std::uint32_t height,
               std::uint8_t fill) {
  bytes.push_back(code);
  bytes.insert(bytes.end(), height, fill);
}

// The index as code -> offset of its glyph bytes in `bytes`.
std::map<int, std::uint32_t> offsetsOf(const NineIndex& index, const std::vector<std::uint8_t>& bytes) {
  std::map<int, std::uint32_t> found;
  for (int code = 0; code < 256; ++code) {
    if (index.glyph[code]) found[code] = static_cast<std::uint32_t>(index.glyph[code] - bytes.data());
  }
  return found;
}

struct ListCase {
  std::string name;
  std::vector<std::uint8_t> bytes;  // the whole data (the test adds the 17 zero bytes behind)
  std::uint32_t size;               // the data size the walk is told
  std::uint32_t height;
  std::uint32_t nineOffset;
  std::map<int, std::uint32_t> expected;  // code -> offset of its glyph bytes
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

std::vector<ListCase> listCases() {
  std::vector<ListCase> cases;
  {
    // 100 bytes of something else, then records 1, 2, 3 of 8 rows and an end
    // mark. Glyph offsets: 100 + 1, 100 + 9 + 1, 100 + 18 + 1.
    std::vector<std::uint8_t> b(100, 0xEE);
    addRecord(b, 1, 8, 0x11);
    addRecord(b, 2, 8, 0x22);
    addRecord(b, 3, 8, 0x33);
    b.push_back(0);  // end mark
    cases.push_back({"ThreeRecordsAtOffset100", b, static_cast<std::uint32_t>(b.size()), 8, 100,
                     {{1, 101}, {2, 110}, {3, 119}}});
  }
  {
    // Codes 10, 12, 11: 11 is not above 12, so the list ends after 12.
    std::vector<std::uint8_t> b;
    addRecord(b, 10, 8, 0xA0);
    addRecord(b, 12, 8, 0xC0);
    addRecord(b, 11, 8, 0xB0);
    addRecord(b, 20, 8, 0xD0);  // ascending again, but behind the break
    cases.push_back({"DescendingCodeEndsTheList", b, static_cast<std::uint32_t>(b.size()), 8, 0,
                     {{10, 1}, {12, 10}}});
  }
  {
    // Two 16-row records, the second cut one byte short by the data size:
    // its glyph would run past the end, so only the first counts.
    std::vector<std::uint8_t> b;
    addRecord(b, 0x41, 16, 0x41);
    addRecord(b, 0x42, 16, 0x42);
    cases.push_back({"RecordRunningPastTheEnd", b, static_cast<std::uint32_t>(b.size() - 1), 16,
                     0, {{0x41, 1}}});
  }
  {
    // The last record ends exactly at the end of the data: it counts.
    std::vector<std::uint8_t> b;
    addRecord(b, 0x41, 14, 0x41);
    addRecord(b, 0x42, 14, 0x42);
    cases.push_back({"RecordEndingAtTheEnd", b, static_cast<std::uint32_t>(b.size()), 14, 0,
                     {{0x41, 1}, {0x42, 16}}});
  }
  {
    // A first code byte 0 is an empty list, whatever follows.
    std::vector<std::uint8_t> b;
    addRecord(b, 0, 8, 0x55);
    addRecord(b, 5, 8, 0x66);
    cases.push_back({"FirstCodeZeroIsEmpty", b, static_cast<std::uint32_t>(b.size()), 8, 0, {}});
  }
  {
    std::vector<std::uint8_t> b;
    addRecord(b, 7, 8, 0x77);
    cases.push_back({"OffsetAtTheEnd", b, static_cast<std::uint32_t>(b.size()), 8,
                     static_cast<std::uint32_t>(b.size()), {}});
    cases.push_back({"OffsetBehindTheEnd", b, static_cast<std::uint32_t>(b.size()), 8, 4000, {}});
    // An offset so large that offset + height wraps in 32 bits.
    cases.push_back({"OffsetNearTheTopOfTheRange", b, static_cast<std::uint32_t>(b.size()), 8,
                     0xFFFFFFF8u, {}});
  }
  {
    // Code 255 as the last record; the end mark behind it is not needed.
    std::vector<std::uint8_t> b;
    addRecord(b, 254, 8, 0xFE);
    addRecord(b, 255, 8, 0xFF);
    cases.push_back({"CodesUpTo255", b, static_cast<std::uint32_t>(b.size()), 8, 0,
                     {{254, 1}, {255, 10}}});
  }
  return cases;
}

class NineListWalk : public ::testing::TestWithParam<ListCase> {};

TEST_P(NineListWalk, IndexHoldsExactlyTheListedRecords) {
  ListCase c = GetParam();
  c.bytes.insert(c.bytes.end(), 17, 0);  // the zero bytes behind every buffer
  NineIndex index;
  for (auto*& p : index.glyph) p = c.bytes.data();  // stale contents must be cleared
  buildNineIndexFrom(c.bytes.data(), c.size, c.height, c.nineOffset, index);
  EXPECT_EQ(offsetsOf(index, c.bytes), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NineListWalk, ::testing::ValuesIn(listCases()),
                         [](const auto& info) { return info.param.name; });

TEST(NineListWalk, NoDataGivesAnEmptyIndex) {
  NineIndex index;
  std::uint8_t dummy = 0;
  for (auto*& p : index.glyph) p = &dummy;
  buildNineIndexFrom(nullptr, 0, 16, 0, index);
  for (auto* p : index.glyph) EXPECT_EQ(p, nullptr);
}

// ------------------------------------------------------------ record moves

// Records 65, 66 and 70 of 8 rows, their glyph rows filled with 0x65, 0x66
// and 0x70, then the end mark.
std::vector<std::uint8_t> threeRecords() {
  std::vector<std::uint8_t> b;
  addRecord(b, 65, 8, 0x65);
  addRecord(b, 66, 8, 0x66);
  addRecord(b, 70, 8, 0x70);
  b.push_back(0);
  b.insert(b.end(), 17, 0);
  return b;
}

// The list as (code, fill byte of its glyph) pairs in storage order.
std::vector<std::pair<int, int>> listed(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::pair<int, int>> out;
  for (std::size_t p = 0; p + 9 <= bytes.size() && bytes[p] != 0; p += 9) {
    out.emplace_back(bytes[p], bytes[p + 1]);
    for (int r = 2; r <= 8; ++r) EXPECT_EQ(bytes[p + r], bytes[p + 1]) << "record at " << p;
  }
  return out;
}

struct MoveCase {
  std::string name;
  unsigned source;
  unsigned target;
  std::vector<std::pair<int, int>> expected;  // (code, glyph fill) in storage order
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

// Expected lists worked out by hand: the records between source and target
// slide one place towards the source, the moved glyph lands where the target
// code belongs.
std::vector<MoveCase> moveCases() {
  return {
      {"ForwardPastOneRecord", 65, 68, {{66, 0x66}, {68, 0x65}, {70, 0x70}}},
      {"BackwardPastTwoRecords", 70, 60, {{60, 0x70}, {65, 0x65}, {66, 0x66}}},
      {"ForwardBehindTheLast", 65, 100, {{66, 0x66}, {70, 0x70}, {100, 0x65}}},
      {"IntoTheGapNextToItself", 70, 68, {{65, 0x65}, {66, 0x66}, {68, 0x70}}},
      {"FirstToCodeOne", 65, 1, {{1, 0x65}, {66, 0x66}, {70, 0x70}}},
  };
}

class NineRecordMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(NineRecordMove, KeepsCodesAscending) {
  const MoveCase& c = GetParam();
  std::vector<std::uint8_t> bytes = threeRecords();
  const std::uint32_t size = 28;  // three records and the end mark
  NineIndex index;
  buildNineIndexFrom(bytes.data(), size, 8, 0, index);
  ASSERT_EQ(moveNineRecord(index, 8, c.source, c.target), 0);
  EXPECT_EQ(listed(bytes), c.expected);
  EXPECT_EQ(bytes[27], 0) << "the end mark stays";

  NineIndex after;
  buildNineIndexFrom(bytes.data(), size, 8, 0, after);
  EXPECT_EQ(after.glyph[c.source], nullptr);
  EXPECT_NE(after.glyph[c.target], nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, NineRecordMove, ::testing::ValuesIn(moveCases()),
                         [](const auto& info) { return info.param.name; });

TEST(NineRecordMove, RefusesWhatIsNoMoveAndChangesNothing) {
  struct Refusal {
    const char* what;
    unsigned source;
    unsigned target;
    std::uint32_t height;
  };
  const Refusal refusals[] = {
      {"target has a record", 65, 70, 8},
      {"source has no record", 67, 68, 8},
      {"target code 0", 65, 0, 8},
      {"target above 255", 65, 256, 8},
      {"source above 255", 300, 68, 8},
      {"glyph taller than a record can be", 65, 68, 17},
  };
  for (const Refusal& r : refusals) {
    std::vector<std::uint8_t> bytes = threeRecords();
    const std::vector<std::uint8_t> before = bytes;
    NineIndex index;
    buildNineIndexFrom(bytes.data(), 28, 8, 0, index);
    EXPECT_NE(moveNineRecord(index, r.height, r.source, r.target), 0) << r.what;
    EXPECT_EQ(bytes, before) << r.what;
  }
}

}  // namespace
