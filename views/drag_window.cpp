#include "views/drag_window.h"

#include "state/editor_state.h"
#include "resources/ids.h"
#include "core/table/glyph_grid.h"

namespace {

// The dragged glyph on a raised key, placed as in an unmarked table cell.
void paintDragWindow(HWND window) {
  const EditorState& s = editorState();
  RECTL update;
  const HPS hps = WinBeginPaint(window, NULLHANDLE, &update);
  const HBITMAP key = GpiLoadBitmap(hps, NULLHANDLE, IDB_KEY, kCellSize, kCellSize);
  GpiSetBackColor(hps, CLR_PALEGRAY);
  GpiSetBackMix(hps, BM_OVERPAINT);
  GpiSetColor(hps, CLR_BLACK);
  GpiSetMix(hps, FM_OVERPAINT);
  const POINTL origin = {0, 0};
  if (key != NULLHANDLE) WinDrawBitmap(hps, key, nullptr, &origin, 0, 0, DBM_NORMAL);
  if (s.dragGlyph != nullptr) {
    const POINTL top = {(kCellSize - s.glyphWidth) / 2,
                        s.glyphHeight + (kCellSize - s.glyphHeight) / 2};
    const SIZEL size = {s.glyphWidth, s.glyphHeight};
    GpiSetCurrentPosition(hps, &top);
    GpiImage(hps, IMAGE_ONE_BIT, &size, s.glyphHeight * ((s.glyphWidth + 7) / 8), s.dragGlyph);
  }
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
