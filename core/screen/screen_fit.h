// How large the text-mode screen's window shows the screen: each font pixel
// one window pixel where the room holds it (on a screen of two device
// pixels to a window pixel, two device pixels), else one device pixel per
// font pixel, else the image shrunk by the least whole factor that fits.
#pragma once

struct ScreenFit {
  bool devicePixels = false;  // one device pixel per image pixel
  int shrink = 1;             // image pixels are font pixels / shrink
  int width = 0;              // the area in window pixels
  int height = 0;
  friend bool operator==(const ScreenFit&, const ScreenFit&) = default;
};

// For a screen of width x height font pixels, `deviceScale` device pixels
// to a window pixel, and room for roomWidth x roomHeight window pixels (a
// room of 0 holds anything).
ScreenFit fitTextScreen(int width, int height, int deviceScale, int roomWidth, int roomHeight);
