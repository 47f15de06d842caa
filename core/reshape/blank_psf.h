// A new, empty PSF2 font: every glyph blank, the glyphs' characters as
// given (a Unicode table is written when any glyph has one).
#pragma once

#include <cstdint>
#include <vector>

#include "core/charmap/glyph_characters.h"
#include "core/font/glyph_shape.h"

// shape.valid(); characters beyond shape.count are ignored, missing ones
// are none.
std::vector<std::uint8_t> blankPsf2(const GlyphShape& shape, const GlyphCharacters& characters);

// The PSF2 header of a font of `shape`, with or without a table.
std::vector<std::uint8_t> psf2Header(const GlyphShape& shape, bool hasTable);
