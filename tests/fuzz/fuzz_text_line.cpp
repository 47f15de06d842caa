// The text preview's drawing on any bytes: the first bytes choose a glyph
// shape, the scale (and the line width) and the font offset, the rest is
// both the font data and the line of UTF-8 text, wrapped and drawn.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/glyph_ops/glyph_ops.h"
#include "core/preview/text_line.h"
#include "core/preview/text_wrap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  const GlyphShape shape{1 + data[0] % 32, 1 + data[1] % 32, 256};
  const int scale = 1 + data[2] % 3;
  const std::uint32_t offset = data[3];
  const std::uint8_t* font = data + 5;
  const auto fontSize = static_cast<std::uint32_t>(size - 5);
  const std::string text(reinterpret_cast<const char*>(font), fontSize);
  CodePageTable table = {};
  for (int b = 0; b < 256; ++b) table.main[b] = 0x400u + static_cast<std::uint32_t>(b);
  const std::vector<std::uint32_t> chars = decodeUtf8(text.c_str());
  std::vector<int> codes;
  for (std::uint32_t u : chars) codes.push_back(codeOfChar(table, data[4] & 1, u));
  // The lines at any width: in order, inside the text, none longer than the
  // width, and only spaces left out between them.
  const int perLine = data[2] % 40;
  std::size_t covered = 0;
  for (const TextLineSpan& line : wrapAtSpaces(chars, perLine)) {
    if (line.first < covered || line.length == 0 || line.first + line.length > chars.size()) __builtin_trap();
    if (line.length > static_cast<std::size_t>(perLine < 1 ? 1 : perLine)) __builtin_trap();
    for (std::size_t i = covered; i < line.first; ++i)
      if (chars[i] != 0x20) __builtin_trap();
    covered = line.first + line.length;
  }
  if (codes.size() > 64) codes.resize(64);
  const LineImage line = renderGlyphLine(FontView{font, fontSize, offset, shape}, codes, scale);
  if (line.bits.size() != static_cast<std::size_t>(line.stride) * line.height) __builtin_trap();
  // Every operation on a glyph taken from the data.
  std::vector<std::uint8_t> glyph(static_cast<std::size_t>(shape.glyphBytes()), 0);
  for (std::size_t i = 0; i < glyph.size() && i < fontSize; ++i) glyph[i] = font[i];
  applyGlyphOp(static_cast<GlyphOp>(data[4] % 8), shape, glyph.data());
  return 0;
}
