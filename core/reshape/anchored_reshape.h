// A glyph moved into a cell of another width and height by an anchor: the
// rows kept at the top, the bottom or the middle of the cell, the columns at
// the left or the right. What the new cell has more of is blank; what it
// has less of is cut on the side away from the anchor.
#pragma once

#include <cstdint>

#include "core/font/glyph_shape.h"

enum class RowAnchor {
  Top,     // the top rows stay: rows added or removed at the bottom
  Middle,  // both halves: the top gets the smaller half of an odd count
  Bottom,  // the bottom rows stay: rows added or removed at the top
};

enum class ColumnAnchor {
  Left,   // the left columns stay: columns added or removed at the right
  Right,  // the right columns stay: columns added or removed at the left
};

struct CellAnchor {
  RowAnchor rows = RowAnchor::Top;
  ColumnAnchor columns = ColumnAnchor::Left;
};

// How many rows (columns) the old cell's content moves down (right) in the
// new one: negative when rows are cut at the top (left).
int rowShift(int fromHeight, int toHeight, RowAnchor anchor);
int columnShift(int fromWidth, int toWidth, ColumnAnchor anchor);

// `glyph` holds from.glyphBytes() bytes, `out` receives to.glyphBytes();
// the padding bits right of the new width are zero.
void reshapeGlyphAnchored(const std::uint8_t* glyph, const GlyphShape& from, std::uint8_t* out,
                          const GlyphShape& to, CellAnchor anchor);

// "top", "middle", "bottom" (and "left", "right"); false for any other word.
bool parseRowAnchor(const char* text, RowAnchor* anchor);
bool parseColumnAnchor(const char* text, ColumnAnchor* anchor);
