// Unpacking a glyph into the editor grid and packing it back.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/font/glyph_rows.h"

namespace {

TEST(GlyphRows, UnpackPutsBit7LeftmostAndPackRestoresTheBytes) {
  // Rows chosen so every bit position is seen set and clear.
  const std::vector<std::uint8_t> glyph = {0x80, 0x01, 0xA5, 0x5A, 0xFF, 0x00, 0x3C, 0xC3};
  std::uint8_t pixels[kGridPixels] = {};
  unpackGlyphRows(glyph.data(), 8, 0, 8, pixels);
  // Row 0 (0x80): only the leftmost pixel; row 1 (0x01): only the rightmost.
  EXPECT_EQ(pixels[0], 1);
  for (int c = 1; c < 8; ++c) EXPECT_EQ(pixels[c], 0);
  for (int c = 0; c < 7; ++c) EXPECT_EQ(pixels[8 + c], 0);
  EXPECT_EQ(pixels[15], 1);
  // Row 2, 0xA5 = 1010 0101.
  const std::uint8_t row2[8] = {1, 0, 1, 0, 0, 1, 0, 1};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(pixels[16 + c], row2[c]) << c;

  std::vector<std::uint8_t> packed(8, 0x77);
  packGlyphRows(packed.data(), 8, 0, 8, pixels);
  EXPECT_EQ(packed, glyph);
}

TEST(GlyphRows, OnlyRowsInsideTheDataAreReadOrWritten) {
  // 10 bytes of data; a 16-row glyph starting at 6 has rows 0 to 3 inside.
  std::vector<std::uint8_t> data = {0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
  std::uint8_t pixels[kGridPixels];
  for (auto& p : pixels) p = 7;  // marks pixels that were not written
  unpackGlyphRows(data.data(), 10, 6, 16, pixels);
  for (int i = 0; i < 4 * 8; ++i) EXPECT_EQ(pixels[i], 1) << i;
  for (int i = 4 * 8; i < kGridPixels; ++i) EXPECT_EQ(pixels[i], 7) << i;

  for (auto& p : pixels) p = 0;
  std::vector<std::uint8_t> buffer = data;
  buffer.insert(buffer.end(), 17, 0xEE);  // behind the end: must stay untouched
  packGlyphRows(buffer.data(), 10, 6, 16, pixels);
  for (int i = 6; i < 10; ++i) EXPECT_EQ(buffer[i], 0) << i;
  for (std::size_t i = 10; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], 0xEE) << i;

  // A start at or behind the end touches nothing.
  for (auto& p : pixels) p = 7;
  unpackGlyphRows(data.data(), 10, 10, 8, pixels);
  for (auto p : pixels) EXPECT_EQ(p, 7);
}

TEST(FontGlyphStart, LocatesGlyphsOfTheFont) {
  struct Row {
    const char* what;
    std::uint32_t fontOffset, height;
    int code;
    std::uint32_t size;
    bool found;
    std::uint32_t start;
  };
  const Row rows[] = {
      {"glyph 0x41 of 8x16 at 29632", 29632, 16, 0x41, 39936, true, 29632 + 0x41 * 16},
      {"last glyph inside", 0, 8, 255, 2048, true, 2040},
      {"glyph beginning at the end", 0, 8, 255, 2040, false, 0},
      {"glyph partly inside", 0, 16, 62, 1000, true, 992},
      {"no current code", 0, 8, -1, 2048, false, 0},
      {"code above 255", 0, 8, 256, 4096, false, 0},
      {"offset behind the end", 5000, 8, 0, 1000, false, 0},
  };
  for (const Row& r : rows) {
    std::uint32_t start = 0;
    EXPECT_EQ(fontGlyphStart(r.fontOffset, r.height, r.code, r.size, start), r.found) << r.what;
    if (r.found) {
      EXPECT_EQ(start, r.start) << r.what;
    }
  }
}

}  // namespace
