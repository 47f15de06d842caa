// The dialog mask from a path, the main title's cut and the font block sums.
#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <string>

#include "core/text/file_mask.h"
#include "core/font/font_block.h"
#include "core/text/main_title.h"

namespace {

struct MaskCase {
  const char* name;
  std::string path;
  std::string mask;
};

void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

// The mask keeps the path up to and including its last "/" and adds "*.*"; without a "/" it is
// "*.*" alone. A path that ends in "/" is a folder already and loses nothing.
const MaskCase kMasks[] = {
    {"FolderAndName", "/home/u/rom.bin", "/home/u/*.*"},
    {"RootFile", "/rom.bin", "/*.*"},
    {"FolderOnly", "/home/u/", "/home/u/*.*"},
    {"NoFolder", "rom.bin", "*.*"},
    {"Empty", "", "*.*"},
    {"DotsInFolder", "/a.b/c", "/a.b/*.*"},
    // Folders of any length keep their mask.
    {"FolderOf257Bytes", "/" + std::string(255, 'd') + "/x", "/" + std::string(255, 'd') + "/*.*"},
    {"FolderOf4000Bytes", "/" + std::string(3998, 'd') + "/x", "/" + std::string(3998, 'd') + "/*.*"},
};

class MaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskTest, FolderWithAllFiles) {
  EXPECT_EQ(maskFromPath(GetParam().path), GetParam().mask);
}

INSTANTIATE_TEST_SUITE_P(Table, MaskTest, ::testing::ValuesIn(kMasks),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 only continue a character.
// "\xD1\x84" therefore counts as one.
std::size_t characters(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// The path has 71 characters; the "/" and 49 letters remain, which makes 60 with the ten of the
// prefix.
TEST(MainTitle, PrefixAndFiftyCharactersOfThePath) {
  char title[kTitleBytes];
  std::string path = "/" + std::string(70, 'p');
  composeMainTitle(title, sizeof title, "pmVexa => ", path.c_str());
  EXPECT_EQ(std::string(title), "pmVexa => " + path.substr(0, 50));
}

TEST(MainTitle, ShortPathWhole) {
  char title[kTitleBytes];
  composeMainTitle(title, sizeof title, "pmVexa => ", "/r.bin");
  EXPECT_EQ(std::string(title), "pmVexa => /r.bin");
}

TEST(MainTitle, CyrillicPathCutAtCharactersNotBytes) {
  // 60 two-byte letters: 50 of them (100 bytes) follow the prefix.
  std::string path = "/";
  for (int i = 0; i < 60; ++i) path += "\xD1\x84";
  char title[kTitleBytes];
  composeMainTitle(title, sizeof title, "pmVexa => ", path.c_str());
  std::string t = title;
  // Ten characters of prefix and 50 of path. In bytes the path part is 1 + 49 * 2 = 99, as the
  // slash takes one of the 50 places.
  EXPECT_EQ(characters(t), 60u);
  EXPECT_EQ(t, "pmVexa => " + path.substr(0, 1 + 49 * 2));
}

// Here the limit on the whole title cuts before the path's own limit of 50: 57 + 3 = 60, so only
// "/ab" is left of the path.
TEST(MainTitle, LongPrefixLeavesRoomForSixtyCharactersInAll) {
  std::string prefix(57, 'P');
  char title[kTitleBytes];
  composeMainTitle(title, sizeof title, prefix.c_str(), "/abcdef");
  EXPECT_EQ(std::string(title), prefix + "/ab");
}

// The terminating zero takes one of the 8 bytes. Two bytes of prefix, the slash and two letters
// fill the other 7 exactly.
TEST(MainTitle, SmallBufferNeverSplitsACharacter) {
  char title[8];
  composeMainTitle(title, sizeof title, "ab", "/\xD1\x84\xD1\x84\xD1\x84");
  EXPECT_EQ(std::string(title), "ab/\xD1\x84\xD1\x84");  // 7 bytes; a third letter would need 9
}

struct CopyCase {
  const char* name;
  // Can be larger than the block at the current height: 3584 is 256 glyphs of 14 bytes, but at
  // height 8 only 256 * 8 = 2048 are copied.
  std::uint32_t available;
  std::int32_t glyphHeight;
  bool loaded;
  std::uint32_t fileSize;
  // May equal fileSize, which leaves nothing to copy. At 4096 in a file of 5000 bytes, 904 remain.
  std::uint32_t fontOffset;
  std::uint32_t expected;
};

void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

// Expected counts: min(256 * height, available, fileSize - fontOffset).
const CopyCase kCopies[] = {
    {"WholeBlock8x16", 4096, 16, true, 65536, 0, 4096},
    {"HalfFile8x16", 2048, 16, true, 65536, 0, 2048},
    {"File8x14While8x8", 3584, 8, true, 65536, 100, 2048},
    {"BlockReachesEndExactly", 4096, 16, true, 8192, 4096, 4096},
    {"BlockRunsPastEnd", 4096, 16, true, 5000, 4096, 904},
    {"OffsetAtLastByte", 4096, 16, true, 5000, 4999, 1},
    {"OffsetAtEnd", 4096, 16, true, 5000, 5000, 0},
    {"NoData", 4096, 16, false, 0, 0, 0},
    {"OffsetNearTop", 4096, 16, true, UINT32_MAX, UINT32_MAX - 10, 10},
};

class CopyTest : public ::testing::TestWithParam<CopyCase> {};

// The "OffsetNearTop" row needs the remainder taken by subtraction: the offset plus 4096 would
// wrap in 32 bits and seem to lie inside the file, while fileSize - fontOffset gives 10.
TEST_P(CopyTest, NeverPastTheData) {
  const CopyCase& c = GetParam();
  EXPECT_EQ(bytesToCopy(c.available, c.glyphHeight, c.loaded, c.fileSize, c.fontOffset),
            c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, CopyTest, ::testing::ValuesIn(kCopies),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
