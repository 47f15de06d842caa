/*
 * Finds the largest display size of a screen that fits a room by trying shrink factors upward from
 * 1.
 */
#include "core/screen/screen_fit.h"

namespace {

int roundedUp(int value, int by) { return (value + by - 1) / by; }

bool holds(int roomWidth, int roomHeight, int width, int height) {
  return (roomWidth <= 0 || width <= roomWidth) && (roomHeight <= 0 || height <= roomHeight);
}

}  // namespace

ScreenFit fitTextScreen(int width, int height, int deviceScale, int roomWidth, int roomHeight) {
  const int d = deviceScale < 1 ? 1 : deviceScale;
  if (holds(roomWidth, roomHeight, width, height)) return ScreenFit{false, 1, width, height};
  const bool device = d > 1;
  // For 720x400 at two device pixels in a 300x300 room, shrink 1 gives 360x200, too wide, and
  // shrink 2 gives 180x100.
  for (int shrink = 1;; ++shrink) {
    const int w = roundedUp(roundedUp(width, shrink), d), h = roundedUp(roundedUp(height, shrink), d);
    if ((shrink > 1 || device) && (holds(roomWidth, roomHeight, w, h) || (w <= 1 && h <= 1)))
      return ScreenFit{device, shrink, w, h};
  }
}
