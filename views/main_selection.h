// The selection of the main table: a run of glyph indices grown from an
// anchor (the cell cursor when it began) by Shift+click, Shift+Ctrl+arrows
// or Ctrl+A, cleared by Escape, a plain click or a plain cursor move. The
// Edit and Glyph commands act on it, or on the cursor's glyph without it.
#pragma once

#include <cstdint>


// Glyphs of the font that lie wholly inside the data: `count` from `first`
// (count 0: none).
struct GlyphRun {
  int first;
  int count;
};

bool hasSelection();
bool isSelected(int index);
// The selection from its anchor (or the cursor, when there is none yet) to
// `index`; the cursor moves to `index`.
void extendSelectionTo(int index);
void selectAllGlyphs();
void clearSelection();

// The selected glyphs, or the cursor's glyph, that lie wholly inside the data.
GlyphRun targetGlyphs();
// Glyphs wholly inside the data from `first` on, at most `wanted`.
GlyphRun glyphsFrom(int first, int wanted);
// The offset in file.bytes of glyph `index` of the font.
std::uint32_t glyphOffset(int index);
