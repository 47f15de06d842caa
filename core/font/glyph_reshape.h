// A glyph put into a cell of another shape, as a paste between views of
// different shapes puts it: its pixels stay where they are from the top-left
// corner, those past the new width or height are dropped, and the pixels it
// does not reach are blank.
#pragma once

#include <cstdint>

#include "core/font/glyph_shape.h"

// `from` holds from.glyphBytes() bytes, `to` receives to.glyphBytes().
void reshapeGlyph(const std::uint8_t* glyph, const GlyphShape& from, std::uint8_t* out,
                  const GlyphShape& to);
