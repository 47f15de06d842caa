// A BDF read and edited, written back over the original: every line of an
// unchanged glyph, every property, comment and header line as it was; a
// changed glyph gets new BITMAP rows, and a new BBX only where its ink now
// lies outside the old box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/interchange/font_formats.h"

// `font` as readBdf made it of `original` (glyphs edited, `sources` kept).
// False with the reason when the original does not read or the font is not
// the one it gives.
bool writeBdfOver(const std::uint8_t* original, std::size_t size, const FontGlyphs& font,
                  std::vector<std::uint8_t>* out, Reason* error);
