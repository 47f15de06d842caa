// Geometry of the pixel editor's grid, in the control's own coordinates
// (origin lower left, y upward). A grid of `width` columns and `height` rows
// of cells s pixels wide, grid lines at every multiple of s; glyph row 0 is
// the top row, so the bottom row sits on the control's bottom edge.
#pragma once

#include <cstdint>
#include <vector>

#include "core/table/grid_rect.h"

struct Pixel {
  int column;  // 0 .. width - 1
  int row;     // 0 .. height - 1, 0 = top
};

// The cell size of a control `controlWidth` pixels wide that shows
// `columns` pixels a row: width / columns, but at least 1 so that a control
// narrower than that still maps every point.
std::int32_t pixelCellSize(std::int32_t controlWidth, int columns = 8);

// The cell size that fits a width x height grid (its lines included) into
// room of roomWidth x roomHeight pixels: `preferred`, or less where the
// room is smaller, never below 1.
std::int32_t fittingPixelSize(std::int32_t preferred, int width, int height,
                              std::int32_t roomWidth, std::int32_t roomHeight);

// The pixel under (x, y), clamped into the grid: every point maps to a
// pixel, points on the right and top grid lines to the last column and the
// top row, points left of or below the grid to column 0 and the bottom row.
Pixel pointToPixel(std::int32_t x, std::int32_t y, std::int32_t s, int width, int height);

// The interior of a pixel's cell (clamped into the grid first): left
// column * s + 1, right column * s + s, bottom (height - row - 1) * s + 1,
// top (height - row - 1) * s + s, the right and top edges excluded.
GridRect pixelRect(int column, int row, std::int32_t s, int width, int height);

// The pixels of the straight line from `from` to `to`, both ends included,
// in order from `from` (Bresenham): one pixel for every step along the
// longer axis, so that successive pixels touch at a side or a corner.
std::vector<Pixel> pixelLine(Pixel from, Pixel to);
