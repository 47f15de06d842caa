// Checksum arithmetic of ROM images.
#include "core/tools/checksum_logic.h"

#include <gtest/gtest.h>

#include <ostream>

#include <numeric>
#include <string>
#include <vector>

namespace {

struct ChecksumCase {
  std::string name;
  std::vector<std::uint8_t> bytes;
  std::uint8_t direct;
  std::uint8_t inverse;
};

void PrintTo(const ChecksumCase& c, std::ostream* os) { *os << c.name; }

class ChecksumTest : public ::testing::TestWithParam<ChecksumCase> {};

TEST_P(ChecksumTest, SumsAllButTheLastByte) {
  const ChecksumCase& c = GetParam();
  const std::uint8_t sum = checksumSum(c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size()));
  EXPECT_EQ(directChecksum(sum), c.direct);
  EXPECT_EQ(inverseChecksum(sum), c.inverse);

  // Writing the inverse checksum makes the whole image sum to 0.
  std::vector<std::uint8_t> image = c.bytes;
  image.back() = inverseChecksum(sum);
  EXPECT_EQ(std::accumulate(image.begin(), image.end(), 0u) % 256, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Images, ChecksumTest,
    ::testing::ValuesIn(std::vector<ChecksumCase>{
        // 0x55 + 0xAA + 0x01 = 0x100: sum 0, and the inverse of 0 is 0.
        {"SumsToZero", {0x55, 0xAA, 0x01, 0x00}, 0x00, 0x00},
        // 0x55 + 0xAA + 0x10 = 0x10F: 0x0F; 0x100 - 0x0F = 0xF1. 0x99 is not summed.
        {"StoredByteLeftOut", {0x55, 0xAA, 0x10, 0x99}, 0x0F, 0xF1},
        {"OneByteFile", {0x42}, 0x00, 0x00},
        // 1 + 2 = 3; 256 - 3 = 253.
        {"Small", {0x01, 0x02, 0x77}, 0x03, 0xFD},
    }),
    [](const auto& info) { return info.param.name; });

TEST(ChecksumTest, SizeInWholeKbit) {
  EXPECT_EQ(romSizeKbit(65536), 512u);
  EXPECT_EQ(romSizeKbit(32768), 256u);
  EXPECT_EQ(romSizeKbit(1000), 7u);  // 8000 bits: 7 whole Kbit
  EXPECT_EQ(romSizeKbit(127), 0u);
  // The product size * 8 would wrap in 32 bits; the size does not.
  EXPECT_EQ(romSizeKbit(0xFFFFFFFFu), 33554431u);
}

TEST(ChecksumTest, ByteDisplay) {
  struct Row {
    std::uint8_t value;
    const char* text;
  };
  for (const Row& r : {Row{5, "0x05"}, Row{171, "0xAB"}, Row{0, "0x00"}, Row{255, "0xFF"}}) {
    char out[5];
    formatByte(r.value, out);
    EXPECT_STREQ(out, r.text);
  }
}

}  // namespace
