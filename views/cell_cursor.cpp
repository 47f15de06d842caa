/*
 * Moves the keyboard cursor over a 16 by 16 table by arithmetic on the cell number, and frames a
 * cell with four filled strips.
 */
#include "views/cell_cursor.h"

#include <cstring>

#include "state/editor_state.h"
#include "resources/ids.h"

namespace {
constexpr LONG kFrameInset = 1;  // inside the key face's outer edge
constexpr LONG kFrameWidth = 2;
}  // namespace

// Cells count down the columns: cell 31 is column 1, row 15, so down leaves it at 31 and right
// gives 47.
int moveCellCursor(int cell, unsigned command) {
  int column = cell / 16;
  int row = cell % 16;
  switch (command) {
    case CMD_CURSOR_LEFT: column = column > 0 ? column - 1 : 0; break;
    case CMD_CURSOR_RIGHT: column = column < 15 ? column + 1 : 15; break;
    case CMD_CURSOR_UP: row = row > 0 ? row - 1 : 0; break;
    case CMD_CURSOR_DOWN: row = row < 15 ? row + 1 : 15; break;
    default: break;
  }
  return column * 16 + row;
}

void drawCellCursor(HPS hps, POINTL corner, LONG cellSize) {
  const LONG left = corner.x + kFrameInset;
  const LONG bottom = corner.y + kFrameInset;
  const LONG right = corner.x + cellSize - kFrameInset;  // excluded
  const LONG top = corner.y + cellSize - kFrameInset;    // excluded
  // The side strips overlap the top and bottom ones at the corners, which one solid colour hides.
  const RECTL strips[] = {
      {left, bottom, right, bottom + kFrameWidth},
      {left, top - kFrameWidth, right, top},
      {left, bottom, left + kFrameWidth, top},
      {right - kFrameWidth, bottom, right, top},
  };
  for (const RECTL& strip : strips) WinFillRect(hps, &strip, CLR_RED);
}
