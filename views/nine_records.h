// The 9xN record list inside the working file: records of a code byte and
// glyphHeight glyph bytes, codes strictly ascending, starting at nineOffset.
#pragma once

#include <cstdint>

struct NineIndex {
  std::uint8_t* glyph[256];  // glyph bytes of the record with that code, or null
};

// From the current fileData, fileSize, glyphHeight and nineOffset.
void buildNineIndex(NineIndex& index);
