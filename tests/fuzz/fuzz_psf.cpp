// The PSF1 and PSF2 readers, and placing what they accept, on any bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/interchange/font_exchange.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FontGlyphs font;
  std::string error;
  // Both readers on every input, so neither depends on the other's magic.
  for (auto reader : {readPsf1, readPsf2}) {
    if (!reader(data, size, &font, &error)) continue;
    if (font.height < 1 || font.height > 32) continue;
    std::vector<std::uint8_t> block(256 * static_cast<std::size_t>(font.height), 0);
    std::uint32_t chars[256];
    for (int b = 0; b < 256; ++b) chars[b] = 0x400u + static_cast<std::uint32_t>(b);
    CodePageTable table;
    finishCodePageTable(CodePage::Cp866, chars, &table);
    placeFontGlyphs(font, table, block.data(), font.height);
  }
  return 0;
}
