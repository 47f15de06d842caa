#include "core/editor/pixel_grid.h"

namespace {
int clampIndex(std::int32_t value, int count) {
  if (value < 0) return 0;
  if (value >= count) return count - 1;
  return static_cast<int>(value);
}
}  // namespace

std::int32_t pixelCellSize(std::int32_t controlWidth) {
  const std::int32_t s = controlWidth / 8;
  return s < 1 ? 1 : s;
}

Pixel pointToPixel(std::int32_t x, std::int32_t y, std::int32_t s, int width, int height) {
  if (s < 1) s = 1;
  // Truncating division is enough: whatever lies left of or below the grid
  // is clamped to column 0 or the bottom row anyway.
  return Pixel{clampIndex(x / s, width), clampIndex(height - y / s - 1, height)};
}

GridRect pixelRect(int column, int row, std::int32_t s, int width, int height) {
  column = clampIndex(column, width);
  row = clampIndex(row, height);
  const std::int32_t left = column * s;
  const std::int32_t bottom = (height - row - 1) * s;
  return GridRect{left + 1, bottom + 1, left + s, bottom + s};
}
