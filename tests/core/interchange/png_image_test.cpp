// The colour PNG of the text-mode screen's snapshot: its header, and its
// pixels read back through zlib.
#include "core/interchange/png_image.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t be32(const Bytes& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

TEST(RgbPng, HoldsThePixelsRowByRow) {
  // 3 x 2: red, green, blue over grey, white, black.
  const std::vector<std::uint32_t> pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0xAAAAAA, 0xFFFFFF, 0x000000};
  const Bytes png = writeRgbPng(3, 2, pixels);
  ASSERT_GT(png.size(), 41u);
  EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  EXPECT_EQ(Bytes(png.begin() + 12, png.begin() + 16), (Bytes{'I', 'H', 'D', 'R'}));
  EXPECT_EQ(be32(png, 16), 3u);
  EXPECT_EQ(be32(png, 20), 2u);
  EXPECT_EQ(png[24], 8);  // depth
  EXPECT_EQ(png[25], 2);  // RGB
  const std::size_t idat = 33;
  ASSERT_EQ(Bytes(png.begin() + idat + 4, png.begin() + idat + 8), (Bytes{'I', 'D', 'A', 'T'}));
  const std::uint32_t length = be32(png, idat);
  const Bytes body(png.begin() + idat + 8, png.begin() + idat + 8 + length);
  // The checksum over type and body, as a reader checks it.
  const uLong crc = crc32(crc32(0, png.data() + idat + 4, 4), body.data(), length);
  EXPECT_EQ(be32(png, idat + 8 + length), crc);
  Bytes raw(2 * (1 + 3 * 3));
  uLongf rawSize = raw.size();
  ASSERT_EQ(uncompress(raw.data(), &rawSize, body.data(), body.size()), Z_OK);
  ASSERT_EQ(rawSize, raw.size());
  EXPECT_EQ(raw, (Bytes{0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF,  //
                        0, 0xAA, 0xAA, 0xAA, 0xFF, 0xFF, 0xFF, 0, 0, 0}));
}

}  // namespace
