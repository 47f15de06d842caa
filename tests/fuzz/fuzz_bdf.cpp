// The BDF reader, and placing what it accepts, on any bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/interchange/font_exchange.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FontGlyphs font;
  std::string error;
  if (!readBdf(data, size, &font, &error)) return 0;
  std::vector<std::uint8_t> block(256 * static_cast<std::size_t>(font.height), 0);
  std::uint32_t chars[256];
  for (int b = 0; b < 256; ++b) chars[b] = static_cast<std::uint32_t>(b);
  CodePageTable table;
  finishCodePageTable(CodePage::Cp437, chars, &table);
  placeFontGlyphs(font, table, block.data(), font.height);
  return 0;
}
