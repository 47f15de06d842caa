#include "editor/pixel_editor.h"

#include "app/editor_state.h"
#include "app/grid_rectl.h"
#include "core/editor/pixel_grid.h"

namespace {

// Nonzero while a button-1 stroke writes paintValue into the pixels it
// crosses; one for the process, as only one editor exists at a time.
std::int32_t painting = 0;
// The pixel the stroke reached last: the next position paints the whole
// line from it, so that a pointer faster than one cell a step leaves no gap.
Pixel strokeEnd{0, 0};

constexpr int kMaxColumns = 8;
constexpr int kMaxRows = 16;

// The grid's columns and rows, kept inside editPixels (8 by 16) whatever
// the state holds.
int gridColumns() {
  const int w = editorState().glyphWidth;
  return w < 1 ? 1 : (w > kMaxColumns ? kMaxColumns : w);
}
int gridRows() {
  const int h = editorState().glyphHeight;
  return h < 1 ? 1 : (h > kMaxRows ? kMaxRows : h);
}

// Taken afresh on every use: the dialog resizes the control after creation.
LONG cellSizeOf(HWND control) {
  SWP swp{};
  WinQueryWindowPos(control, &swp);
  return pixelCellSize(swp.cx);
}

std::uint8_t& pixelAt(Pixel p) {
  return editorState().editPixels[p.row * gridColumns() + p.column];
}

void repaintPixel(HWND control, Pixel p, LONG s) {
  HPS hps = WinGetPS(control);
  if (hps == NULLHANDLE) return;
  paintPixelGrid(control, hps, toRectl(pixelRect(p.column, p.row, s, gridColumns(), gridRows())));
  WinReleasePS(hps);
}

// Pointer positions are signed: while the control holds the capture the
// pointer can stand left of or below it, which must clamp to the near edge.
Pixel pixelUnderPointer(MPARAM mp1, LONG s) {
  const LONG x = static_cast<SHORT>(SHORT1FROMMP(mp1));
  const LONG y = static_cast<SHORT>(SHORT2FROMMP(mp1));
  return pointToPixel(x, y, s, gridColumns(), gridRows());
}

void startStroke(HWND control, MPARAM mp1) {
  const LONG s = cellSizeOf(control);
  const Pixel p = pixelUnderPointer(mp1, s);
  std::uint8_t& pixel = pixelAt(p);
  const std::uint8_t value = pixel == 0 ? 1 : 0;
  painting = 1;
  editorState().paintValue = value;
  pixel = value;
  strokeEnd = p;
  WinSetCapture(HWND_DESKTOP, control);
  repaintPixel(control, p, s);
}

void continueStroke(HWND control, MPARAM mp1) {
  const LONG s = cellSizeOf(control);
  const Pixel p = pixelUnderPointer(mp1, s);
  const std::uint8_t value = editorState().paintValue;
  for (const Pixel on : pixelLine(strokeEnd, p)) {
    std::uint8_t& pixel = pixelAt(on);
    if (pixel == value) continue;
    pixel = value;
    repaintPixel(control, on, s);
  }
  strokeEnd = p;
}

void endStroke(HWND control) {
  painting = 0;
  if (WinQueryCapture(HWND_DESKTOP) == control) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
}

}  // namespace

void paintPixelGrid(HWND control, HPS hps, const RECTL& rect) {
  // The last pixel column and row that the rectangle covers.
  const LONG right = rect.xRight - 1;
  const LONG top = rect.yTop - 1;
  if (right < rect.xLeft || top < rect.yBottom) return;
  const int columns = gridColumns();
  const int rows = gridRows();
  const LONG s = cellSizeOf(control);

  GpiSetColor(hps, CLR_CYAN);
  GpiSetMix(hps, FM_OVERPAINT);
  for (LONG i = rect.xLeft / s; i <= right / s; ++i) {
    const POINTL from{i * s, rect.yBottom};
    const POINTL to{i * s, top};
    GpiMove(hps, &from);
    GpiLine(hps, &to);
  }
  for (LONG j = rect.yBottom / s; j <= top / s; ++j) {
    const POINTL from{rect.xLeft, j * s};
    const POINTL to{right, j * s};
    GpiMove(hps, &from);
    GpiLine(hps, &to);
  }

  const Pixel a = pointToPixel(rect.xLeft, rect.yBottom, s, columns, rows);
  const Pixel b = pointToPixel(right, top, s, columns, rows);
  for (int column = a.column; column <= b.column; ++column) {
    for (int row = b.row; row <= a.row; ++row) {
      const RECTL cell = toRectl(pixelRect(column, row, s, columns, rows));
      WinFillRect(hps, &cell, pixelAt(Pixel{column, row}) ? CLR_BLACK : CLR_PALEGRAY);
    }
  }
}

MRESULT pixelEditorProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE:
      return MRFROMLONG(0);
    case WM_PAINT: {
      RECTL update{};
      HPS hps = WinBeginPaint(window, NULLHANDLE, &update);
      paintPixelGrid(window, hps, update);
      WinEndPaint(hps);
      return MRFROMLONG(0);
    }
    case WM_BUTTON1DOWN:
      startStroke(window, mp1);
      return MRFROMLONG(0);
    case WM_MOUSEMOVE:
      if (painting) continueStroke(window, mp1);
      return MRFROMLONG(0);
    case WM_BUTTON1UP:
    case WM_BUTTON1MOTIONEND:
      endStroke(window);
      return MRFROMLONG(0);
    case WM_DESTROY:
      // A dialog closed from the keyboard in the middle of a stroke: the
      // release will never come, and the next editor must not go on
      // painting before its own first press.
      endStroke(window);
      return WinDefWindowProc(window, msg, mp1, mp2);
    default:
      return WinDefWindowProc(window, msg, mp1, mp2);
  }
}
