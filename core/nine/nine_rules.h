// Plain rules of the 9xN font window: whether a record list fits, which
// codes never show or take a glyph, and which bitmap paints a cell.
#pragma once

#include <cstdint>

#include "core/font/view_codes.h"
#include "core/table/glyph_grid.h"

// The creation check of the window. With nineChoice kNineAfterFont the list
// is looked for right behind the 256 glyphs at fontOffset, and that offset
// is stored in nineOffset when a record fits there (otherwise nineOffset
// keeps its value). True when one whole record (glyphHeight + 1 bytes) lies
// inside the data at the resulting nineOffset.
bool nineListFits(std::uint32_t fileSize, std::uint32_t glyphHeight, std::uint32_t fontOffset,
                  std::int32_t nineChoice, std::uint32_t& nineOffset);

// Code 0 and the box-drawing codes 176 to 223 never show a glyph and never
// take a button-1 drop.
bool isHiddenNineCode(int code);

// A cell of the 16 by 16 glyph area, whatever the data holds.
inline bool isTableCell(Cell cell) {
  return cell.column >= 0 && cell.column <= 15 && cell.row >= 0 && cell.row <= 15;
}
inline int cellCode(Cell cell) { return cell.column * 16 + cell.row; }

// How a cell of the 9xN table looks: kKey, kKeyPressed, kLabel, kPastEnd or
// kHatch.
CellLook nineCellLook(Cell cell, bool hasRecord, int nineMarkedCell);
