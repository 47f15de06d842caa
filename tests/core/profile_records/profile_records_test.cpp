// The history rules and the profile's record bytes, as plain data.
#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <string>
#include <vector>

#include "core/profile_records/profile_records.h"
#include "core/font/view_codes.h"

namespace {

// Fields not given here keep the values of defaultHistoryEntry(), so a test sets only what it
// looks at.
HistoryEntry named(const char* name, std::int32_t size = kSize8x8, std::uint32_t offset = 0) {
  HistoryEntry e = defaultHistoryEntry();
  e.sizeChoice = size;
  e.fontOffset = offset;
  e.fileName = name;
  return e;
}

// The struct lets the array be returned by value; a bare array could not be.
struct History {
  HistoryEntry entries[kHistorySize];
};

// Five entries /f0 .. /f4, entry i with offset i so that moves are visible.
History fullHistory() {
  History h;
  // Name and offset carry the same digit, which lets MoveTest work out an entry's expected offset
  // from its name alone.
  for (int i = 0; i < kHistorySize; ++i) {
    std::string name = "/f" + std::to_string(i);
    h.entries[i] = named(name.c_str(), kSize8x8, static_cast<std::uint32_t>(i));
  }
  return h;
}

// Unused entries come back as empty strings, so the list has kHistorySize names however few files
// were left.
std::vector<std::string> names(const History& h) {
  std::vector<std::string> out;
  for (const HistoryEntry& e : h.entries) out.push_back(e.fileName);
  return out;
}

// Size and offset differ from those of every entry in fullHistory(), so a top entry that kept its
// old settings would be noticed.
const ViewSettings kCurrent = {kSize8x16, 4096, kNineAnywhere, 777, 866};

struct MoveCase {
  const char* name;
  const char* file;                  // the file being left
  std::vector<std::string> expected; // names afterwards, entry 0 first
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

// Expected orders: a match leaves its place, everything above it moves down
// one; without a match entry 4 is dropped.
const MoveCase kMoves[] = {
    {"SixthFileDropsEntry4", "/new", {"/new", "/f0", "/f1", "/f2", "/f3"}},
    {"Entry3MovesUp", "/f3", {"/f3", "/f0", "/f1", "/f2", "/f4"}},
    {"Entry0StaysInPlace", "/f0", {"/f0", "/f1", "/f2", "/f3", "/f4"}},
    {"Entry4MovesUp", "/f4", {"/f4", "/f0", "/f1", "/f2", "/f3"}},
    {"CaseDifferentIsAnotherFile", "/F3", {"/F3", "/f0", "/f1", "/f2", "/f3"}},
    {"PrefixIsAnotherFile", "/f", {"/f", "/f0", "/f1", "/f2", "/f3"}},
};

class MoveTest : public ::testing::TestWithParam<MoveCase> {};

// Each case starts from a fresh full history. When the file is already there, as with /f3, its
// stored offset 3 must give way to the 4096 of kCurrent: leaving a file replaces its settings as
// well as its place.
TEST_P(MoveTest, PutsTheFileOnTopWithCurrentSettings) {
  const MoveCase& c = GetParam();
  History h = fullHistory();
  moveToFront(h.entries, c.file, kCurrent);
  EXPECT_EQ(names(h), c.expected);
  const HistoryEntry& top = h.entries[0];
  EXPECT_EQ(top.sizeChoice, kSize8x16);
  EXPECT_EQ(top.fontOffset, 4096u);
  EXPECT_EQ(top.nineChoice, kNineAnywhere);
  EXPECT_EQ(top.nineOffset, 777u);
  EXPECT_EQ(top.vioCodePage, 866);
  // The entries that moved kept their own settings (offset i of /fi).
  for (int i = 1; i < kHistorySize; ++i) {
    // The name expected at this place tells which offset must have come with it. In Entry3MovesUp,
    // place 3 holds /f2, so its offset must be 2 and not 3.
    const std::string& n = c.expected[static_cast<std::size_t>(i)];
    if (n.size() == 3 && n[1] == 'f') {
      EXPECT_EQ(h.entries[i].fontOffset, static_cast<std::uint32_t>(n[2] - '0')) << n;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, MoveTest, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving /a, /b and /a again gives /a, then /b /a, then /a /b: the second visit moves the entry
// and adds no duplicate. The entries not yet used stay empty at the end.
TEST(History, FirstFilesFillFromTheTop) {
  History h;
  for (HistoryEntry& e : h.entries) e = defaultHistoryEntry();
  moveToFront(h.entries, "/a", kCurrent);
  moveToFront(h.entries, "/b", kCurrent);
  moveToFront(h.entries, "/a", kCurrent);
  EXPECT_EQ(names(h), (std::vector<std::string>{"/a", "/b", "", "", ""}));
}

TEST(History, RecallTakesTheMatchingEntryOnly) {
  History h = fullHistory();
  // The match sits in the middle of the list, so taking simply the first or last entry would fail.
  h.entries[2] = named("/rom.bin", kSize8x16, 4096);
  h.entries[2].nineChoice = kNineAnywhere;
  h.entries[2].nineOffset = 9000;
  h.entries[2].vioCodePage = 437;
  // Every field starts with a value other than the stored one, so each check below shows that
  // recall wrote it.
  ViewSettings s = {kSize8x8, 0, kNineAfterFont, 0, 0};
  ASSERT_TRUE(recallSettings(h.entries, "/rom.bin", &s));
  EXPECT_EQ(s.sizeChoice, kSize8x16);
  EXPECT_EQ(s.fontOffset, 4096u);
  EXPECT_EQ(s.nineChoice, kNineAnywhere);
  EXPECT_EQ(s.nineOffset, 9000u);
  EXPECT_EQ(s.vioCodePage, 437);

  // A failed recall returns false and must leave the caller's settings as they were. The name
  // differs only in case, which is enough to make it another file.
  ViewSettings untouched = {kSize8x14, 5, kNineAfterFont, 6, 7};
  EXPECT_FALSE(recallSettings(h.entries, "/ROM.BIN", &untouched));
  EXPECT_EQ(untouched.sizeChoice, kSize8x14);
  EXPECT_EQ(untouched.fontOffset, 5u);
  EXPECT_EQ(findHistoryEntry(h.entries, "/rom.bin"), 2);
  // kHistorySize stands for "not found". It is one past the last index, so a caller must test for
  // it before using the result as an index.
  EXPECT_EQ(findHistoryEntry(h.entries, "/none"), kHistorySize);
}

// A history record built byte by byte, little-endian.
TEST(HistoryRecord, LayoutIsLittleEndianWithTheNameAt20) {
  // The four bytes of the offset all differ, so any wrong byte order shows.
  HistoryEntry e = named("/x/rom.bin", kSize8x14, 0x01020304);
  e.nineChoice = kNineAnywhere;
  e.nineOffset = 0xA0B0C0D0;
  e.vioCodePage = -2;
  const std::vector<std::uint8_t> record = storeHistoryEntry(e);
  ASSERT_EQ(record.size(), kHistoryRecordSize);
  // Five 32-bit fields without padding make the 20 bytes before the name.
  const std::uint8_t numbers[20] = {
      153, 0, 0, 0,                // sizeChoice
      0x04, 0x03, 0x02, 0x01,      // fontOffset
      159, 0, 0, 0,                // nineChoice
      0xD0, 0xC0, 0xB0, 0xA0,      // nineOffset
      0xFE, 0xFF, 0xFF, 0xFF,      // vioCodePage -2
  };
  EXPECT_EQ(0, std::memcmp(record.data(), numbers, sizeof numbers));
  // Ten characters and the closing zero, which fill bytes 20 to 30.
  EXPECT_EQ(0, std::memcmp(record.data() + 20, "/x/rom.bin", 11));
  // The rest of the record must be zero, so no stray bytes reach the profile.
  EXPECT_EQ(std::vector<std::uint8_t>(record.begin() + 31, record.end()),
            std::vector<std::uint8_t>(kHistoryRecordSize - 31, 0));

  HistoryEntry back = loadHistoryEntry(record.data(), record.size());
  EXPECT_EQ(back.sizeChoice, kSize8x14);
  EXPECT_EQ(back.fontOffset, 0x01020304u);
  EXPECT_EQ(back.nineChoice, kNineAnywhere);
  EXPECT_EQ(back.nineOffset, 0xA0B0C0D0u);
  EXPECT_EQ(back.vioCodePage, -2);
  EXPECT_EQ(back.fileName, "/x/rom.bin");
}

// The record needs 20 + nameBytes + 1 bytes but never has fewer than 280. A name of 259 fills that
// exactly, 260 needs 281 and 4095 needs 4116.
struct LongNameCase {
  const char* name;
  std::size_t nameBytes;
  std::size_t recordBytes;
};

void PrintTo(const LongNameCase& c, std::ostream* os) { *os << c.name; }

class HistoryLongName : public ::testing::TestWithParam<LongNameCase> {};

// A name of 260 bytes or more makes the record longer (the numbers, the
// name and its zero) and comes back whole; a shorter one keeps 280 bytes.
TEST_P(HistoryLongName, ComesBackWhole) {
  const LongNameCase& c = GetParam();
  // The slash counts towards nameBytes, hence one letter fewer.
  const std::string path = "/" + std::string(c.nameBytes - 1, 'p');
  const std::vector<std::uint8_t> record = storeHistoryEntry(named(path.c_str(), kSize8x16, 7));
  EXPECT_EQ(record.size(), c.recordBytes);
  // In all three cases the name's zero is the very last byte, since even the shortest name fills
  // its record.
  EXPECT_EQ(record.back(), 0);
  const HistoryEntry back = loadHistoryEntry(record.data(), record.size());
  EXPECT_EQ(back.fileName, path);
  EXPECT_EQ(back.sizeChoice, kSize8x16);
  EXPECT_EQ(back.fontOffset, 7u);
}

INSTANTIATE_TEST_SUITE_P(Table, HistoryLongName,
                         ::testing::Values(LongNameCase{"Longest259", 259, 280},
                                           LongNameCase{"First260", 260, 281},
                                           LongNameCase{"LinuxLongest4095", 4095, 4116}),
                         [](const auto& info) { return std::string(info.param.name); });

// Five long names keep their order as files are left.
TEST(History, LongNamesKeepTheirOrder) {
  History h;
  for (HistoryEntry& e : h.entries) e = defaultHistoryEntry();
  std::vector<std::string> paths;
  // Six names for five entries, each with its own letter and length (300 to 305), so the first one
  // must drop out.
  for (int i = 0; i < 6; ++i) paths.push_back("/" + std::string(300 + i, static_cast<char>('a' + i)));
  for (const std::string& p : paths) moveToFront(h.entries, p, kCurrent);
  // Before this call the order is paths 5, 4, 3, 2, 1. Moving paths[3] up pushes 5 and 4 down one
  // and leaves 2 and 1 in place.
  moveToFront(h.entries, paths[3], kCurrent);
  EXPECT_EQ(names(h), (std::vector<std::string>{paths[3], paths[5], paths[4], paths[2], paths[1]}));
}

// With no zero anywhere, 260 bytes follow the numbers, yet only 259 are taken as the name: the
// last byte is kept for the terminator, so reading stops inside the record.
TEST(HistoryRecord, NameWithoutTerminatorEndsAtItsLastByte) {
  std::uint8_t record[kHistoryRecordSize];
  std::memset(record, 'a', sizeof record);
  HistoryEntry e = loadHistoryEntry(record, sizeof record);
  EXPECT_EQ(e.fileName.size(), 259u);
}

TEST(PositionRecord, SignedLittleEndian) {
  std::uint8_t record[kPositionRecordSize];
  // x comes first, then y, four bytes each. -10 is 0xFFFFFFF6 in two's complement, stored as F6 FF
  // FF FF, and must come back negative.
  storeWindowPosition(-10, 0x12345, record);
  const std::uint8_t expected[8] = {0xF6, 0xFF, 0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00};
  EXPECT_EQ(0, std::memcmp(record, expected, sizeof expected));
  std::int32_t x = 0, y = 0;
  loadWindowPosition(record, &x, &y);
  EXPECT_EQ(x, -10);
  EXPECT_EQ(y, 0x12345);
}

}  // namespace
