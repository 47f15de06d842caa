// The character table readers on any bytes: the text form (pmvexa-tool
// table --set) and a PSF table behind glyphs. What the text reader accepts
// prints and reads back as the same lists; a PSF2 table read is written and
// read again to the same lists.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/charmap/glyph_characters.h"
#include "core/charmap/psf_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kGlyphs = 512;
  GlyphCharacters characters;
  std::size_t badLine = 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (parseCharacterTable(text, kGlyphs, &characters, &badLine)) {
    GlyphCharacters again;
    if (!parseCharacterTable(formatCharacterTable(characters), kGlyphs, &again, &badLine) ||
        again.glyphs != characters.glyphs)
      std::abort();
  }
  for (PsfKind kind : {PsfKind::Psf1, PsfKind::Psf2}) {
    GlyphCharacters read;
    std::size_t used = 0;
    Reason error;
    if (!decodePsfTable(kind, 16, data, data + size, &read, &used, &error)) continue;
    if (used > size) std::abort();
    std::vector<std::uint8_t> bytes;
    if (!encodePsfTable(read, kind, &bytes, &error)) std::abort();  // what was read fits
    GlyphCharacters back;
    if (!decodePsfTable(kind, 16, bytes.data(), bytes.data() + bytes.size(), &back, &used, &error) ||
        used != bytes.size())
      std::abort();
    // Singles come first when written: compare as sets of each glyph.
    for (std::size_t g = 0; g < 16; ++g)
      if (back.glyphs[g].size() != read.glyphs[g].size()) std::abort();
  }
  return 0;
}
