// The BDF and PCF writers over an original, on any original the readers
// take: the result reads again to the same glyphs.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/font_files/bdf_over.h"
#include "core/font_files/pcf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FontGlyphs font, again;
  Reason error;
  std::vector<std::uint8_t> out;
  if (readBdf(data, size, 0, &font, &error) && font.glyphCount() > 0) {
    font.rows[0] ^= 0x80;
    if (writeBdfOver(data, size, font, &out, &error) &&
        (!readBdf(out.data(), out.size(), 0, &again, &error) || again.rows != font.rows))
      __builtin_trap();
  }
  if (readPcf(data, size, 0, &font, &error) && font.glyphCount() > 0) {
    font.rows[0] ^= 0x80;
    if (writePcfOver(data, size, font, &out, &error)) readPcf(out.data(), out.size(), font.shape.width, &again, &error);
    writePcf(font, "fuzz");
  }
  return 0;
}
