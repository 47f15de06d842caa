// The glyph editor's drawing tools on a grid of pixels, one byte each
// (nonzero: set), `width` a row, row 0 at the top: the pixels of a
// rectangle and the pixels a flood fill reaches. They return the pixels,
// so that the editor can draw an outline before it writes them.
#pragma once

#include <cstdint>
#include <vector>

#include "core/editor/pixel_grid.h"

// The pixels of the rectangle with opposite corners `a` and `b`, both
// included: its outline (each pixel once), or every pixel inside when
// `filled`. Row by row from the top, left to right.
std::vector<Pixel> pixelRectangle(Pixel a, Pixel b, bool filled);

// The pixels that a fill from `start` turns to `value`: `start` and every
// pixel of the same value joined to it by a side (4-connected), none when
// `start` already has `value` or lies outside the grid.
std::vector<Pixel> floodFillPixels(const std::uint8_t* pixels, int width, int height, Pixel start,
                                   std::uint8_t value);
