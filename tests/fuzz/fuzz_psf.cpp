// The PSF reader, placing what it accepts, and writing it again, on any
// bytes: a font read is written back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/interchange/font_exchange.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FontGlyphs font;
  Reason error;
  if (!readPsf(data, size, &font, &error)) return 0;
  const GlyphShape shape{font.shape.width, font.shape.height, 256};
  std::vector<std::uint8_t> block(static_cast<std::size_t>(shape.fontBytes()), 0);
  std::uint32_t chars[256];
  for (int b = 0; b < 256; ++b) chars[b] = 0x400u + static_cast<std::uint32_t>(b);
  CodePageTable table;
  finishCodePageTable(CodePage::Cp866, chars, &table);
  placeFontGlyphs(font, table, block.data(), shape);
  std::vector<std::uint8_t> again;
  if (font.format == FontFormat::Psf2) {
    again = writePsf2(font);
  } else if (!writePsf1(font, &again, &error)) {
    std::abort();  // every PSF1 read can be written
  }
  if (again != std::vector<std::uint8_t>(data, data + size)) std::abort();
  return 0;
}
