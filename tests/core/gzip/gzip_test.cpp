// gzip streams: what is written reads back, and every kind of damage is
// refused with its reason, whole or as the first member of more bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gzip/gzip.h"
#include "tests/support/reason_print.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes sample() {
  Bytes data(100000);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7 / 3);
  return data;
}

Bytes gzipOf(const Bytes& data) {
  Bytes z;
  EXPECT_TRUE(gzipCompress(data.data(), data.size(), &z));
  return z;
}

TEST(Gzip, WrittenStreamReadsBackAndIsTheSameEachTime) {
  const Bytes data = sample();
  const Bytes z = gzipOf(data);
  ASSERT_TRUE(looksLikeGzip(z.data(), z.size()));
  EXPECT_LT(z.size(), data.size() / 4);
  EXPECT_EQ(z, gzipOf(data));
  Bytes back;
  ASSERT_TRUE(gunzipWhole(z.data(), z.size(), GzipMembers::One, &back).ok());
  EXPECT_EQ(back, data);
  // Two members one after another, as cat makes them, are one content; for
  // a reader of one member the second is bytes too many.
  Bytes twice = z;
  twice.insert(twice.end(), z.begin(), z.end());
  ASSERT_TRUE(gunzipWhole(twice.data(), twice.size(), GzipMembers::All, &back).ok());
  EXPECT_EQ(back.size(), 2 * data.size());
  const Reason one = gunzipWhole(twice.data(), twice.size(), GzipMembers::One, &back);
  EXPECT_EQ(one.code, ReasonCode::GzipTrailingBytes);
  EXPECT_EQ(one.values[0], std::to_string(z.size()));
  EXPECT_TRUE(back.empty());
  // The first member alone, and where it ends.
  std::size_t used = 0;
  ASSERT_TRUE(gunzipFirst(twice.data(), twice.size(), kGzipMaxOutput, &back, &used).ok());
  EXPECT_EQ(back, data);
  EXPECT_EQ(used, z.size());
}

// Contents up to kGzipBestUpTo get the best level, larger ones zlib's
// default (the header's XFL byte says which: 2 for the best, 0 otherwise);
// each reads back whole and the same data gives the same stream.
TEST(Gzip, LargeContentsTakeTheDefaultLevelAndStillReadBack) {
  struct Case {
    std::size_t size;
    std::uint8_t xfl;
  };
  for (const Case c : {Case{kGzipBestUpTo, 2}, Case{kGzipBestUpTo + 1, 0}, Case{3 * kGzipBestUpTo, 0}}) {
    Bytes data(c.size);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>((i * 7 / 3) ^ (i >> 12));
    const Bytes z = gzipOf(data);
    ASSERT_GT(z.size(), 10u) << c.size;
    EXPECT_EQ(z[8], c.xfl) << c.size;
    EXPECT_LT(z.size(), data.size() / 4) << c.size;
    EXPECT_EQ(z, gzipOf(data)) << c.size;
    Bytes back;
    ASSERT_TRUE(gunzipWhole(z.data(), z.size(), GzipMembers::One, &back).ok()) << c.size;
    EXPECT_EQ(back, data) << c.size;
  }
}

TEST(Gzip, AnEmptyContentCompressesAndReadsBack) {
  const Bytes z = gzipOf({});
  Bytes back{1, 2, 3};
  ASSERT_TRUE(gunzipWhole(z.data(), z.size(), GzipMembers::One, &back).ok());
  EXPECT_TRUE(back.empty());
}

struct Damage {
  const char* name;
  void (*apply)(Bytes&);
  ReasonCode code;
  const char* english;  // a part of the English text
  std::size_t limit;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class GzipDamage : public testing::TestWithParam<Damage> {};

TEST_P(GzipDamage, IsRefusedWithItsReasonWholeAndAsTheFirstMember) {
  const Damage& d = GetParam();
  Bytes z = gzipOf(sample());
  d.apply(z);
  Bytes back;
  const Reason whole = gunzipWhole(z.data(), z.size(), GzipMembers::All, &back, d.limit);
  EXPECT_EQ(whole.code, d.code) << whole;
  EXPECT_NE(englishReasonText(whole).find(d.english), std::string::npos) << whole;
  EXPECT_TRUE(back.empty());
  if (d.code == ReasonCode::GzipTrailingBytes) {
    EXPECT_EQ(whole.values[0], "1");
    return;  // the first member itself is sound
  }
  std::size_t used = 99;
  const Reason first = gunzipFirst(z.data(), z.size(), d.limit, &back, &used);
  EXPECT_EQ(first.code, d.code) << first;
  EXPECT_TRUE(back.empty());
  EXPECT_EQ(used, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GzipDamage,
    testing::Values(
        Damage{"BadCrc", [](Bytes& z) { z[z.size() - 6] ^= 0x01; }, ReasonCode::GzipBadChecksum,
               "damaged", kGzipMaxOutput},
        Damage{"BadLength", [](Bytes& z) { z[z.size() - 1] ^= 0x01; }, ReasonCode::GzipBadChecksum,
               "damaged", kGzipMaxOutput},
        Damage{"BadBody", [](Bytes& z) { z[12] ^= 0xFF; }, ReasonCode::GzipDamaged, "damaged",
               kGzipMaxOutput},
        Damage{"Truncated", [](Bytes& z) { z.resize(z.size() - 9); }, ReasonCode::GzipTruncated,
               "truncated", kGzipMaxOutput},
        Damage{"TrailingGarbage", [](Bytes& z) { z.push_back(0); }, ReasonCode::GzipTrailingBytes,
               "garbage bytes", kGzipMaxOutput},
        Damage{"ContentOverTheLimit", [](Bytes&) {}, ReasonCode::GzipTooLarge, "larger than",
               65536},
        Damage{"NotGzip", [](Bytes& z) { z[0] = 0; }, ReasonCode::GzipNotGzip, "not a gzip",
               kGzipMaxOutput}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

// The limit is the content's size: exactly that many bytes pass.
TEST(Gzip, TheLimitIsTheLargestContentTaken) {
  const Bytes z = gzipOf(Bytes(4097, 0));
  Bytes out;
  EXPECT_EQ(gunzipWhole(z.data(), z.size(), GzipMembers::One, &out, 4096).code,
            ReasonCode::GzipTooLarge);
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(gunzipWhole(z.data(), z.size(), GzipMembers::One, &out, 4097).ok());
  EXPECT_EQ(out, Bytes(4097, 0));
}

}  // namespace
