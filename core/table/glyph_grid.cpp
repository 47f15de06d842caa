#include "core/table/glyph_grid.h"


namespace {

constexpr int kLastCell = 15;  // columns and rows 0..15 hold glyphs
constexpr int kOutside = 16;   // right of or below the table

int clampToGrid(int value) {
  if (value < 0) return -1;
  if (value > kLastCell) return kOutside;
  return value;
}

int clampToCell(int value) {
  if (value < 0) return -1;
  if (value > kLastCell) return kLastCell;
  return value;
}

bool inTable(Cell cell) {
  return cell.column >= 0 && cell.column <= kLastCell && cell.row >= 0 && cell.row <= kLastCell;
}

// Bytes of data from fontOffset to the end; 0 when the offset lies at or
// behind the end.
std::uint32_t bytesFromOffset(std::uint32_t fontOffset, std::uint32_t fileSize) {
  return fontOffset < fileSize ? fileSize - fontOffset : 0;
}

}  // namespace

std::int32_t tableCellSize(int width, int height) {
  const std::int32_t side = (width > height ? width : height) + kCellMargin;
  return side > kCellSize ? side : kCellSize;
}

Cell cellFromPoint(std::int32_t x, std::int32_t y, std::int32_t cellSize) {
  // Division truncates towards zero, so a point left of or below the client
  // would land on a label cell; clampToGrid takes care of the far side.
  Cell cell;
  if (cellSize < 1) cellSize = kCellSize;
  cell.column = clampToGrid(static_cast<int>(x / cellSize) - 1);
  cell.row = clampToGrid(kLastCell - static_cast<int>(y / cellSize));
  return cell;
}

GridRect cellRect(Cell& cell, std::int32_t cellSize) {
  cell.column = clampToCell(cell.column);
  cell.row = clampToCell(cell.row);
  GridRect rect;
  rect.xLeft = (cell.column + 1) * cellSize;
  rect.xRight = rect.xLeft + cellSize - 1;
  rect.yBottom = (kLastCell - cell.row) * cellSize;
  rect.yTop = rect.yBottom + cellSize - 1;
  return rect;
}

Cell cellFromPointer(std::int16_t x, std::int16_t y, std::int32_t cellSize) {
  Cell cell = cellFromPoint(x < 0 ? 0 : x, y < 0 ? 0 : y, cellSize);
  if (x < 0) cell.column = kOutside;
  if (y < 0) cell.row = -1;
  return cell;
}

int glyphIndex(Cell cell) { return cell.column * 16 + cell.row; }

bool glyphBeginsInData(int index, std::uint32_t fontOffset, std::uint32_t glyphHeight,
                       std::uint32_t fileSize) {
  const std::uint32_t available = bytesFromOffset(fontOffset, fileSize);
  if (available == 0 || glyphHeight == 0 || index < 0) return false;
  // index * glyphHeight < available, divided through so that it cannot overflow.
  return static_cast<std::uint32_t>(index) <= (available - 1) / glyphHeight;
}

bool glyphFitsInData(int index, std::uint32_t fontOffset, std::uint32_t glyphHeight,
                     std::uint32_t fileSize) {
  const std::uint32_t available = bytesFromOffset(fontOffset, fileSize);
  if (glyphHeight == 0 || index < 0) return false;
  // (index + 1) * glyphHeight <= available, divided through so that it cannot
  // overflow: fontOffset + (index + 1) * glyphHeight may exceed 32 bits.
  return static_cast<std::uint32_t>(index) + 1 <= available / glyphHeight;
}

bool isGlyphCell(Cell cell, std::uint32_t fontOffset, std::uint32_t glyphHeight,
                 std::uint32_t fileSize) {
  return inTable(cell) && glyphFitsInData(glyphIndex(cell), fontOffset, glyphHeight, fileSize);
}

CellLook mainCellLook(Cell cell, int markedCell, std::uint32_t fontOffset,
                        std::uint32_t glyphHeight, std::uint32_t fileSize) {
  if (cell.column < 0 || cell.row < 0) return CellLook::kLabel;
  const int index = glyphIndex(cell);
  if (index == markedCell) return CellLook::kKeyPressed;
  if (!glyphBeginsInData(index, fontOffset, glyphHeight, fileSize)) return CellLook::kPastEnd;
  if (!glyphFitsInData(index, fontOffset, glyphHeight, fileSize)) return CellLook::kKeyCut;
  return CellLook::kKey;
}
