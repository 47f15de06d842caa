/*
 * Converts between code points and UTF-8 bytes. Both appendUtf8 overloads let encodeUtf8 fill a
 * four-byte local buffer and append just the bytes it reports; decodeUtf8 goes the other way and
 * writes *u only when it accepts the character.
 */
#include "core/text/utf8_code.h"

std::size_t encodeUtf8(std::uint32_t u, std::uint8_t out[4]) {
  if (u < 0x80) {
    out[0] = static_cast<std::uint8_t>(u);
    return 1;
  }
  if (u < 0x800) {
    out[0] = static_cast<std::uint8_t>(0xC0 | (u >> 6));
    out[1] = static_cast<std::uint8_t>(0x80 | (u & 0x3F));
    return 2;
  }
  // 0x20AC takes this branch: the shifts leave 2, 2 and 0x2C, giving the bytes E2 82 AC.
  if (u < 0x10000) {
    out[0] = static_cast<std::uint8_t>(0xE0 | (u >> 12));
    out[1] = static_cast<std::uint8_t>(0x80 | ((u >> 6) & 0x3F));
    out[2] = static_cast<std::uint8_t>(0x80 | (u & 0x3F));
    return 3;
  }
  out[0] = static_cast<std::uint8_t>(0xF0 | (u >> 18));
  out[1] = static_cast<std::uint8_t>(0x80 | ((u >> 12) & 0x3F));
  out[2] = static_cast<std::uint8_t>(0x80 | ((u >> 6) & 0x3F));
  out[3] = static_cast<std::uint8_t>(0x80 | (u & 0x3F));
  return 4;
}

void appendUtf8(std::vector<std::uint8_t>& out, std::uint32_t u) {
  std::uint8_t bytes[4];
  const std::size_t n = encodeUtf8(u, bytes);
  out.insert(out.end(), bytes, bytes + n);
}

void appendUtf8(std::string& out, std::uint32_t u) {
  std::uint8_t bytes[4];
  const std::size_t n = encodeUtf8(u, bytes);
  out.append(reinterpret_cast<const char*>(bytes), n);
}

std::size_t decodeUtf8(const std::uint8_t* p, const std::uint8_t* end, std::uint32_t* u) {
  const std::uint8_t b = p[0];
  std::size_t length;
  std::uint32_t value;
  if (b < 0x80) {
    *u = b;
    return 1;
  } else if ((b & 0xE0) == 0xC0) {
    length = 2;
    value = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    length = 3;
    value = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    length = 4;
    value = b & 0x07;
  } else {
    return 0;
  }
  // Must come before the loop, so that a character cut off by end is refused without reading past
  // it.
  if (static_cast<std::size_t>(end - p) < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    value = (value << 6) | (p[i] & 0x3F);
  }
  // Indexed by length: the smallest value that needs that many bytes. C0 80 yields 0, below 0x80,
  // and is refused.
  static const std::uint32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length] || value > 0x10FFFF) return 0;  // overlong or too large
  *u = value;
  return length;
}
