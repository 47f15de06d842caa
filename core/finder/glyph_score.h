// The scores of the font finder: how much a block of bytes looks like a font
// of 256 glyphs, or like a 9xN record list.
//
// The tests hold for fonts of any design and code page; none compares bytes
// with a known font:
//   - the printable ASCII glyphs 0x21..0x7E all have ink and differ from each
//     other, and 0x20 (space) is blank;
//   - ink continues from row to row: adjacent rows that both have ink differ
//     in at most two pixels far more often than bytes of code or random data
//     do (about 0.14 for random bytes, 0.7 and more in drawn glyphs);
//   - glyphs keep blank rows at the top or the bottom of their cell, and ink
//     covers between a third and nine tenths of the rows;
//   - over all 256 glyphs most are blank or drawn in continuous rows, and no
//     ink lies at a cell edge cut off from the rest of its glyph (which is
//     what a shifted view of a font shows: the neighbour's rows at the edge).
// The structure tests count only in proportion to the row continuity, so
// data whose rows do not continue (random bytes, code, tables of numbers)
// stays far below 50.
#pragma once

#include <cstdint>

#include "core/finder/font_finder.h"

namespace finder {

// Row statistics of a run of glyphs of one height.
struct RowStats {
  unsigned glyphs = 0;       // glyphs looked at
  unsigned drawnGlyphs = 0;  // with at least one ink row
  unsigned inkRows = 0;
  unsigned inkPairs = 0;     // adjacent rows that both have ink
  unsigned smoothPairs = 0;  // of those, differing in at most two pixels
  unsigned marginGlyphs = 0; // drawn glyphs with a blank top or bottom row
  unsigned cutGlyphs = 0;    // drawn glyphs with ink at an edge cut off by a blank row
  unsigned rowShapedGlyphs = 0;  // blank, or drawn with mostly smooth row pairs
};

// Adds one glyph of height rows to stats.
void addGlyph(const std::uint8_t* rows, unsigned height, RowStats& stats);

// Quick test before scoring: glyph 0x20 blank, at least 18 of the capitals
// A..Z with a blank top or bottom row and two in five of their ink row pairs
// smooth, at most four blank glyphs among 0x21..0x7E. font must hold
// 0x80 * height bytes.
bool mayBeFont(const std::uint8_t* font, unsigned height);

// A first test for the count fonts at font, font + 1, ..., font + count - 1
// (each holding 0x80 * height bytes) together: false when none of them can
// pass mayBeFont, because the row pairs of all their capitals together are
// too few or too rough. True says nothing about any one of them.
bool anyMayBeFont(const std::uint8_t* font, unsigned count, unsigned height);

// The score of a whole font of 256 glyphs at font (256 * height bytes).
Candidate scoreGlyphBlock(const std::uint8_t* font, unsigned height);

// How well a block's cell boundaries sit where the font's are, to choose
// between views of one font shifted by a few rows (which score alike): more
// glyphs with ink in every row (block and line drawing glyphs lose that when
// shifted), then less ink in the cells' first and last rows (the rows that
// the margins of a font's glyphs leave emptiest). Larger is better.
double alignmentKey(const std::uint8_t* font, unsigned height);

// The score of a 9xN list at data + offset whose records lie inside size
// bytes; 0 records when the list has fewer than three.
Candidate scoreNineList(const std::uint8_t* data, std::uint32_t size, std::uint32_t offset,
                        unsigned height);

}  // namespace finder
