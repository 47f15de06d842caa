// Glyph permutation of the recoding tool, with stand-in recoding functions
// that keep the library's contract.
#include "core/tools/recoding_logic.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

constexpr int kHeight = 8;

// A font where every byte of glyph g is g ^ 0x5A (glyph 0x5A is all zero,
// glyph 0 is not), with a guard byte pattern around it.
std::vector<std::uint8_t> fontImage(std::uint32_t before, std::uint32_t glyphs, std::uint32_t after) {
  std::vector<std::uint8_t> data(before + glyphs * kHeight + after, 0xC3);
  for (std::uint32_t g = 0; g < glyphs; ++g) {
    std::memset(&data[before + g * kHeight], static_cast<int>(g ^ 0x5A), kHeight);
  }
  return data;
}

std::uint8_t glyphByte(const std::vector<std::uint8_t>& data, std::uint32_t offset, unsigned g) {
  return data[offset + g * kHeight];
}

int identity(int, int, char*) { return 0; }

// Swaps every pair 2k+1, 2k+2 and writes 0 into position 0 of nothing.
int swapPairs(int, int, char* text) {
  for (char* p = text; p[0] != 0 && p[1] != 0; p += 2) std::swap(p[0], p[1]);
  return 0;
}

// Maps character 0x41 onto 0x42 as well: two characters meet in 0x42,
// and 0x41 receives nothing.
int twoToOne(int, int, char* text) {
  text[0x41 - 1] = 0x42;
  return 0;
}

// Records the arguments it got.
int lastSource = 0, lastResult = 0;
std::size_t lastLength = 0;
int recording(int source, int result, char* text) {
  lastSource = source;
  lastResult = result;
  lastLength = std::strlen(text);
  return 0;
}

TEST(RecodeMapTest, HandsOutTheString1To255AndKeepsZero) {
  std::uint8_t map[256];
  buildRecodeMap(recording, 1, 4, map);
  EXPECT_EQ(lastSource, 1);
  EXPECT_EQ(lastResult, 4);
  EXPECT_EQ(lastLength, 255u);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(map[i], i);

  buildRecodeMap(swapPairs, 1, 4, map);
  EXPECT_EQ(map[0], 0);
  EXPECT_EQ(map[1], 2);
  EXPECT_EQ(map[2], 1);
  EXPECT_EQ(map[255], 255) << "the odd one out at the end stays";
}

TEST(RecodeGlyphsTest, IdentityLeavesTheFontAlone) {
  std::vector<std::uint8_t> data = fontImage(5, 256, 3);
  const std::vector<std::uint8_t> before = data;
  std::uint8_t map[256];
  buildRecodeMap(identity, 1, 4, map);
  EXPECT_EQ(recodeGlyphs(data.data(), static_cast<std::uint32_t>(data.size()), 5, kHeight, map), 256u);
  EXPECT_EQ(data, before);
}

TEST(RecodeGlyphsTest, MovesGlyphsToTheirNewPositions) {
  std::vector<std::uint8_t> data = fontImage(5, 256, 3);
  std::uint8_t map[256];
  buildRecodeMap(swapPairs, 2, 1, map);
  recodeGlyphs(data.data(), static_cast<std::uint32_t>(data.size()), 5, kHeight, map);
  EXPECT_EQ(glyphByte(data, 5, 0), 0 ^ 0x5A) << "glyph 0 stays";
  EXPECT_EQ(glyphByte(data, 5, 2), 1 ^ 0x5A);
  EXPECT_EQ(glyphByte(data, 5, 1), 2 ^ 0x5A);
  EXPECT_EQ(data[4], 0xC3);
  EXPECT_EQ(data[5 + 256 * kHeight], 0xC3) << "bytes around the font are untouched";
}

TEST(RecodeGlyphsTest, TwoToOneKeepsTheLaterAndBlanksTheUnreached) {
  std::vector<std::uint8_t> data = fontImage(0, 256, 0);
  std::uint8_t map[256];
  buildRecodeMap(twoToOne, 1, 4, map);
  recodeGlyphs(data.data(), static_cast<std::uint32_t>(data.size()), 0, kHeight, map);
  EXPECT_EQ(glyphByte(data, 0, 0x42), 0x42 ^ 0x5A) << "0x42 comes after 0x41 and wins";
  for (int row = 0; row < kHeight; ++row) EXPECT_EQ(data[0x41 * kHeight + row], 0) << row;
}

// A font that runs past the end: only the glyphs wholly inside take part,
// and nothing is written behind the data.
TEST(RecodeGlyphsTest, AFontRunningPastTheEndRecodesItsWholeGlyphsOnly) {
  const std::uint32_t offset = 16;
  std::vector<std::uint8_t> data = fontImage(offset, 10, 0);
  data.resize(data.size() + 3, 0x99);  // glyph 10 begins but is cut after 3 bytes
  const std::uint32_t size = static_cast<std::uint32_t>(data.size());
  data.resize(size + 64, 0x77);  // guard bytes behind the data
  std::uint8_t map[256];
  buildRecodeMap(swapPairs, 1, 4, map);  // 9 <-> 10: 9's partner lies outside
  EXPECT_EQ(recodeGlyphs(data.data(), size, offset, kHeight, map), 10u);
  EXPECT_EQ(glyphByte(data, offset, 1), 2 ^ 0x5A);
  EXPECT_EQ(glyphByte(data, offset, 2), 1 ^ 0x5A);
  EXPECT_EQ(glyphByte(data, offset, 9), 0) << "glyph 10 lies outside, so 9 is blank";
  for (std::uint32_t i = size - 3; i < size; ++i) EXPECT_EQ(data[i], 0x99) << "cut glyph kept";
  for (std::uint32_t i = size; i < data.size(); ++i) ASSERT_EQ(data[i], 0x77) << i;

  EXPECT_EQ(recodeGlyphs(data.data(), size, size, kHeight, map), 0u) << "offset at the end";
  EXPECT_EQ(recodeGlyphs(data.data(), size, 0xFFFFFFF0u, kHeight, map), 0u) << "offset far out";
}

}  // namespace
