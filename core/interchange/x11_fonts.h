// What the BDF and PCF readers share: the meaning of an encoding in the
// font's charset and the count of glyphs left out.
#pragma once

#include <string>

#include "core/interchange/font_formats.h"

// ISO10646 and ISO8859-1 fonts carry characters by themselves.
bool charsetGivesCharacters(const std::string& registry, const std::string& encoding);
bool isUnicodeCharset(const std::string& charset);
// The character of an encoding in such a charset; 0 for none.
std::uint32_t charsetCharacter(const std::string& charset, long encoding);
// Appends a glyph read with its encoding (-1 none) and, for BDF's
// "ENCODING -1 n", its byte code.
// `name` is its glyph name (may be empty).
void addEncodedGlyph(FontGlyphs* font, const std::uint8_t* cell, long encoding, long byteCode,
                     const std::string& name = {});
// Why glyphs were left out ("3 wider than 8 pixels, 1 with ink outside the
// 8x16 cell" in English); code None for none.
Reason leftOutReason(unsigned wider, unsigned outside, const GlyphShape& shape);
// The descent of a font's glyphs by the letters that stand on the baseline
// (fontDescent), found by character where it has characters.
int fontGlyphsDescent(const FontGlyphs& font);
