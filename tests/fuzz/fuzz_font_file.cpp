// Any font file as import meets it: gzip taken off, the format by content
// (C arrays among them), raw bytes at the font's size, on any bytes; into
// a 256-glyph font and into both pages of a 512-glyph one.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/interchange/font_exchange.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CodePageTable table;
  finishCodePageTable(CodePage::None, nullptr, &table);
  for (GlyphShape shape : {GlyphShape{8, 8, 256}, GlyphShape{12, 2, 256}, GlyphShape{8, 2, 512}}) {
    std::vector<std::uint8_t> block(static_cast<std::size_t>(shape.fontBytes()), 0);
    importFontFile(data, size, table, block.data(), shape);
  }
  return 0;
}
