// A glyph put into a cell of another shape, as a paste between views of
// different shapes puts it: its pixels stay where they are from the top-left
// corner, those past the new width or height are dropped, and the pixels it
// does not reach are blank. Rows of the same width are copied whole, the
// padding bits right of the glyph included, as a copy between cells of one
// shape copies bytes.
#pragma once

#include <cstdint>

#include "core/font/glyph_shape.h"

// `from` holds from.glyphBytes() bytes, `to` receives to.glyphBytes().
void reshapeGlyph(const std::uint8_t* glyph, const GlyphShape& from, std::uint8_t* out,
                  const GlyphShape& to);
