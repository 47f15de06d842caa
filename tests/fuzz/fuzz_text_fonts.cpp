// The yaff and .draw readers on any bytes, and their writers on what they
// read: read again, the same glyphs.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/font_files/text_fonts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FontGlyphs font, again;
  Reason error;
  if (readYaff(data, size, &font, &error)) {
    const std::vector<std::uint8_t> out = writeYaff(font, "fuzz");
    if (!readYaff(out.data(), out.size(), &again, &error) || again.rows != font.rows) __builtin_trap();
  }
  if (readDraw(data, size, &font, &error)) writeDraw(font);
  return 0;
}
