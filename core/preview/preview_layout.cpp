/*
 * Measures the wrapped preview text at scales 1 and 2 and searches for a window area that holds
 * both. fitPreviewArea tries growing widths, since a wider line wraps into fewer rows and so needs
 * less height.
 */
#include "core/preview/preview_layout.h"

#include <algorithm>

#include "core/preview/text_wrap.h"

int previewGlyphsPerLine(int areaWidth, int glyphWidth, int scale) {
  const int cell = glyphWidth * scale;
  const int room = areaWidth - 2 * kPreviewMargin;
  // An area 100 wide leaves 92 for text, which is 5 glyphs of width 8 at scale 2.
  return cell > 0 && room >= cell ? room / cell : 1;
}

int previewTextHeight(const GlyphShape& shape, const std::vector<std::uint32_t>& text,
                      int areaWidth) {
  int height = 2 * kPreviewMargin + kPreviewGap;
  for (int scale : {1, 2}) {
    const int lines = static_cast<int>(
        wrapAtSpaces(text, previewGlyphsPerLine(areaWidth, shape.width, scale)).size());
    height += lines * shape.height * scale;
  }
  return height;
}

PreviewArea fitPreviewArea(const GlyphShape& shape, const std::vector<std::uint32_t>& text,
                           PreviewArea least, PreviewArea most) {
  // Raising most to least keeps the bounds of the clamp below in order.
  most.width = std::max(most.width, least.width);
  most.height = std::max(most.height, least.height);
  const int step = std::max(1, 2 * shape.width);
  int width = least.width;
  for (;;) {
    const int needed = previewTextHeight(shape, text, width);
    const bool comfortable = needed <= std::max(least.height, width * 3 / 5);
    // At width 400 a height up to 240 is accepted. The widest width ends the search whatever the
    // height, which is then cut to most.
    if ((comfortable && needed <= most.height) || width >= most.width)
      return PreviewArea{width, std::clamp(needed, least.height, most.height)};
    // The step is at least 1 and the width stops exactly at most.width, so the loop ends.
    width = std::min(width + step, most.width);
  }
}
