// Conversion of ROM images between direct and interleaved addressing.
#include "core/tools/rom_addressing_logic.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes toInterleaved(const Bytes& in) {
  Bytes out(in.size(), 0xEE);
  directToInterleaved(in.data(), out.data(), static_cast<std::uint32_t>(in.size()));
  return out;
}

Bytes toDirect(const Bytes& in) {
  Bytes out(in.size(), 0xEE);
  interleavedToDirect(in.data(), out.data(), static_cast<std::uint32_t>(in.size()));
  return out;
}

struct LayoutCase {
  std::string name;
  Bytes direct;
  Bytes interleaved;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class AddressingTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(AddressingTest, ConvertsBothWays) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(toInterleaved(c.direct), c.interleaved);
  EXPECT_EQ(toDirect(c.interleaved), c.direct);
}

INSTANTIATE_TEST_SUITE_P(
    Images, AddressingTest,
    ::testing::ValuesIn(std::vector<LayoutCase>{
        // Even addresses 55 01 03 first, odd ones AA 02 04 behind them (N 6, H 3).
        {"SixBytes", {0x55, 0xAA, 0x01, 0x02, 0x03, 0x04}, {0x55, 0x01, 0x03, 0xAA, 0x02, 0x04}},
        {"TwoBytes", {0x55, 0xAA}, {0x55, 0xAA}},
        // Odd size: the first four convert, the last byte 0x05 stays last.
        {"OddSizeKeepsLastByte", {0x55, 0xAA, 0x01, 0x02, 0x05}, {0x55, 0x01, 0xAA, 0x02, 0x05}},
        {"OneByte", {0x55}, {0x55}},
    }),
    [](const auto& info) { return info.param.name; });

// Every byte lands somewhere exactly once, whatever the size, and the last
// byte (the checksum) stays last.
TEST(AddressingTest, ArePermutationsThatUndoEachOther) {
  for (std::uint32_t size : {0u, 1u, 2u, 3u, 64u, 65u, 1001u}) {
    SCOPED_TRACE(size);
    Bytes image(size);
    for (std::uint32_t i = 0; i < size; ++i) image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const Bytes interleaved = toInterleaved(image);
    EXPECT_TRUE(std::is_permutation(image.begin(), image.end(), interleaved.begin()));
    if (size != 0) {
      EXPECT_EQ(interleaved.back(), image.back());
    }
    EXPECT_EQ(toDirect(interleaved), image);
  }
}

}  // namespace

namespace {

// The in-place conversions against the copying ones, for sizes around the
// block boundaries: whole blocks only, whole blocks and a rest, a rest
// only, odd sizes, a single block.
TEST(AddressingInPlaceTest, EqualsTheCopyingConversion) {
  for (std::uint32_t block : {1u, 3u, 4u, 64u}) {
    for (std::uint32_t size : {0u, 1u, 2u, 3u, 6u, 7u, 8u, 9u, 24u, 25u, 26u, 100u, 129u, 130u,
                               383u, 512u, 1000u}) {
      SCOPED_TRACE("block " + std::to_string(block) + " size " + std::to_string(size));
      Bytes image(size);
      for (std::uint32_t i = 0; i < size; ++i) image[i] = static_cast<std::uint8_t>(i * 7 + 3);
      Bytes data = image;
      ASSERT_EQ(directToInterleavedInPlace(data.data(), size, block), 0);
      EXPECT_EQ(data, toInterleaved(image));
      ASSERT_EQ(interleavedToDirectInPlace(data.data(), size, block), 0);
      EXPECT_EQ(data, image);
      ASSERT_EQ(interleavedToDirectInPlace(data.data(), size, block), 0);
      EXPECT_EQ(data, toDirect(image));
    }
  }
}

TEST(AddressingInPlaceTest, ZeroBlockIsRefused) {
  Bytes data = {1, 2, 3, 4};
  EXPECT_NE(directToInterleavedInPlace(data.data(), 4, 0), 0);
  EXPECT_NE(interleavedToDirectInPlace(data.data(), 4, 0), 0);
  EXPECT_EQ(data, (Bytes{1, 2, 3, 4}));
}

// The default block size over a file of several blocks and a rest.
TEST(AddressingInPlaceTest, DefaultBlocksOnALargerImage) {
  const std::uint32_t size = 5 * kRomBlockBytes + 12345;
  Bytes image(size);
  for (std::uint32_t i = 0; i < size; ++i) image[i] = static_cast<std::uint8_t>(i ^ (i >> 9));
  Bytes data = image;
  ASSERT_EQ(directToInterleavedInPlace(data.data(), size), 0);
  EXPECT_TRUE(data == toInterleaved(image));
  ASSERT_EQ(interleavedToDirectInPlace(data.data(), size), 0);
  EXPECT_TRUE(data == image);
}

}  // namespace
