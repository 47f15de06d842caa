// The text-mode screen: 80 columns of character cells, each a code and a
// colour attribute, as many rows as 400 scan lines hold in the font's
// height but at least 25, and a cursor. Its first state is a double-line
// frame around the edge, the 256 codes in a 16 by 16 block inside it and a
// line of text below the block; the user then writes at the cursor.
#pragma once

#include <cstdint>
#include <vector>

#include "core/font/glyph_shape.h"

constexpr int kScreenColumns = 80;
constexpr int kScreenScanLines = 400;
constexpr int kScreenLeastRows = 25;

// The cell of the block's top-left code (0x00), and the row of text below.
constexpr int kBlockTop = 2;
constexpr int kBlockLeft = (kScreenColumns - 16) / 2;
constexpr int kTextRow = kBlockTop + 16;
constexpr int kTextColumn = 1;

// Light grey on black, the colours a text-mode screen starts in.
constexpr std::uint8_t kDefaultAttribute = 0x07;

// The codes of the double-line frame.
constexpr std::uint8_t kFrameTopLeft = 0xC9, kFrameTopRight = 0xBB, kFrameBottomLeft = 0xC8,
                       kFrameBottomRight = 0xBC, kFrameHorizontal = 0xCD, kFrameVertical = 0xBA;

struct ScreenGeometry {
  int columns = kScreenColumns;
  int rows = kScreenLeastRows;
  int cellWidth = 9;
  int cellHeight = 16;
  int width() const { return columns * cellWidth; }
  int height() const { return rows * cellHeight; }
  friend bool operator==(const ScreenGeometry&, const ScreenGeometry&) = default;
};

// The screen for a font of `shape`: cells 9 pixels wide for an 8-wide font
// (the VGA's 9-dot mode) unless `eightDots`, else the font's width.
ScreenGeometry screenGeometry(const GlyphShape& shape, bool eightDots);

struct ScreenCell {
  std::uint8_t code = 0x20;
  std::uint8_t attribute = kDefaultAttribute;  // background << 4 | foreground
  friend bool operator==(const ScreenCell&, const ScreenCell&) = default;
};

struct TextScreen {
  int rows = kScreenLeastRows;
  std::vector<ScreenCell> cells;  // rows * kScreenColumns, row 0 at the top
  int cursorColumn = kTextColumn;
  int cursorRow = kTextRow;
  std::uint8_t attribute = kDefaultAttribute;  // for what is written next
  ScreenCell& at(int column, int row) {
    return cells[static_cast<std::size_t>(row) * kScreenColumns + column];
  }
  const ScreenCell& at(int column, int row) const {
    return cells[static_cast<std::size_t>(row) * kScreenColumns + column];
  }
};

// The first screen of `rows` rows: the frame, the block, `text` (codes)
// from the text row on, wrapped inside the frame, and the cursor at the
// text row's first cell inside the frame. The attribute is the default.
TextScreen firstTextScreen(int rows, const std::vector<std::uint8_t>& text);

// Writes `code` at the cursor in the screen's attribute and moves the
// cursor right: past the last column to the next row's first column; at the
// last cell it stays.
void typeScreenCode(TextScreen& screen, std::uint8_t code);
// The cell left of the cursor becomes a blank in the screen's attribute and
// the cursor moves there (from the first column to the end of the row
// above); nothing at the top-left cell.
void screenBackspace(TextScreen& screen);
// The cursor to the next row's first cell inside the frame (the last row
// stays the last).
void screenNewLine(TextScreen& screen);
// The cursor moved by (dx, dy) cells, or put at (column, row), kept on the
// screen.
void moveScreenCursor(TextScreen& screen, int dx, int dy);
void putScreenCursor(TextScreen& screen, int column, int row);

// The attribute of `foreground` on `background` (0..15 each).
std::uint8_t screenAttribute(int foreground, int background);
// The 16 text-mode colours as 0xRRGGBB, by index 0..15 (black, blue, green,
// cyan, red, magenta, brown, light grey, then their bright forms).
std::uint32_t textModeColour(int index);
