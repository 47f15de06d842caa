/*
 * Holds the process's single GlyphTools and turns the two ends of a drag into pixels; Pen and Fill
 * give an empty list.
 */
#include "state/glyph_tools.h"

#include "core/editor/pixel_shapes.h"

namespace {
GlyphTools theTools;
}  // namespace

GlyphTools& glyphTools() { return theTools; }

std::vector<Pixel> draggedShape(const GlyphTools& tools) {
  switch (tools.tool) {
    case PixelTool::Line: return pixelLine(tools.from, tools.to);
    case PixelTool::Rectangle: return pixelRectangle(tools.from, tools.to, false);
    case PixelTool::FilledRectangle: return pixelRectangle(tools.from, tools.to, true);
    default: return {};
  }
}
