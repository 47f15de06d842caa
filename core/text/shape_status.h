// The main window's status texts for the font's shape and the file's kind.
#pragma once

#include <cstdint>
#include <string>

#include "core/font/glyph_shape.h"

// "8x16"; with more than 256 glyphs the count follows ("16x32 512") and,
// when the view starts at glyph firstShown of the font (>= 0), the glyphs
// in view ("16x32 512: 256-511"). The range ends at the font's last glyph.
std::string shapeStatusText(const GlyphShape& shape, std::int64_t firstShown);

// The glyph of a PSF font that the view starts at: offset - glyphStart in
// whole glyphs of glyphBytes; -1 when the offset lies before the glyphs,
// between two glyphs or behind the last.
std::int64_t firstGlyphInView(std::uint32_t offset, std::uint32_t glyphStart,
                              std::uint32_t glyphBytes, int count);
