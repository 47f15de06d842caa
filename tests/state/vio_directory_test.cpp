// The VIOTBL chain test, the count and build of the directory, the pick of
// the shown font and the rebuild for the working file. Expected values come
// from the layout: an entry's font lies 24 bytes behind the entry.
#include "state/vio_directory.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <memory>
#include <string>

#include "state/editor_state.h"
#include "tests/support/vio_bytes.h"
#include "core/font/view_codes.h"

namespace {

struct ChainCase {
  std::string name;
  VioBytes file;
  int expected;
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

VioBytes truncated(VioBytes file, std::uint32_t by) {
  file.size -= by;
  std::fill(file.buffer.begin() + file.size, file.buffer.end(), 0);
  return file;
}

std::vector<ChainCase> chainCases() {
  const std::vector<VioEntryDef> two = {{24, 437, 8, 8}, {30, 850, 8, 14}};
  return {
      // Header 4 + 24 + 30 = 58 = size.
      {"ExactChain", vioFile(4, two), 1},
      // A byte after the last entry: the sum of lengths is one short.
      {"OneByteMore", vioFile(4, two, 1), 0},
      // The last entry runs one byte past the data.
      {"OneByteLess", truncated(vioFile(4, two), 1), 0},
      // The first word 0 ends the walk at once with a sum of 0.
      {"FirstWordZero", [&] { VioBytes f = vioFile(4, two); putLe16(f.buffer, 0, 0); return f; }(), 0},
      // A header that covers the whole file is an exact chain without entries.
      {"FirstWordIsSize", vioFile(40, {}), 1},
      // Only the lengths count: a 10-byte entry keeps the chain exact.
      {"ShortEntryInExactChain", vioFile(4, {{24, 437, 8, 8}, {10, 0, 0, 0}, {24, 850, 8, 8}}), 1},
      // A length word pointing past the end.
      {"LengthPastEnd", [&] { VioBytes f = vioFile(4, two); putLe16(f.buffer, 4, 0xFFFF); return f; }(), 0},
  };
}

class ChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainTest, RecognisesExactChains) {
  const ChainCase& c = GetParam();
  EXPECT_EQ(isVioChain(c.file.data(), c.file.size), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Files, ChainTest, ::testing::ValuesIn(chainCases()),
                         [](const auto& info) { return info.param.name; });

TEST(ChainTest, NoDataIsNoChain) {
  EXPECT_EQ(isVioChain(nullptr, 0), 0);
  EXPECT_EQ(countCodePages(nullptr, 100), 0u);
  CodePageFonts row{1, 2, 3, 4, 5, 6, 7};
  buildCodePageFonts(nullptr, 100, &row, 1);
  EXPECT_EQ(row.codePage, 1u) << "rows stay untouched without data";
}

// The walks read nothing at or past size: a heap block of exactly size
// bytes lets the address sanitizer catch a read past it. The chains end at
// size, one byte before it and with a last entry one byte too long.
TEST(ChainTest, ReadsNothingPastTheData) {
  const VioBytes file = vioFile(6, {{24, 437, 8, 8}, {24, 437, 8, 16}});
  std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[file.size]);
  std::memcpy(exact.get(), file.data(), file.size);
  EXPECT_EQ(isVioChain(exact.get(), file.size), 1);
  EXPECT_EQ(countCodePages(exact.get(), file.size), 1u);
  CodePageFonts row{};
  buildCodePageFonts(exact.get(), file.size, &row, 1);
  EXPECT_EQ(row.font8x16, file.entryPos[1] + 24);
  // One byte short of the chain: the last length word is cut in half.
  std::unique_ptr<std::uint8_t[]> cut(new std::uint8_t[file.size - 1]);
  std::memcpy(cut.get(), file.data(), file.size - 1);
  EXPECT_EQ(isVioChain(cut.get(), file.size - 1), 0);
  EXPECT_EQ(countCodePages(cut.get(), file.size - 1), 1u) << "the first entry is whole";
  // A single byte past the last entry: read as a length of its own value.
  std::unique_ptr<std::uint8_t[]> one(new std::uint8_t[file.size + 1]);
  std::memcpy(one.get(), file.data(), file.size);
  one[file.size] = 1;
  EXPECT_EQ(isVioChain(one.get(), file.size + 1), 1) << "a one-byte entry ends the chain";
  one[file.size] = 2;
  EXPECT_EQ(isVioChain(one.get(), file.size + 1), 0);
}

TEST(DirectoryTest, ListsCodePagesInFileOrderWithTheirSixFonts) {
  std::vector<VioEntryDef> entries;
  for (std::uint16_t cp : {866, 437, 850}) {
    for (const VioEntryDef& e : allSizes(cp)) entries.push_back(e);
  }
  const VioBytes file = vioFile(8, entries);
  ASSERT_EQ(countCodePages(file.data(), file.size), 3u);
  CodePageFonts rows[3];
  buildCodePageFonts(file.data(), file.size, rows, 3);
  const std::uint32_t cps[3] = {866, 437, 850};
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    const std::uint32_t* pos = &file.entryPos[r * 6];  // 8x8, 9x8, 8x14, 9x14, 8x16, 9x16
    EXPECT_EQ(rows[r].codePage, cps[r]);
    EXPECT_EQ(rows[r].font8x8, pos[0] + 24);
    EXPECT_EQ(rows[r].font9x8, pos[1] + 24);
    EXPECT_EQ(rows[r].font8x14, pos[2] + 24);
    EXPECT_EQ(rows[r].font9x14, pos[3] + 24);
    EXPECT_EQ(rows[r].font8x16, pos[4] + 24);
    EXPECT_EQ(rows[r].font9x16, pos[5] + 24);
  }
}

TEST(DirectoryTest, StopsAtAShortEntryAndSkipsCodePageZero) {
  // 437 8x8, a code-page-0 entry, 850 8x8, a 10-byte entry, 866 8x8.
  const VioBytes file =
      vioFile(4, {{24, 437, 8, 8}, {24, 0, 8, 14}, {24, 850, 8, 8}, {10, 0, 0, 0}, {24, 866, 8, 8}});
  ASSERT_EQ(isVioChain(file.data(), file.size), 1);
  ASSERT_EQ(countCodePages(file.data(), file.size), 2u);
  CodePageFonts rows[3];
  buildCodePageFonts(file.data(), file.size, rows, 3);
  EXPECT_EQ(rows[0].codePage, 437u);
  EXPECT_EQ(rows[0].font8x14, 0u) << "the code page 0 entry lists nothing";
  EXPECT_EQ(rows[1].codePage, 850u);
  EXPECT_EQ(rows[2].codePage, 0u) << "nothing behind the 10-byte entry";
}

TEST(DirectoryTest, StopsAtAnEntryRunningPastTheData) {
  VioBytes file = vioFile(4, {{24, 437, 8, 8}, {24, 850, 8, 8}});
  putLe16(file.buffer, file.entryPos[1], 25);  // one byte longer than the data
  EXPECT_EQ(countCodePages(file.data(), file.size), 1u);
}

TEST(DirectoryTest, KeepsTheFirst256Of300CodePages) {
  std::vector<VioEntryDef> entries;
  for (std::uint16_t cp = 1; cp <= 300; ++cp) entries.push_back({24, static_cast<std::uint16_t>(1000 + cp), 8, 8});
  const VioBytes file = vioFile(2, entries);
  ASSERT_EQ(countCodePages(file.data(), file.size), 256u);
  std::vector<CodePageFonts> rows(256);
  buildCodePageFonts(file.data(), file.size, rows.data(), 256);
  EXPECT_EQ(rows[0].codePage, 1001u);
  EXPECT_EQ(rows[255].codePage, 1256u);
  EXPECT_EQ(rows[255].font8x8, file.entryPos[255] + 24);
}

TEST(DirectoryTest, BuildStopsWhenTheRowsAreFull) {
  const VioBytes file = vioFile(2, {{24, 437, 8, 8}, {24, 850, 8, 8}, {24, 437, 8, 16}});
  CodePageFonts row{};
  buildCodePageFonts(file.data(), file.size, &row, 1);
  EXPECT_EQ(row.codePage, 437u);
  EXPECT_EQ(row.font8x16, 0u) << "the walk ends at 850, before the second 437 entry";
}

TEST(DirectoryTest, UnknownCellSizeListsTheCodePageAndLaterEntriesWin) {
  const VioBytes file = vioFile(2, {{24, 737, 8, 10}, {24, 850, 8, 14}, {24, 850, 8, 14}});
  CodePageFonts rows[2];
  buildCodePageFonts(file.data(), file.size, rows, 2);
  EXPECT_EQ(rows[0].codePage, 737u);
  EXPECT_EQ(rows[0].font8x8 | rows[0].font9x8 | rows[0].font8x14 | rows[0].font9x14 |
                rows[0].font8x16 | rows[0].font9x16,
            0u);
  EXPECT_EQ(rows[1].font8x14, file.entryPos[2] + 24) << "the later 8x14 entry wins";
}

// selectCodePageFont and loadVioDirectory work on the editor state.
class SelectTest : public ::testing::Test {
 protected:
  void SetUp() override { initEditorState(); }
  void TearDown() override {
    releaseVioDirectory();
    initEditorState();
  }
  void load(const VioBytes& file) {
    bytes = file;
    ASSERT_TRUE(editorState().file.bytes.assign(bytes.data(), bytes.size));
    loadVioDirectory();
  }
  VioBytes bytes;
};

struct PickCase {
  std::string name;
  std::int32_t sizeChoice;
  std::int32_t wantSize;
  std::int32_t wantHeight;
  int font8;  // index into the entry of the 8-wide font, -1 for none
  int font9;
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class PickTest : public SelectTest, public ::testing::WithParamInterface<PickCase> {};

// Code page 850 in 8x8, 8x14 and 8x16 only (entries 0, 1, 2).
TEST_P(PickTest, ShowsTheFontsOfTheChosenSize) {
  const PickCase& c = GetParam();
  EditorState& s = editorState();
  s.view.sizeChoice = c.sizeChoice;
  s.view.nineChoice = kNineAfterFont;
  load(vioFile(4, {{32, 850, 8, 8}, {32, 850, 8, 14}, {32, 850, 8, 16}}));
  ASSERT_TRUE(s.vio.detected);
  EXPECT_EQ(s.view.vioCodePage, 850);
  EXPECT_EQ(s.view.sizeChoice, c.wantSize);
  EXPECT_EQ(s.view.glyphHeight, c.wantHeight);
  EXPECT_EQ(s.view.fontOffset, c.font8 < 0 ? 0u : bytes.entryPos[c.font8] + 24);
  EXPECT_EQ(s.view.nineOffset, c.font9 < 0 ? 0u : bytes.entryPos[c.font9] + 24);
  EXPECT_EQ(s.view.nineChoice, kNineAnywhere);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PickTest,
                         ::testing::ValuesIn(std::vector<PickCase>{
                             {"Size8x8", kSize8x8, kSize8x8, 8, 0, -1},
                             {"Size8x14WithoutNineWide", kSize8x14, kSize8x14, 14, 1, -1},
                             {"Size8x16", kSize8x16, kSize8x16, 16, 2, -1},
                             {"OtherSizeFallsBackTo8x8", 155, kSize8x8, 8, 0, -1},
                         }),
                         [](const auto& info) { return info.param.name; });

TEST_F(SelectTest, ShowsTheRowOfTheRememberedCodePage) {
  EditorState& s = editorState();
  std::vector<VioEntryDef> entries;
  for (std::uint16_t cp : {850, 866, 437}) {
    for (const VioEntryDef& e : allSizes(cp)) entries.push_back(e);
  }
  s.view.vioCodePage = 437;
  s.view.sizeChoice = kSize8x16;
  load(vioFile(4, entries));
  ASSERT_EQ(s.vio.count(), 3);
  EXPECT_EQ(s.view.vioCodePage, 437);
  EXPECT_EQ(s.view.fontOffset, bytes.entryPos[2 * 6 + 4] + 24);  // third row's 8x16
  EXPECT_EQ(s.view.nineOffset, bytes.entryPos[2 * 6 + 5] + 24);

  s.view.vioCodePage = 1251;  // not in the directory: the first row
  selectCodePageFont(s.vio.table.data(), s.vio.count());
  EXPECT_EQ(s.view.vioCodePage, 850);
  EXPECT_EQ(s.view.fontOffset, bytes.entryPos[4] + 24);
}

TEST_F(SelectTest, PicksTheLastOfEqualRows) {
  const CodePageFonts rows[3] = {{437, 100, 0, 0, 0, 0, 0}, {850, 200, 0, 0, 0, 0, 0},
                                 {437, 300, 0, 0, 0, 0, 0}};
  editorState().view.vioCodePage = 437;
  selectCodePageFont(rows, 3);
  EXPECT_EQ(editorState().view.fontOffset, 300u);
}

TEST_F(SelectTest, AHeaderCoveringTheFileListsNothing) {
  EditorState& s = editorState();
  s.view.vioCodePage = 866;
  load(vioFile(64, {}));
  EXPECT_FALSE(s.vio.detected);
  EXPECT_EQ(s.view.vioCodePage, 0);
  EXPECT_TRUE(s.vio.table.empty());
  EXPECT_EQ(s.view.fontOffset, 0u);
}

TEST_F(SelectTest, ANonChainFileKeepsTheEarlierRowsUnconsulted) {
  EditorState& s = editorState();
  load(vioFile(4, allSizes(866)));
  ASSERT_TRUE(s.vio.detected);
  ASSERT_EQ(s.view.vioCodePage, 866);
  const CodePageFonts* rows = s.vio.table.data();

  load(vioFile(4, allSizes(866), 3));  // three stray bytes: no chain
  EXPECT_FALSE(s.vio.detected);
  EXPECT_EQ(s.view.vioCodePage, 0);
  EXPECT_EQ(s.vio.table.data(), rows);
  EXPECT_EQ(s.vio.count(), 1);
}

TEST_F(SelectTest, ReleaseFreesTheRows) {
  load(vioFile(4, allSizes(866)));
  ASSERT_FALSE(editorState().vio.table.empty());
  releaseVioDirectory();
  EXPECT_TRUE(editorState().vio.table.empty());
  EXPECT_EQ(editorState().vio.count(), 0);
  EXPECT_FALSE(editorState().vio.detected);
}

}  // namespace
