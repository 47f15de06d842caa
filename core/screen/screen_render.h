// The text-mode screen drawn into a colour image: each cell its glyph from
// the font in the cell's foreground on its background. In a 9-wide cell the
// ninth column repeats the eighth for the line-graphics codes 0xC0 to 0xDF
// and is background for the others, as the VGA draws them. Rows of a glyph
// that lie behind the end of the data are drawn as background.
#pragma once

#include <cstdint>
#include <vector>

#include "core/font/glyph_rows.h"
#include "core/preview/text_line.h"
#include "core/screen/text_screen.h"

struct ScreenImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, rows top to bottom
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// True for the codes whose ninth column repeats the eighth.
constexpr bool repeatsEighthColumn(int code) { return code >= 0xC0 && code <= 0xDF; }

// The screen at one image pixel per font pixel (geometry.width() by
// geometry.height()); with `cursor`, the cursor cell's two lowest scan
// lines in its foreground, as a text-mode cursor. With `shrink` above 1 the
// image is that many times smaller each way (rounded up), for a screen that
// the display cannot hold: a pixel of a block of font pixels takes the
// foreground of the first of them that is set, so that one-pixel strokes
// stay, and the background of its first pixel when none is.
ScreenImage renderTextScreen(const FontView& font, const TextScreen& screen,
                             const ScreenGeometry& geometry, bool cursor, int shrink = 1);
