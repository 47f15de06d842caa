// A rectangle of a cell or pixel grid in a window's own coordinates (origin
// lower left, y upward), right and top edges inside, as the layer's RECTL.
#pragma once

#include <cstdint>

struct GridRect {
  std::int32_t xLeft;
  std::int32_t yBottom;
  std::int32_t xRight;
  std::int32_t yTop;
};
