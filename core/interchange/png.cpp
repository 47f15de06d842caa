// The glyph sheet as a PNG: 8-bit grey, one IDAT of stored (uncompressed)
// deflate blocks, so that no compression library is needed.
#include "core/interchange/font_formats.h"
#include "core/interchange/png_image.h"

namespace {

// Two writers build raw scanlines in memory, the grey glyph sheet and the RGB image, each row led
// by a filter byte. They share the same tail: storedZlib wraps the scanlines, and chunk frames the
// result between the IHDR and IEND chunks. Nothing is kept between calls, and a whole image is
// held in memory several times over while it is built.
constexpr std::uint8_t kInk = 0x00;
constexpr std::uint8_t kPaper = 0xFF;
constexpr std::uint8_t kGrid = 0x80;
// A stored block states its length in 16 bits, so longer data has to be split.
constexpr std::size_t kStoredBlockMax = 65535;

// Bitwise CRC-32 with the reflected polynomial. The complement on entry undoes the one on return,
// so passing an earlier result as `crc` continues that checksum over more bytes.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Both sums are reduced at each byte, so they stay below 65521 and b fits the upper 16 bits of the
// result.
std::uint32_t adler32(const std::vector<std::uint8_t>& data) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

// PNG numbers and the Adler-32 at the end of a zlib stream are most significant byte first, unlike
// the block lengths in storedZlib.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts the body alone, while the CRC covers type and body; typeAt is therefore taken
// after the length is written. `type` must have four characters.
void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& body) {
  put32(out, static_cast<std::uint32_t>(body.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  put32(out, crc32(out.data() + typeAt, body.size() + 4));
}

// A zlib stream of stored blocks.
std::vector<std::uint8_t> storedZlib(const std::vector<std::uint8_t>& raw) {
  // The two header bytes, read as 0x7801, must be a multiple of 31: 30721 = 31 * 991.
  std::vector<std::uint8_t> z = {0x78, 0x01};
  std::size_t at = 0;
  // The loop runs at least once, so empty input still yields a final block of length 0. For 70000
  // bytes it writes 65535, then 4465 marked as last.
  do {
    const std::size_t n = raw.size() - at < kStoredBlockMax ? raw.size() - at : kStoredBlockMax;
    const bool last = at + n == raw.size();
    z.push_back(last ? 1 : 0);
    // Length, then its complement, both least significant byte first.
    z.push_back(static_cast<std::uint8_t>(n));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    z.push_back(static_cast<std::uint8_t>(~n));
    z.push_back(static_cast<std::uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
    at += n;
  } while (at < raw.size());
  put32(z, adler32(raw));
  return z;
}

}  // namespace

// `glyphs` must hold shape.count * glyphBytes() bytes. Each cell has one grid line above and one
// to its left, and the extra 1 in width and rows closes the sheet: 8x16 glyphs give 16 * 9 + 1 =
// 145 by 16 * 17 + 1 = 273 pixels.
std::vector<std::uint8_t> writeGlyphSheetPng(const std::uint8_t* glyphs, const GlyphShape& shape) {
  const std::uint32_t cellWidth = static_cast<std::uint32_t>(shape.width) + 1;
  const std::uint32_t cellHeight = static_cast<std::uint32_t>(shape.height) + 1;
  // 16 glyphs a row, as many rows as the glyphs take (32 for 512 glyphs).
  const std::uint32_t sheetRows = shape.count > 256 ? (static_cast<std::uint32_t>(shape.count) + 15) / 16 : 16;
  const std::uint32_t width = 16 * cellWidth + 1;
  const std::uint32_t rows = sheetRows * cellHeight + 1;
  const std::size_t rowBytes = static_cast<std::size_t>(shape.rowBytes());
  std::vector<std::uint8_t> raw;
  raw.reserve((width + 1) * rows);
  for (std::uint32_t y = 0; y < rows; ++y) {
    raw.push_back(0);  // filter: none
    const std::uint32_t cellRow = y / cellHeight;
    const std::uint32_t glyphRow = y % cellHeight;
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint32_t cellColumn = x / cellWidth;
      const std::uint32_t pixel = x % cellWidth;
      // The tests on cellRow and cellColumn keep the closing lines, at x = 144 and y = 272 for
      // 8x16, from being looked up as glyphs.
      if (glyphRow == 0 || pixel == 0 || cellRow >= sheetRows || cellColumn >= 16) {
        raw.push_back(kGrid);
        continue;
      }
      const std::uint32_t code = cellRow * 16 + cellColumn;
      // Step over the grid line: x = 12 in 9-pixel cells is cell 1, pixel 3, column 2, so bit 5 of
      // the row's first byte. Codes at or past the count read as 0 and come out as blank paper.
      const std::uint32_t column = pixel - 1;
      const std::uint8_t byte =
          code < static_cast<std::uint32_t>(shape.count)
              ? glyphs[code * static_cast<std::size_t>(shape.glyphBytes()) +
                       (glyphRow - 1) * rowBytes + column / 8]
              : 0;
      raw.push_back(((byte >> (7 - column % 8)) & 1) != 0 ? kInk : kPaper);
    }
  }
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  put32(header, width);
  put32(header, rows);
  header.insert(header.end(), {8, 0, 0, 0, 0});  // depth 8, grey, deflate, no filter, no interlace
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", storedZlib(raw));
  chunk(png, "IEND", {});
  return png;
}

std::vector<std::uint8_t> writeRgbPng(int width, int height, const std::vector<std::uint32_t>& pixels) {
  const auto w = static_cast<std::uint32_t>(width < 0 ? 0 : width);
  const auto h = static_cast<std::uint32_t>(height < 0 ? 0 : height);
  std::vector<std::uint8_t> raw;
  raw.reserve((static_cast<std::size_t>(w) * 3 + 1) * h);
  for (std::uint32_t y = 0; y < h; ++y) {
    raw.push_back(0);  // filter: none
    for (std::uint32_t x = 0; x < w; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * w + x;
      // Pixels lacking at the end of a short vector become black; the top byte of a value is
      // ignored.
      const std::uint32_t rgb = at < pixels.size() ? pixels[at] : 0;
      raw.push_back(static_cast<std::uint8_t>(rgb >> 16));
      raw.push_back(static_cast<std::uint8_t>(rgb >> 8));
      raw.push_back(static_cast<std::uint8_t>(rgb));
    }
  }
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  put32(header, w);
  put32(header, h);
  header.insert(header.end(), {8, 2, 0, 0, 0});  // depth 8, RGB, deflate, no filter, no interlace
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", storedZlib(raw));
  chunk(png, "IEND", {});
  return png;
}
