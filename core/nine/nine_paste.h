// A paste of several glyphs into the 9xN record list, as the main table
// pastes them: glyph i of the clipboard goes to the code cursor + i, and
// only a code that has a record takes one (a paste never makes a record).
// A record holds 8 pixels a row; of a wider glyph it takes the leftmost 8,
// the ninth column and on not being stored.
#pragma once

#include <cstdint>
#include <vector>

#include "core/font/glyph_shape.h"
#include "core/nine/nine_records.h"

// The code each of `count` glyphs goes to from code `cursor` on, -1 for a
// glyph that has no record to go to (its code has none, or lies past 255).
// Nothing goes anywhere when the cursor's own code has no record.
std::vector<int> ninePasteTargets(const NineIndex& index, int cursor, int count);

// A glyph of `shape` (shape.glyphBytes() bytes) as `height` record rows of
// one byte: the leftmost 8 pixels of its rows, 0 below its last row.
void nineRowsOfGlyph(const std::uint8_t* glyph, const GlyphShape& shape, std::uint8_t* rows,
                     int height);
