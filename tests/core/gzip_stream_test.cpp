// gzip streams: what is written reads back, and every kind of damage is
// refused with its reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/interchange/gzip_stream.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The pattern repeats after 768 bytes, as 768 * 7 / 3 is 7 * 256. That makes the data compress
// well, which the size check below relies on.
Bytes sample() {
  Bytes data(100000);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7 / 3);
  return data;
}

TEST(Gzip, WrittenStreamReadsBackAndIsTheSameEachTime) {
  const Bytes data = sample();
  const Bytes z = gzipCompress(data.data(), data.size());
  ASSERT_TRUE(looksLikeGzip(z.data(), z.size()));
  EXPECT_LT(z.size(), data.size() / 4);
  // Equal input must give equal bytes, so nothing that changes between runs, such as a time stamp,
  // may get into the stream.
  EXPECT_EQ(z, gzipCompress(data.data(), data.size()));
  Bytes back;
  std::string error;
  ASSERT_TRUE(gunzip(z.data(), z.size(), &back, &error)) << error;
  EXPECT_EQ(back, data);
  // Two members one after another, as cat makes them, are one content.
  Bytes twice = z;
  twice.insert(twice.end(), z.begin(), z.end());
  ASSERT_TRUE(gunzip(twice.data(), twice.size(), &back, &error)) << error;
  EXPECT_EQ(back.size(), 2 * data.size());
}

// One way to spoil a good stream. reason is a part of the expected message, and limit is the
// largest content gunzip may produce.
struct Damage {
  const char* name;
  void (*apply)(Bytes&);
  const char* reason;
  std::size_t limit;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class GzipDamage : public testing::TestWithParam<Damage> {};

TEST_P(GzipDamage, IsRefusedWithItsReason) {
  const Bytes data = sample();
  Bytes z = gzipCompress(data.data(), data.size());
  // Changes the stream in place, its length included, so the pointer and size are taken from z
  // afterwards.
  GetParam().apply(z);
  Bytes back;
  std::string error;
  EXPECT_FALSE(gunzip(z.data(), z.size(), &back, &error, GetParam().limit));
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// A gzip member ends with a four-byte CRC and a four-byte length, low byte first: size - 6 hits
// the CRC, size - 1 the length. Cutting 9 bytes takes both and one byte of the compressed data.
// For the limit the stream stays whole, but its 100000 bytes exceed 65536.
INSTANTIATE_TEST_SUITE_P(
    Cases, GzipDamage,
    testing::Values(
        Damage{"BadCrc", [](Bytes& z) { z[z.size() - 6] ^= 0x01; }, "damaged", kGzipMaxOutput},
        Damage{"BadLength", [](Bytes& z) { z[z.size() - 1] ^= 0x01; }, "damaged", kGzipMaxOutput},
        Damage{"Truncated", [](Bytes& z) { z.resize(z.size() - 9); }, "truncated", kGzipMaxOutput},
        Damage{"TrailingGarbage", [](Bytes& z) { z.push_back(0); }, "1 bytes of garbage",
               kGzipMaxOutput},
        Damage{"ContentOverTheLimit", [](Bytes&) {}, "larger than", 65536},
        Damage{"NotGzip", [](Bytes& z) { z[0] = 0; }, "not a gzip", kGzipMaxOutput}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

}  // namespace
