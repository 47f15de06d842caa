#include "core/editor/pixel_grid.h"

namespace {
int clampIndex(LONG value, int count) {
  if (value < 0) return 0;
  if (value >= count) return count - 1;
  return static_cast<int>(value);
}
}  // namespace

LONG pixelCellSize(LONG controlWidth) {
  const LONG s = controlWidth / 8;
  return s < 1 ? 1 : s;
}

Pixel pointToPixel(LONG x, LONG y, LONG s, int width, int height) {
  if (s < 1) s = 1;
  // Truncating division is enough: whatever lies left of or below the grid
  // is clamped to column 0 or the bottom row anyway.
  return Pixel{clampIndex(x / s, width), clampIndex(height - y / s - 1, height)};
}

RECTL pixelRect(int column, int row, LONG s, int width, int height) {
  column = clampIndex(column, width);
  row = clampIndex(row, height);
  const LONG left = column * s;
  const LONG bottom = (height - row - 1) * s;
  return RECTL{left + 1, bottom + 1, left + s, bottom + s};
}
