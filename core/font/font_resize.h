// A whole font given another cell or glyph count ("Размер шрифта...",
// pmvexa-tool resize): rows are added or removed at the bottom (anchor
// Top keeps the top rows), the top (Bottom) or both halves (Middle, the
// odd row at the bottom); columns are added or removed at the right.
#pragma once

#include <cstdint>
#include <vector>

#include "core/font/glyph_shape.h"

enum class ResizeAnchor { Top, Middle, Bottom };

// The rows of the font `from` (from.fontBytes() bytes) in the shape `to`:
// glyph g keeps its pixels where the anchor says; new glyphs (to.count
// larger) are blank, glyphs past to.count are dropped.
std::vector<std::uint8_t> resizeFont(const std::uint8_t* glyphs, const GlyphShape& from,
                                     const GlyphShape& to, ResizeAnchor anchor);
