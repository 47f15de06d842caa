/*
 * Paints the drag window from the shared editor state: the key bitmap first, then the dragged
 * glyph over it, at the main table's current cell size.
 */
#include "views/drag_window.h"

#include "state/editor_state.h"
#include "resources/ids.h"
#include "core/table/glyph_grid.h"
#include "views/glyph_table.h"

namespace {

// The dragged glyph on a raised key, placed as in an unmarked table cell.
void paintDragWindow(HWND window) {
  const EditorState& s = editorState();
  RECTL update;
  const HPS hps = WinBeginPaint(window, NULLHANDLE, &update);
  const LONG cellSize = mainCellSize();
  const HBITMAP key = loadCellBitmap(hps, IDB_KEY, cellSize);
  // The glyph image's zero bits take the background colour; drawTableGlyph sets no colours or
  // mixes itself, so they must be set before it.
  GpiSetBackColor(hps, CLR_PALEGRAY);
  GpiSetBackMix(hps, BM_OVERPAINT);
  GpiSetColor(hps, CLR_BLACK);
  GpiSetMix(hps, FM_OVERPAINT);
  const POINTL origin = {0, 0};
  if (key != NULLHANDLE) WinDrawBitmap(hps, key, nullptr, &origin, 0, 0, DBM_NORMAL);
  if (s.drag.glyph != nullptr) {
    drawTableGlyph(hps, origin, cellSize, s.drag.glyph, static_cast<LONG>(viewGlyphBytes(s)),
                   false);
  }
  // Every paint loads its own bitmap, so it is deleted here.
  if (key != NULLHANDLE) GpiDeleteBitmap(key);
  WinEndPaint(hps);
}

}  // namespace

MRESULT dragWindowProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_PAINT:
      paintDragWindow(window);
      return 0;
    default:
      return WinDefWindowProc(window, msg, mp1, mp2);
  }
}
