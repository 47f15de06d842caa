// The little-endian helpers: byte order, the full range, round trips.
#include "core/bytes/little_endian.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Checks the little-endian reads, writes and appends against bytes written out by hand. Each
// 32-bit row pairs a value with its four bytes, lowest first, and goes through reading, writing
// and appending in turn, while the 16-bit reads and write are checked on literals.
struct Le32Case {
  std::uint32_t value;
  std::uint8_t bytes[4];
};

const Le32Case kLe32[] = {
    {0x00000000u, {0x00, 0x00, 0x00, 0x00}},
    {0x12345678u, {0x78, 0x56, 0x34, 0x12}},
    {0x80000001u, {0x01, 0x00, 0x00, 0x80}},  // the top bit, as a signed -2^31 + 1
    {0xFFFFFFFFu, {0xFF, 0xFF, 0xFF, 0xFF}},
};

TEST(LittleEndian, ThirtyTwoBitsLowByteFirst) {
  for (const Le32Case& c : kLe32) {
    EXPECT_EQ(readLe32(c.bytes), c.value);
    std::uint8_t written[6] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    writeLe32(written + 1, c.value);
    EXPECT_EQ(written[0], 0xAA);  // nothing before
    for (int i = 0; i < 4; ++i) EXPECT_EQ(written[1 + i], c.bytes[i]) << c.value << " byte " << i;
    EXPECT_EQ(written[5], 0xAA);  // nothing behind
    // Starts with one byte in the vector, so an append that cleared or overwrote the contents
    // would show.
    std::vector<std::uint8_t> out = {0x01};
    appendLe32(out, c.value);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0x01, c.bytes[0], c.bytes[1], c.bytes[2], c.bytes[3]}));
  }
}

TEST(LittleEndian, SixteenBitsLowByteFirst) {
  // The last pair has its top bit set: 0x00, 0x80 must read as 0x8000, not as a negative number.
  const std::uint8_t bytes[] = {0x34, 0x12, 0xFF, 0xFF, 0x00, 0x80};
  EXPECT_EQ(readLe16(bytes), 0x1234);
  EXPECT_EQ(readLe16(bytes + 2), 0xFFFF);
  EXPECT_EQ(readLe16(bytes + 4), 0x8000);
  std::uint8_t written[3] = {0xAA, 0xAA, 0xAA};
  writeLe16(written, 0xBEEF);
  EXPECT_EQ(written[0], 0xEF);
  EXPECT_EQ(written[1], 0xBE);
  EXPECT_EQ(written[2], 0xAA);
}

}  // namespace
