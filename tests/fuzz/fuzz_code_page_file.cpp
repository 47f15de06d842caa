// The CPI and .cp readers on any bytes; every glyph they find lies inside
// the data, and is read and written back in place.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/font_files/read_placed_font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> copy(data, data + size);
  for (FontFormat format : {FontFormat::Cpi, FontFormat::Cp}) {
    const FileFonts found = findPlacedFonts(copy.data(), copy.size(), format);
    for (const PlacedFont& font : found.fonts) {
      if (!placedFontInside(font, copy.size())) __builtin_trap();
      const std::vector<std::uint8_t> glyphs = placedGlyphs(copy.data(), copy.size(), font);
      storePlacedGlyphs(copy.data(), copy.size(), font, glyphs.data());
    }
  }
  for (std::size_t i = 0; i < size; ++i)
    if (copy[i] != data[i]) __builtin_trap();  // glyphs stored as read change nothing
  return 0;
}
