// The layout of the text preview: the line drawn once at one and once at
// two pixels per font pixel, each wrapped at spaces to the area's width,
// and the size of an area that shows all of it for the font's shape.
#pragma once

#include <cstdint>
#include <vector>

#include "core/font/glyph_shape.h"

// Pixels around the text, and between the one-pixel and the two-pixel text.
constexpr int kPreviewMargin = 4;
constexpr int kPreviewGap = 8;

// Glyphs a line holds at `scale` in an area `areaWidth` pixels wide (at
// least 1).
int previewGlyphsPerLine(int areaWidth, int glyphWidth, int scale);

// The height the text takes in an area `areaWidth` pixels wide: the
// margins, its lines at scale 1, the gap, its lines at scale 2.
int previewTextHeight(const GlyphShape& shape, const std::vector<std::uint32_t>& text,
                      int areaWidth);

struct PreviewArea {
  int width;
  int height;
  friend bool operator==(const PreviewArea&, const PreviewArea&) = default;
};

// The area for `text` in `shape`: never smaller than `least` (the window as
// it is drawn for 8-pixel fonts), never larger than `most` (the room on the
// screen). It widens by whole two-pixel glyphs until the text fits a height
// of no more than 3/5 of its width or `least`'s height, then takes the
// height the text needs; where even `most` is too small, `most`.
PreviewArea fitPreviewArea(const GlyphShape& shape, const std::vector<std::uint32_t>& text,
                           PreviewArea least, PreviewArea most);
