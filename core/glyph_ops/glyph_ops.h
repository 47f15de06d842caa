// Whole-glyph operations on glyph bytes of any shape (core/font/glyph_shape.h):
// mirror images, inversion, emboldening and one-pixel shifts. They change
// only the glyph's pixel bits; the padding bits right of the width in each
// row's last byte are left as they are.
#pragma once

#include <cstdint>

#include "core/font/glyph_shape.h"

enum class GlyphOp : std::uint8_t {
  FlipLeftRight,
  FlipTopBottom,
  Invert,
  Embolden,  // each row ORed with itself one pixel to the right
  ShiftLeft,  // the column or row that leaves is dropped, a blank one enters
  ShiftRight,
  ShiftUp,
  ShiftDown,
};

// Applies `op` to the glyph at `glyph` (shape.glyphBytes() bytes) in place.
// A shape that is not valid() leaves the bytes alone.
void applyGlyphOp(GlyphOp op, const GlyphShape& shape, std::uint8_t* glyph);

// The same on `count` glyphs that follow each other from `glyphs`.
void applyGlyphOpToGlyphs(GlyphOp op, const GlyphShape& shape, std::uint8_t* glyphs, int count);
