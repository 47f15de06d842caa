/*
 * Computes a centred grid for the preview letters from the area and glyph size, then answers where
 * one letter goes. The grid is worked out afresh on each call, so calls need no order and agree as
 * long as the area and glyph size stay the same.
 */
#include "core/preview/letter_grid.h"

#include <algorithm>

namespace {

struct LetterGrid {
  std::int32_t perRow, rows, step, left, top, pitch;
};

LetterGrid letterGrid(const GridRect& area, unsigned width, unsigned height) {
  const std::int32_t areaWidth = area.xRight - area.xLeft;
  const std::int32_t areaHeight = area.yTop - area.yBottom;
  // 9 pixels a letter at least, as the 8-wide fonts always had.
  const std::int32_t cell = std::max<std::int32_t>(9, static_cast<std::int32_t>(width) + 1);
  const auto letters = static_cast<std::int32_t>(kPreviewLetters);
  const std::int32_t fit = std::clamp<std::int32_t>(areaWidth / cell, 1, letters);
  LetterGrid g{};
  g.pitch = static_cast<std::int32_t>(height) + 2;
  // Rounded up: an area 100 wide with 8-wide glyphs fits 11 letters a row, so 26 letters need 3
  // rows.
  const std::int32_t needed = (letters + fit - 1) / fit;
  // One row at least, cut at the edges if need be.
  g.rows = std::clamp<std::int32_t>((areaHeight + 2) / g.pitch, 1, needed);
  // If all rows fit, the letters are evened out, here 9, 9 and 8; if only 2 of the 3 fit, each
  // keeps the full 11.
  g.perRow = g.rows == needed ? (letters + g.rows - 1) / g.rows : fit;
  g.step = std::max<std::int32_t>(cell, areaWidth / g.perRow);
  // Half the width left over goes before the first column, and the glyph is centred within its
  // step.
  g.left = area.xLeft + (areaWidth - g.step * g.perRow) / 2 + (g.step - static_cast<std::int32_t>(width)) / 2;
  // The last row has no gap below it, hence the 2 taken off here and added to the area's height
  // above.
  const std::int32_t block = g.rows * g.pitch - 2;
  g.top = area.yBottom + (areaHeight + block) / 2;
  return g;
}

}  // namespace

bool previewLetterAt(const GridRect& area, unsigned width, unsigned height, unsigned letter,
                     std::int32_t* x, std::int32_t* yTop) {
  if (letter >= kPreviewLetters) return false;
  const LetterGrid g = letterGrid(area, width, height);
  const std::int32_t row = static_cast<std::int32_t>(letter) / g.perRow;
  const std::int32_t column = static_cast<std::int32_t>(letter) % g.perRow;
  if (row >= g.rows) return false;
  *x = g.left + column * g.step;
  *yTop = g.top - row * g.pitch;
  return true;
}

unsigned previewLetterScale(const GridRect& area, unsigned width, unsigned height, unsigned deviceScale) {
  std::int32_t x = 0, y = 0;
  // Rows fill in order, so if the last letter has a place, all have one. x and y are not used
  // further.
  if (deviceScale <= 1 || previewLetterAt(area, width, height, kPreviewLetters - 1, &x, &y)) return 1;
  return deviceScale;
}
