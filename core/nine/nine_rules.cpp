#include "core/nine/nine_rules.h"

bool nineListFits(std::uint32_t fileSize, std::uint32_t glyphHeight, std::uint32_t fontOffset,
                  std::int32_t nineChoice, std::uint32_t& nineOffset) {
  const std::uint32_t recordSize = glyphHeight + 1;
  if (fileSize < recordSize) return false;
  // A record fits at p exactly when p <= lastStart; comparing against this
  // difference keeps p + recordSize from wrapping.
  const std::uint32_t lastStart = fileSize - recordSize;
  if (nineChoice == kNineAfterFont) {
    // fontOffset + 256 * glyphHeight, checked piece by piece for the same
    // reason; 256 * glyphHeight itself stays far below 2^32.
    const std::uint32_t fontBytes = 256 * glyphHeight;
    if (fontOffset > lastStart || fontBytes > lastStart - fontOffset) return false;
    nineOffset = fontOffset + fontBytes;
  }
  return nineOffset <= lastStart;
}

bool isHiddenNineCode(int code) { return code == 0 || (code >= 176 && code <= 223); }

CellLook nineCellLook(Cell cell, bool hasRecord, int nineMarkedCell) {
  if (cell.column == -1 || cell.row == -1) return CellLook::kLabel;
  const int code = cellCode(cell);
  if (isHiddenNineCode(code)) return CellLook::kHatch;
  if (code == nineMarkedCell) return CellLook::kKeyPressed;
  if (!hasRecord) return CellLook::kPastEnd;
  return CellLook::kKey;
}
