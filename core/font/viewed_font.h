// The font that a command on the whole font (the export) takes from the
// view: a font file's own glyphs, all of them, while the view shows a page
// of them; else the 256 glyphs of the view's shape at the view's offset.
#pragma once

#include <cstdint>

#include "core/font/glyph_shape.h"

struct ViewedFont {
  std::uint32_t offset;
  GlyphShape shape;
  friend bool operator==(const ViewedFont&, const ViewedFont&) = default;
};

// `header`: the shape and count of the file's font, its first glyph at
// `glyphStart` (width 0: the file is no font file). The view shows a page
// of that font while it has the header's width and height and starts at
// glyph 0 or 256 of it (either page of a 512-glyph font).
ViewedFont viewedFont(std::uint32_t viewOffset, int viewWidth, int viewHeight,
                      const GlyphShape& header, std::uint32_t glyphStart);
