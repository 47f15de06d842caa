// Braille fonts: the 256 patterns of eight dots in a 2x4 grid, glyph n
// drawing the dots of the bits of n in the order of the Unicode braille
// block (U+2800 + n): bits 0, 1, 2 and 6 the left column from top to
// bottom, bits 3, 4, 5 and 7 the right one. Such a font has no letters; it
// is known by that structure instead.
#pragma once

#include <cstdint>

namespace finder {

// The blank rows of a braille set's cells above dot 1 and below dot 7.
struct BrailleMargins {
  unsigned top = 0, bottom = 0;
};

// True when the 256 glyphs of height rows at glyphs (all readable) are a
// braille set: glyph 0 blank, the eight one-dot glyphs drawn, disjoint and
// in their places of the grid, and nearly every other glyph exactly the
// union of the dots of its bits. With margins, the set's margins go there.
bool isBrailleSet(const std::uint8_t* glyphs, unsigned height, BrailleMargins* margins = nullptr);

// Of the views of one braille set shifted by whole rows (all of which are
// braille sets when its cells keep blank rows), the set's own puts its
// dots in the middle of the cell, half a row high where the blank rows do
// not divide evenly: the top margin is half of both rounded down.
inline unsigned brailleOffCentre(const BrailleMargins& m) {
  const unsigned want = (m.top + m.bottom) / 2;
  return m.top > want ? m.top - want : want - m.top;
}

// A quick look for the scan: a run of zero bytes ends at end (data[end]
// is nonzero) and glyph 0 of a braille set of this height may end in it,
// so that data[end] is the first ink of glyph 1 (dot 1). Then in that row
// the one-dot glyphs of the other dots of the left column are blank, that
// of dot 4 beside it has ink wholly to its right, and those of the rest of
// the right column are blank. Reads up to data[end + 127 * height], which
// the caller keeps inside the data.
inline bool mayBeBrailleAfterRun(const std::uint8_t* data, std::uint32_t end, unsigned height) {
  const unsigned dot1 = data[end], dot4 = data[end + 7 * height];
  if (data[end + height] != 0 || dot4 == 0 || dot4 >= (dot1 & (0u - dot1))) return false;
  constexpr unsigned kBlankThere[] = {4, 16, 32, 64, 128};
  for (unsigned glyph : kBlankThere)
    if (data[end + (glyph - 1) * height] != 0) return false;
  return true;
}

}  // namespace finder
