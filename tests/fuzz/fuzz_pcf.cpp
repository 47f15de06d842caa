// The PCF reader at its own cell and an 8-wide one, on any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/interchange/font_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (int cellWidth : {0, 8}) {
    FontGlyphs font;
    Reason error;
    if (readPcf(data, size, cellWidth, &font, &error) &&
        font.rows.size() != font.glyphCount() * font.glyphBytes())
      __builtin_trap();
  }
  return 0;
}
