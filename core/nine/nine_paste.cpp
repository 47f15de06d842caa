/*
 * Chooses the record codes that a run of pasted glyphs goes to, and reshapes a glyph to one-byte
 * record rows.
 */
#include "core/nine/nine_paste.h"

#include "core/font/glyph_reshape.h"

std::vector<int> ninePasteTargets(const NineIndex& index, int cursor, int count) {
  std::vector<int> targets(count > 0 ? static_cast<std::size_t>(count) : 0, -1);
  if (cursor < 0 || cursor > 255 || index.glyph[cursor] == nullptr) return targets;
  for (int i = 0; i < count && cursor + i <= 255; ++i) {
    // A gap uses up its glyph: cursor 65, count 3 and no record for 66 give 65, -1, 67.
    if (index.glyph[cursor + i] != nullptr) targets[static_cast<std::size_t>(i)] = cursor + i;
  }
  return targets;
}

void nineRowsOfGlyph(const std::uint8_t* glyph, const GlyphShape& shape, std::uint8_t* rows,
                     int height) {
  reshapeGlyph(glyph, shape, rows, GlyphShape{8, height, 1});
}
