// monobit's yaff and hexdraw's .draw: glyphs drawn as text, a row a line.
//
// yaff: "key: value" properties at the left margin, '#' comments; a glyph is
//   one or more labels at the left margin ending with ':' ("u+0041:" a
//   character, "0x41:" or "65:" a code, "'A':" a character as text, other
//   labels tags) and its rows indented below them, '.' paper and '@' ink
//   ('-' alone: an empty glyph); indented "key: value" lines after the rows
//   belong to the glyph and are skipped.
// .draw: '%' comments; a glyph is "<code point in hex>:" with its first row
//   after a tab, and its other rows on lines of their own that begin with a
//   tab, '-' paper and '#' ink.
// Glyphs of differing sizes lie top-left in a cell of the largest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/interchange/font_formats.h"

bool looksLikeYaff(const std::uint8_t* data, std::size_t size);
bool looksLikeDraw(const std::uint8_t* data, std::size_t size);
bool readYaff(const std::uint8_t* data, std::size_t size, FontGlyphs* font, Reason* error);
bool readDraw(const std::uint8_t* data, std::size_t size, FontGlyphs* font, Reason* error);
// Every glyph with its characters and code as labels (its index when it has
// neither); `name` is the font's name property.
std::vector<std::uint8_t> writeYaff(const FontGlyphs& font, const char* name);
// Each glyph once per character (its glyph code where it has none), in
// code order.
std::vector<std::uint8_t> writeDraw(const FontGlyphs& font);
