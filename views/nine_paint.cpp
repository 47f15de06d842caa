/*
 * Paints the 9xN cell table, sixteen by sixteen cells plus a label row and column at index -1, for
 * both paint messages and single-cell repaints. An update rectangle is turned into a range of
 * cells, and each cell is drawn in layers: background bitmap, label, glyph, cursor. The drawing
 * helpers share the colours and mixes of the presentation space, so a helper that changes them
 * must put them back.
 */
#include "state/editor_state.h"
#include "state/grid_rectl.h"
#include "resources/ids.h"
#include "state/nine_index.h"
#include "core/nine/nine_rules.h"
#include "views/cell_cursor.h"
#include "views/nine_window.h"
#include "views/nine_window_parts.h"
#include "views/table_ids.h"

namespace {

// The position here is also the index into the loaded handles, so bitmapFor can pair an id with
// its handle.
constexpr ULONG kBitmapIds[] = {IDB_KEY, IDB_KEY_PRESSED, IDB_LABEL, IDB_PAST_END, IDB_HATCH};
constexpr int kBitmapCount = sizeof kBitmapIds / sizeof kBitmapIds[0];

HBITMAP bitmapFor(const HBITMAP (&loaded)[kBitmapCount], unsigned id) {
  for (int i = 0; i < kBitmapCount; ++i) {
    if (kBitmapIds[i] == id) return loaded[i];
  }
  return NULLHANDLE;
}

// GpiImage paints one bits in the foreground colour and zero bits in the background colour, so
// both mixes must overpaint.
void setGlyphColours(HPS hps) {
  GpiSetBackColor(hps, CLR_PALEGRAY);
  GpiSetBackMix(hps, BM_OVERPAINT);
  GpiSetColor(hps, CLR_BLACK);
  GpiSetMix(hps, FM_OVERPAINT);
}

void drawLabel(HPS hps, Cell cell, const POINTL& corner) {
  // Only a cell with exactly one coordinate -1; the corner stays blank.
  if ((cell.column == -1) == (cell.row == -1)) return;
  static const char digits[] = "0123456789ABCDEF";
  // Column -1 holds the row labels: cell (-1, 10) shows "A".
  const char text = digits[cell.column == -1 ? cell.row : cell.column];
  const POINTL at{corner.x + 8, corner.y + 8};
  GpiSetBackMix(hps, BM_LEAVEALONE);
  GpiSetColor(hps, CLR_DARKBLUE);
  GpiCharStringAt(hps, &at, 1, &text);
  setGlyphColours(hps);
}

void drawGlyph(HPS hps, const std::uint8_t* glyph, const POINTL& corner, bool marked) {
  const EditorState& s = editorState();
  // 9xN records hold one byte a row: the ninth column is the eighth
  // repeated by the hardware, so the image is 8 wide whatever the main view.
  constexpr LONG kNineImageWidth = 8;
  // GpiImage fills downwards from the current position while y grows upwards, so this is the
  // image's top left corner, centred in the cell.
  POINTL at{corner.x + (kCellSize - kNineImageWidth) / 2,
            corner.y + s.view.glyphHeight + (kCellSize - s.view.glyphHeight) / 2};
  if (marked) {
    at.x += 1;
    at.y -= 1;
  }
  const SIZEL size{kNineImageWidth, s.view.glyphHeight};
  GpiSetCurrentPosition(hps, &at);
  GpiImage(hps, IMAGE_ONE_BIT, &size, s.view.glyphHeight, glyph);
}

}  // namespace

void paintNineTable(HPS hps, const RECTL* rect) {
  if (rect->xLeft == rect->xRight && rect->yBottom == rect->yTop) return;
  Cell a = cellFromPoint(rect->xLeft, rect->yBottom);
  Cell b = cellFromPoint(rect->xRight, rect->yTop);
  // Rows count downwards but y upwards, so `a` has the largest row and `b` the smallest. A 16 here
  // means the rectangle lies wholly right of or below the table.
  if (a.column == 16 || b.row == 16) return;
  if (a.row == 16) a.row = 15;
  if (b.column == 16) b.column = 15;

  const EditorState& s = editorState();
  HBITMAP bitmaps[kBitmapCount];
  for (int i = 0; i < kBitmapCount; ++i) {
    bitmaps[i] = GpiLoadBitmap(hps, NULLHANDLE, kBitmapIds[i], kCellSize, kCellSize);
  }
  setGlyphColours(hps);
  NineIndex index;
  buildNineIndex(index);

  for (int column = a.column; column <= b.column; ++column) {
    for (int row = b.row; row <= a.row; ++row) {
      const Cell cell{column, row};
      const POINTL corner{(column + 1) * kCellSize, (15 - row) * kCellSize};
      const bool table = isTableCell(cell);
      const std::uint8_t* glyph = table ? index.glyph[cellCode(cell)] : nullptr;
      const unsigned id = bitmapOfLook(nineCellLook(cell, glyph != nullptr, s.view.nineMarkedCell));
      // A bitmap that failed to load only costs the cell its background.
      if (HBITMAP bitmap = bitmapFor(bitmaps, id)) {
        WinDrawBitmap(hps, bitmap, nullptr, &corner, 0, 0, DBM_NORMAL);
      }
      drawLabel(hps, cell, corner);
      if (table && s.file.bytes.data() != nullptr && glyph != nullptr && id != IDB_HATCH) {
        drawGlyph(hps, glyph, corner, cellCode(cell) == s.view.nineMarkedCell);
      }
      if (table && cellCode(cell) == s.view.nineCursorCell) drawCellCursor(hps, corner);
    }
  }

  for (HBITMAP bitmap : bitmaps) {
    if (bitmap) GpiDeleteBitmap(bitmap);
  }
}

void repaintNineCell(HWND client, Cell cell) {
  HPS hps = WinGetPS(client);
  if (hps == NULLHANDLE) return;
  const RECTL rect = toRectl(cellRect(cell));
  paintNineTable(hps, &rect);
  WinReleasePS(hps);
}
