// The glyph editor's drawing tool and its own history of strokes. One for
// the process, as one editor is open at a time; the history starts empty
// with every glyph the editor opens.
#pragma once

#include <cstdint>
#include <vector>

#include "core/editor/pixel_grid.h"
#include "core/editor/stroke_history.h"
#include "core/font/glyph_rows.h"

enum class PixelTool { Pen, Line, Rectangle, FilledRectangle, Fill };

struct GlyphTools {
  PixelTool tool = PixelTool::Pen;
  StrokeSteps steps;
  // The grid as it was when the running stroke began (empty: none runs).
  std::vector<std::uint8_t> before;
  // A line or rectangle being dragged: its first pixel, the pixel under the
  // pointer, the value it writes, and the pixels of its live outline.
  bool dragging = false;
  Pixel from{0, 0};
  Pixel to{0, 0};
  std::uint8_t value = 1;
  std::uint8_t outline[kGridPixels] = {};
};

GlyphTools& glyphTools();

// The pixels that the dragged line or rectangle would write.
std::vector<Pixel> draggedShape(const GlyphTools& tools);
