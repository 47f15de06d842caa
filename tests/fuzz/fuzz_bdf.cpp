// The BDF reader, at its own cell and at an 8-wide one, and placing what it
// accepts, on any bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/interchange/font_exchange.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint32_t chars[256];
  for (int b = 0; b < 256; ++b) chars[b] = static_cast<std::uint32_t>(b);
  CodePageTable table;
  finishCodePageTable(CodePage::Cp437, chars, &table);
  for (int cellWidth : {0, 8}) {
    FontGlyphs font;
    Reason error;
    if (!readBdf(data, size, cellWidth, &font, &error)) continue;
    const GlyphShape shape{font.shape.width, font.shape.height, 256};
    std::vector<std::uint8_t> block(static_cast<std::size_t>(shape.fontBytes()), 0);
    placeFontGlyphs(font, table, block.data(), shape);
    writeBdf(font, "fuzz");
  }
  return 0;
}
