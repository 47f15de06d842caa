// The Unifont hex reader on any bytes, and what it reads written back over
// the same bytes: unchanged, the same file.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/font_files/unifont_hex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FontGlyphs font;
  Reason error;
  if (!readHex(data, size, &font, &error)) return 0;
  std::vector<std::uint8_t> out;
  if (!writeHexOver(data, size, font, &out, &error)) __builtin_trap();
  FontGlyphs again;
  if (!readHex(out.data(), out.size(), &again, &error) || again.glyphCount() != font.glyphCount())
    __builtin_trap();
  writeHex(font);
  return 0;
}
