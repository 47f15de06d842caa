// Where the font finder's preview draws the letters A to Z of a candidate:
// glyphs of width x height pixels, a pixel or more apart, in as few rows as
// the area's width allows (all 26 evened out over them), rows 2 pixels
// apart, the block centred. Rows that do not fit the area's height are left
// out, and the rows shown are then full ones, so that as many letters as
// possible are drawn. Window coordinates, y upward (as the layer's RECTL).
#pragma once

#include <cstdint>

#include "core/table/grid_rect.h"

constexpr unsigned kPreviewLetters = 26;  // A to Z

// The top-left pixel of letter `letter` (0 = A) in *x, *yTop; false for a
// letter left out.
bool previewLetterAt(const GridRect& area, unsigned width, unsigned height, unsigned letter,
                     std::int32_t* x, std::int32_t* yTop);

// Device pixels per font pixel: 1, or `deviceScale` where the screen has
// several device pixels to a window pixel and the letters would not all fit
// at one window pixel each.
unsigned previewLetterScale(const GridRect& area, unsigned width, unsigned height, unsigned deviceScale);
