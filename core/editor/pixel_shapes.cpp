/*
 * Works out which pixels a rectangle or a flood fill covers, leaving the grid untouched. The
 * rectangle scans rows between sorted corners; the fill walks depth-first with its own stack and
 * marks. Neither keeps state between calls.
 */
#include "core/editor/pixel_shapes.h"

#include <algorithm>

std::vector<Pixel> pixelRectangle(Pixel a, Pixel b, bool filled) {
  const int left = std::min(a.column, b.column), right = std::max(a.column, b.column);
  const int top = std::min(a.row, b.row), bottom = std::max(a.row, b.row);
  std::vector<Pixel> pixels;
  for (int row = top; row <= bottom; ++row) {
    // Corners (3,2) and (1,0) give columns 1..3 and rows 0..2: the outline skips only (2,1).
    const bool edgeRow = row == top || row == bottom;
    for (int column = left; column <= right; ++column) {
      if (filled || edgeRow || column == left || column == right) pixels.push_back(Pixel{column, row});
    }
  }
  return pixels;
}

std::vector<Pixel> floodFillPixels(const std::uint8_t* pixels, int width, int height, Pixel start,
                                   std::uint8_t value) {
  std::vector<Pixel> reached;
  if (width <= 0 || height <= 0 || start.column < 0 || start.column >= width || start.row < 0 ||
      start.row >= height) {
    return reached;
  }
  const auto at = [width](Pixel p) { return static_cast<std::size_t>(p.row) * width + p.column; };
  const bool from = pixels[at(start)] != 0;
  // Bytes count only as zero or nonzero, so filling a 1 with 255 reaches nothing.
  if (from == (value != 0)) return reached;
  // An explicit stack, not recursion: a 32x32 grid is 1024 pixels deep.
  std::vector<bool> seen(static_cast<std::size_t>(width) * height, false);
  std::vector<Pixel> stack = {start};
  seen[at(start)] = true;
  while (!stack.empty()) {
    const Pixel p = stack.back();
    stack.pop_back();
    reached.push_back(p);
    const Pixel around[] = {{p.column - 1, p.row}, {p.column + 1, p.row}, {p.column, p.row - 1},
                            {p.column, p.row + 1}};
    for (const Pixel n : around) {
      // Must come before at(n): column -1 would index into the row above.
      if (n.column < 0 || n.column >= width || n.row < 0 || n.row >= height) continue;
      if (seen[at(n)] || (pixels[at(n)] != 0) != from) continue;
      // Marked when pushed, not when popped, so a pixel with two reached neighbours is listed
      // once.
      seen[at(n)] = true;
      stack.push_back(n);
    }
  }
  return reached;
}
