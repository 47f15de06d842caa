#include "core/font/viewed_font.h"

#include "core/text/shape_status.h"

ViewedFont viewedFont(std::uint32_t viewOffset, int viewWidth, int viewHeight,
                      const GlyphShape& header, std::uint32_t glyphStart) {
  const ViewedFont view{viewOffset, GlyphShape{viewWidth, viewHeight, 256}};
  if (header.width != viewWidth || header.height != viewHeight || header.count < 1) return view;
  const auto glyphBytes = static_cast<std::uint32_t>(header.glyphBytes());
  // At the start of a page: a view moved by a few glyphs shows its own 256.
  const std::int64_t first = firstGlyphInView(viewOffset, glyphStart, glyphBytes, header.count);
  if (first < 0 || first % 256 != 0) return view;
  return ViewedFont{glyphStart, header};
}
