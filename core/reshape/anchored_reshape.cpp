/*
 * Computes one shift for the rows and one for the columns from the two cell sizes and the anchor,
 * then copies the set pixels of a glyph to their shifted places. Pixels that land outside the new
 * cell are skipped, which is how cutting happens. The parsers turn words into the same anchors.
 */
#include "core/reshape/anchored_reshape.h"

#include <cstring>

// Middle from 16 to 19 rows gives 3 / 2 = 1, one row above and two below; from 19 to 16 it gives
// -1, one row cut at the top and two at the bottom.
int rowShift(int fromHeight, int toHeight, RowAnchor anchor) {
  const int grow = toHeight - fromHeight;
  switch (anchor) {
    case RowAnchor::Top:
      return 0;
    case RowAnchor::Bottom:
      return grow;
    case RowAnchor::Middle:
      // Rounded toward zero: of an odd count the top gets the smaller half
      // whether rows are added or cut.
      return grow / 2;
  }
  return 0;
}

int columnShift(int fromWidth, int toWidth, ColumnAnchor anchor) {
  return anchor == ColumnAnchor::Right ? toWidth - fromWidth : 0;
}

void reshapeGlyphAnchored(const std::uint8_t* glyph, const GlyphShape& from, std::uint8_t* out,
                          const GlyphShape& to, CellAnchor anchor) {
  // Only set bits are ORed in below, so blank pixels rely on this clearing.
  std::memset(out, 0, static_cast<std::size_t>(to.glyphBytes()));
  const int dy = rowShift(from.height, to.height, anchor.rows);
  const int dx = columnShift(from.width, to.width, anchor.columns);
  for (int y = 0; y < from.height; ++y) {
    const int ty = y + dy;
    if (ty < 0 || ty >= to.height) continue;
    const std::uint8_t* row = glyph + static_cast<std::size_t>(y) * from.rowBytes();
    std::uint8_t* target = out + static_cast<std::size_t>(ty) * to.rowBytes();
    for (int x = 0; x < from.width; ++x) {
      const int tx = x + dx;
      if (tx < 0 || tx >= to.width) continue;
      if ((row[x / 8] >> (7 - x % 8)) & 1)
        target[tx / 8] |= static_cast<std::uint8_t>(0x80 >> (tx % 8));
    }
  }
}

bool parseRowAnchor(const char* text, RowAnchor* anchor) {
  if (std::strcmp(text, "top") == 0) *anchor = RowAnchor::Top;
  else if (std::strcmp(text, "middle") == 0) *anchor = RowAnchor::Middle;
  else if (std::strcmp(text, "bottom") == 0) *anchor = RowAnchor::Bottom;
  else return false;
  return true;
}

bool parseColumnAnchor(const char* text, ColumnAnchor* anchor) {
  if (std::strcmp(text, "left") == 0) *anchor = ColumnAnchor::Left;
  else if (std::strcmp(text, "right") == 0) *anchor = ColumnAnchor::Right;
  else return false;
  return true;
}
