// What the yaff and .draw readers share: text lines, and glyphs drawn as
// rows of paper and ink gathered into one font.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/interchange/font_formats.h"

// The lines of a text, without their line breaks.
std::vector<std::string_view> textLines(const std::uint8_t* data, std::size_t size);
// Text: no NUL or other control bytes but tab, CR and LF in the first 4 KiB.
bool looksLikeText(const std::uint8_t* data, std::size_t size);

struct DrawnGlyph {
  std::vector<std::string> rows;  // '1' ink, '0' paper
  std::vector<std::uint32_t> chars;
  int code = -1;
};

// The glyphs in a cell of the largest; false with FontTooLarge or, for no
// glyph at all, TextFontNoGlyphs naming `kind`.
bool drawnGlyphsToFont(const std::vector<DrawnGlyph>& glyphs, FontFormat format, const char* kind,
                       FontGlyphs* font, Reason* error);
// A glyph's row `r` as text of `paper` and `ink`, `width` pixels.
std::string drawnRow(const FontGlyphs& font, std::size_t glyph, int r, char paper, char ink);
