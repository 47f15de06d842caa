// "Перейти к знаку...": what the user typed, read as a character (typed as
// itself, or as U+0416), or a number (decimal or 0x hexadecimal): a glyph
// number in a font, a byte offset in raw data.
#pragma once

#include <cstdint>
#include <string>

struct GoToRequest {
  enum Kind { Invalid, Character, Number } kind = Invalid;
  std::uint32_t value = 0;
};

// Blanks around the text do not count. "U+0416" (any case, 1 to 6 hex
// digits) is a character; digits, or 0x and hex digits, a number (a single
// digit too); any other single character (UTF-8) is that character.
GoToRequest parseGoTo(const std::string& text);

// Where the view goes for glyph `glyph` of a font whose glyph 0 lies at
// `glyphStart`, `glyphBytes` each: the offset of the 256 glyphs holding it
// and its cell among them.
struct GoToPlace {
  std::uint32_t offset = 0;
  int cell = 0;
};
GoToPlace placeOfGlyph(std::uint32_t glyph, std::uint32_t glyphStart, std::uint32_t glyphBytes);
