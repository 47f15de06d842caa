#include "core/tools/recoding_logic.h"

#include <cstring>

void buildRecodeMap(ReCodeFunction reCode, int source, int result, std::uint8_t map[256]) {
  // 257 bytes: the identity and a NUL that ends the string handed out.
  char text[257];
  for (int i = 0; i < 256; ++i) text[i] = static_cast<char>(i);
  text[256] = '\0';
  if (reCode != nullptr) reCode(source, result, text + 1);
  map[0] = 0;
  for (int i = 1; i < 256; ++i) map[i] = static_cast<std::uint8_t>(text[i]);
}

unsigned recodeGlyphs(std::uint8_t* data, std::uint32_t size, std::uint32_t fontOffset,
                      int glyphBytes, const std::uint8_t map[256]) {
  // The largest glyph, 32 x 32 pixels, takes 128 bytes.
  constexpr unsigned kMaxHeight = 128;
  if (data == nullptr || glyphBytes <= 0 || glyphBytes > static_cast<int>(kMaxHeight)) return 0;
  if (fontOffset >= size) return 0;
  const std::uint32_t height = static_cast<std::uint32_t>(glyphBytes);
  // Glyphs wholly inside the data; size - fontOffset cannot wrap here.
  std::uint32_t glyphs = (size - fontOffset) / height;
  if (glyphs > 256) glyphs = 256;
  std::uint8_t* font = data + fontOffset;
  static thread_local std::uint8_t moved[256 * kMaxHeight];
  std::memset(moved, 0, sizeof moved);
  for (std::uint32_t i = 0; i < glyphs; ++i) {
    const std::uint32_t target = map[i];
    if (target < glyphs) std::memcpy(moved + target * height, font + i * height, height);
  }
  std::memcpy(font, moved, glyphs * height);
  return glyphs;
}
