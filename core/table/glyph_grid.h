// Geometry of the 17 by 17 cell table shared by the main window and the 9xN
// window: square cells of kCellSize pixels (the main table's grow with the
// glyph, tableCellSize), column and row -1 the labels, glyph column * 16 +
// row in cell (column, row). Client coordinates, y upward. The glyph
// arguments are byte strides: the bytes of one glyph of the view's shape.
#pragma once

#include <cstdint>

#include "core/table/grid_rect.h"

constexpr std::int32_t kCellSize = 26;
// The side of a table of kCellSize cells, the 8xN views' main client and the
// 9xN window's client: 17 cells, 442 pixels.
constexpr std::int32_t kMainClientSide = 17 * kCellSize;
// Pixels between a glyph's larger side and the cell's edge, both sides
// together: the key face's bevel and the pressed key's shift.
constexpr std::int32_t kCellMargin = 10;

// The cell size of a table that shows glyphs width x height pixels: the
// glyph at one pixel per font pixel with the margin around it, never below
// kCellSize.
std::int32_t tableCellSize(int width, int height);

// How a table cell looks; the windows paint each with a bitmap of its own.
enum class CellLook {
  kKey,         // raised key: glyph inside the data
  kKeyPressed,  // the marked cell
  kLabel,       // label row, label column, corner
  kPastEnd,     // glyph at or behind the end of the data
  kKeyCut,      // glyph running past the end of the data
  kHatch,       // 9xN codes that never show a glyph
};

struct Cell {
  int column;  // -1 .. 16
  int row;     // -1 .. 16
};

// x, y >= 0 in client coordinates; column/row below 0 become -1, above 15 16.
Cell cellFromPoint(std::int32_t x, std::int32_t y, std::int32_t cellSize = kCellSize);
// Clamps the cell in place to -1 .. 15 and returns its rectangle, right and
// top edges inside the cell (left + cellSize - 1, bottom + cellSize - 1).
GridRect cellRect(Cell& cell, std::int32_t cellSize = kCellSize);
// The cell under a pointer position of the main client during mouse
// handling: a negative x counts as column 16, a negative y as row -1.
Cell cellFromPointer(std::int16_t x, std::int16_t y, std::int32_t cellSize = kCellSize);
// True when (column, row) is in 0..15 and its glyph lies wholly inside the
// data: fontOffset + (index + 1) * glyphHeight <= fileSize, unsigned 32 bits.
bool isGlyphCell(Cell cell, std::uint32_t fontOffset, std::uint32_t glyphHeight,
                 std::uint32_t fileSize);
// Glyph number column * 16 + row of a cell in the table.
int glyphIndex(Cell cell);
// Whether glyph `index` of the font at fontOffset begins inside the data
// (fontOffset + index * glyphHeight < fileSize), and whether it lies wholly
// inside it (fontOffset + (index + 1) * glyphHeight <= fileSize); both
// computed so that no step can overflow 32 bits.
bool glyphBeginsInData(int index, std::uint32_t fontOffset, std::uint32_t glyphHeight,
                       std::uint32_t fileSize);
bool glyphFitsInData(int index, std::uint32_t fontOffset, std::uint32_t glyphHeight,
                     std::uint32_t fileSize);
// How a main-table cell looks (kKey to kKeyCut).
CellLook mainCellLook(Cell cell, int markedCell, std::uint32_t fontOffset,
                        std::uint32_t glyphHeight, std::uint32_t fileSize);
