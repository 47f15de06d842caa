// A font whose glyphs lie as bytes inside a file: a code page of a DOS CPI
// or .cp file, a Windows .fnt, a font of a .fon. It is read from those bytes
// and written back into them, every other byte of the file untouched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/font/glyph_shape.h"

// How a glyph's bytes lie: rows of ceil(width / 8) bytes top to bottom
// (DOS, as the working font), or a .fnt's columns: all rows of the leftmost
// 8 pixels, then of the next 8.
enum class GlyphBytes { Rows, Columns };

struct PlacedFont {
  int codePage = 0;       // DOS code page; a .fnt's charset; 0 for none
  GlyphShape shape{8, 16, 0};
  GlyphBytes bytes = GlyphBytes::Rows;
  int firstCode = 0;      // the code of glyph 0
  std::vector<std::uint32_t> glyphOffsets;  // per glyph, into the file; each inside it
  std::string name;       // a .fnt's face name; empty for DOS fonts
};

// The glyphs as the working font holds them (rows of ceil(width / 8) bytes,
// bits past the width clear). The offsets were checked when the font was
// found: every glyph lies inside `size`.
std::vector<std::uint8_t> placedGlyphs(const std::uint8_t* file, std::size_t size,
                                       const PlacedFont& font);
// Writes `glyphs` (shape.count glyphs in rows) back over the font's bytes.
void storePlacedGlyphs(std::uint8_t* file, std::size_t size, const PlacedFont& font,
                       const std::uint8_t* glyphs);
// True when every glyph of `font` lies inside `size`.
bool placedFontInside(const PlacedFont& font, std::size_t size);

// The font of a file of several that a code page and a height pick (0: any);
// the first of the file when neither is given; -1 when none fits.
int pickPlacedFont(const std::vector<PlacedFont>& fonts, int codePage, int height);
