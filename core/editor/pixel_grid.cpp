/*
 * Converts between the control's upward y and glyph rows counted from the top, and lists the
 * pixels between two positions. Nothing is stored here, so pointToPixel and pixelRect agree only
 * when given the same cell size and grid.
 */
#include "core/editor/pixel_grid.h"

namespace {
int clampIndex(std::int32_t value, int count) {
  if (value < 0) return 0;
  if (value >= count) return count - 1;
  return static_cast<int>(value);
}
}  // namespace

std::int32_t pixelCellSize(std::int32_t controlWidth, int columns) {
  const std::int32_t s = controlWidth / (columns < 1 ? 1 : columns);
  return s < 1 ? 1 : s;
}

std::int32_t fittingPixelSize(std::int32_t preferred, int width, int height,
                              std::int32_t roomWidth, std::int32_t roomHeight) {
  std::int32_t s = preferred;
  // A grid of n cells of s pixels takes n * s + 1 pixels with its lines.
  if (width > 0 && (roomWidth - 1) / width < s) s = (roomWidth - 1) / width;
  // Room 100 high for 32 rows gives 99 / 32 = 3, a grid of 97 pixels.
  if (height > 0 && (roomHeight - 1) / height < s) s = (roomHeight - 1) / height;
  return s < 1 ? 1 : s;
}

// With s 10 and height 16, y 155 gives 16 - 15 - 1 = row 0; y 160 gives -1, clamped to 0.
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

std::vector<Pixel> pixelLine(Pixel from, Pixel to) {
  const int dx = to.column > from.column ? to.column - from.column : from.column - to.column;
  const int dy = to.row > from.row ? to.row - from.row : from.row - to.row;
  const int stepX = to.column > from.column ? 1 : -1;
  const int stepY = to.row > from.row ? 1 : -1;
  std::vector<Pixel> line;
  line.reserve(static_cast<std::size_t>((dx > dy ? dx : dy) + 1));
  Pixel p = from;
  // From (0,0) to (3,1) error starts at 2 and the line is (0,0), (1,0), (2,1), (3,1).
  int error = dx - dy;
  for (;;) {
    line.push_back(p);
    if (p.column == to.column && p.row == to.row) break;
    // Taken once for both tests, because the first one changes error; when both pass, the step is
    // diagonal.
    const int twice = 2 * error;
    if (twice > -dy) {
      error -= dy;
      p.column += stepX;
    }
    if (twice < dx) {
      error += dx;
      p.row += stepY;
    }
  }
  return line;
}
