// PCF written by pmVexa: a font of its own (pmvexa-tool convert), or a PCF
// read and edited, written back over the original.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/interchange/font_formats.h"

// A cell font: properties (an XLFD name unique per font, from the font's own
// names or else `family`, its fields, charset,
// ascent and descent), accelerators, metrics, bitmaps (rows padded to 4
// bytes, most significant byte and bit first), encodings, scalable widths
// and glyph names. A font of characters is ISO10646-1 (a glyph without one
// at U+F000 + its code), one without FontSpecific by glyph code.
std::vector<std::uint8_t> writePcf(const FontGlyphs& font, const std::string& family);
// `font` as readPcf made it of `original` (glyphs edited, `sources` kept),
// written over the original: every table as it was but the metrics, ink
// metrics and bitmaps of the changed glyphs, in the tables' own byte order,
// bit order, padding and scan unit; a glyph's box grows where its ink now
// lies outside it. False with the reason when the original does not read.
bool writePcfOver(const std::uint8_t* original, std::size_t size, const FontGlyphs& font,
                  std::vector<std::uint8_t>* out, Reason* error);
