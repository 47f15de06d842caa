/*
 * Sets up the text screen and edits it in place. The geometry comes from the font's shape; the
 * first screen is filled with a frame, a block of all 256 codes and a text; the typing routines
 * then write at the cursor with the current attribute. They index the cells without a check, so
 * the cursor must stay inside the screen, and each routine that moves it keeps it there.
 */
#include "core/screen/text_screen.h"

#include <algorithm>

ScreenGeometry screenGeometry(const GlyphShape& shape, bool eightDots) {
  ScreenGeometry g;
  const int height = std::clamp(shape.height, 1, kMaxGlyphHeight);
  g.rows = std::max(kScreenLeastRows, kScreenScanLines / height);
  g.cellHeight = height;
  g.cellWidth = shape.width == 8 && !eightDots ? 9 : std::clamp(shape.width, 1, kMaxGlyphWidth);
  return g;
}

TextScreen firstTextScreen(int rows, const std::vector<std::uint8_t>& text) {
  TextScreen screen;
  screen.rows = std::max(rows, kScreenLeastRows);
  screen.cells.assign(static_cast<std::size_t>(screen.rows) * kScreenColumns, ScreenCell{});
  const int last = screen.rows - 1, right = kScreenColumns - 1;
  for (int column = 1; column < right; ++column) {
    screen.at(column, 0).code = kFrameHorizontal;
    screen.at(column, last).code = kFrameHorizontal;
  }
  for (int row = 1; row < last; ++row) {
    screen.at(0, row).code = kFrameVertical;
    screen.at(right, row).code = kFrameVertical;
  }
  screen.at(0, 0).code = kFrameTopLeft;
  screen.at(right, 0).code = kFrameTopRight;
  screen.at(0, last).code = kFrameBottomLeft;
  screen.at(right, last).code = kFrameBottomRight;
  // Sixteen codes to a row: 0x41 goes to column kBlockLeft + 1, row kBlockTop + 4.
  for (int code = 0; code < 256; ++code)
    screen.at(kBlockLeft + code % 16, kBlockTop + code / 16).code = static_cast<std::uint8_t>(code);
  // The text fills the rows inside the frame from the text row on; what
  // does not fit above the bottom edge is left out.
  int column = kTextColumn, row = kTextRow;
  for (const std::uint8_t code : text) {
    // Wrapping is tested before writing, so the text does not overwrite the right edge of the
    // frame.
    if (column >= right) {
      column = kTextColumn;
      ++row;
    }
    if (row >= last) break;
    screen.at(column++, row).code = code;
  }
  return screen;
}

// In the last cell the cursor stays put and the screen does not scroll; the next code replaces
// this one.
void typeScreenCode(TextScreen& screen, std::uint8_t code) {
  screen.at(screen.cursorColumn, screen.cursorRow) = ScreenCell{code, screen.attribute};
  if (screen.cursorColumn + 1 < kScreenColumns) {
    ++screen.cursorColumn;
  } else if (screen.cursorRow + 1 < screen.rows) {
    screen.cursorColumn = 0;
    ++screen.cursorRow;
  }
}

// Steps back first and then blanks that cell; from column 0 it goes to the end of the row above,
// and at the top left it changes nothing.
void screenBackspace(TextScreen& screen) {
  if (screen.cursorColumn > 0) {
    --screen.cursorColumn;
  } else if (screen.cursorRow > 0) {
    screen.cursorColumn = kScreenColumns - 1;
    --screen.cursorRow;
  } else {
    return;
  }
  screen.at(screen.cursorColumn, screen.cursorRow) = ScreenCell{0x20, screen.attribute};
}

// Returns to kTextColumn, not column 0; on the last row only the column changes.
void screenNewLine(TextScreen& screen) {
  screen.cursorColumn = kTextColumn;
  screen.cursorRow = std::min(screen.cursorRow + 1, screen.rows - 1);
}

void putScreenCursor(TextScreen& screen, int column, int row) {
  screen.cursorColumn = std::clamp(column, 0, kScreenColumns - 1);
  screen.cursorRow = std::clamp(row, 0, screen.rows - 1);
}

void moveScreenCursor(TextScreen& screen, int dx, int dy) {
  putScreenCursor(screen, screen.cursorColumn + dx, screen.cursorRow + dy);
}

// Foreground 7 on background 1 gives 0x17.
std::uint8_t screenAttribute(int foreground, int background) {
  return static_cast<std::uint8_t>(((background & 15) << 4) | (foreground & 15));
}

std::uint32_t textModeColour(int index) {
  // The VGA's text palette: 0xAA for a colour's part, 0x55 added for the
  // bright half, and brown's green halved.
  static constexpr std::uint32_t kColours[16] = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  return kColours[index & 15];
}
