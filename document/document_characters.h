// The characters of the working font, where it has its own: a PSF font's
// Unicode table.
#pragma once

#include "core/charmap/glyph_characters.h"
#include "core/font/viewed_font.h"

// True, with one list per glyph of `font`, when `font` is the working PSF
// font's whole font (its first glyph, its header's shape and count) and the
// file has a Unicode table; false for raw data, a PSF without a table, a
// damaged table or another part of the file.
bool viewedFontCharacters(const ViewedFont& font, GlyphCharacters* characters);
