#include "controls/pixel_editor.h"

#include <algorithm>

#include "core/editor/pixel_shapes.h"
#include "state/editor_state.h"
#include "state/glyph_tools.h"
#include "state/grid_rectl.h"
#include "core/editor/pixel_grid.h"

namespace {

// Nonzero while a button-1 stroke writes paintValue into the pixels it
// crosses; one for the process, as only one editor exists at a time.
std::int32_t painting = 0;
// The pixel the stroke reached last: the next position paints the whole
// line from it, so that a pointer faster than one cell a step leaves no gap.
Pixel strokeEnd{0, 0};

// The keyboard's pixel, framed in red: arrows move it, Space toggles it, a
// stroke's first pixel moves it too. Back at the top-left for every editor.
Pixel cursor = {0, 0};

constexpr int kMaxColumns = kGridColumns;
constexpr int kMaxRows = kGridRows;

// The grid's columns and rows, kept inside glyphEditor.pixels (32 by 32) whatever
// the state holds.
int gridColumns() {
  const int w = editorState().view.glyphWidth;
  return w < 1 ? 1 : (w > kMaxColumns ? kMaxColumns : w);
}
int gridRows() {
  const int h = editorState().view.glyphHeight;
  return h < 1 ? 1 : (h > kMaxRows ? kMaxRows : h);
}

// Taken afresh on every use: the dialog resizes the control after creation.
LONG cellSizeOf(HWND control) {
  SWP swp{};
  WinQueryWindowPos(control, &swp);
  return pixelCellSize(swp.cx, gridColumns());
}

std::uint8_t& pixelAt(Pixel p) {
  return editorState().glyphEditor.pixels[p.row * gridColumns() + p.column];
}

void repaintPixel(HWND control, Pixel p, LONG s) {
  HPS hps = WinGetPS(control);
  if (hps == NULLHANDLE) return;
  paintPixelGrid(control, hps, toRectl(pixelRect(p.column, p.row, s, gridColumns(), gridRows())));
  WinReleasePS(hps);
}

// The cursor leaves a pixel: its four grid lines turn cyan again, then the
// pixel is painted (which draws any cursor frame next to it anew).
void moveCursorTo(HWND control, Pixel p, LONG s) {
  const Pixel old = cursor;
  cursor = p;
  if (old.column != p.column || old.row != p.row) {
    HPS hps = WinGetPS(control);
    if (hps != NULLHANDLE) {
      const RECTL inner = toRectl(pixelRect(old.column, old.row, s, gridColumns(), gridRows()));
      const POINTL corners[] = {{inner.xLeft - 1, inner.yBottom - 1},
                                {inner.xRight, inner.yBottom - 1},
                                {inner.xRight, inner.yTop},
                                {inner.xLeft - 1, inner.yTop},
                                {inner.xLeft - 1, inner.yBottom - 1}};
      GpiSetColor(hps, CLR_CYAN);
      GpiSetMix(hps, FM_OVERPAINT);
      GpiMove(hps, &corners[0]);
      for (int i = 1; i < 5; ++i) GpiLine(hps, &corners[i]);
      WinReleasePS(hps);
    }
    repaintPixel(control, old, s);
  }
  repaintPixel(control, p, s);
}

// A stroke of any tool begins: the grid as it is now, for the editor's undo.
void beginStroke() {
  const std::uint8_t* pixels = editorState().glyphEditor.pixels;
  glyphTools().before.assign(pixels, pixels + kGridPixels);
}

// The stroke has ended: one step of the editor's history when it changed a
// pixel, none when it did not.
void finishStroke() {
  GlyphTools& tools = glyphTools();
  if (tools.before.size() != static_cast<std::size_t>(kGridPixels)) return;
  if (!std::equal(tools.before.begin(), tools.before.end(), editorState().glyphEditor.pixels))
    recordStroke(tools.steps, tools.before.data(), tools.before.size());
  tools.before.clear();
}

// Tells the dialog that a pixel changed (its preview follows every stroke).
void tellPixelsChanged(HWND control) {
  const HWND owner = WinQueryWindow(control, QW_OWNER);
  if (owner == NULLHANDLE) return;
  WinSendMsg(owner, WM_CONTROL,
             MPFROM2SHORT(static_cast<USHORT>(WinQueryWindowUShortId(control)), PN_PIXELS_CHANGED),
             MPFROMHWND(control));
}

// Arrows move the cursor, Space toggles its pixel (once per press, not on
// the key's repeats); other keys go on to the dialog (Enter, Escape, Tab).
bool keyPress(HWND control, MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1);
  if (!(flags & KC_VIRTUALKEY) || (flags & (KC_CTRL | KC_ALT))) return false;
  const LONG s = cellSizeOf(control);
  Pixel p = cursor;
  switch (SHORT2FROMMP(mp2)) {
    case VK_LEFT: p.column = p.column > 0 ? p.column - 1 : 0; break;
    case VK_RIGHT: p.column = p.column < gridColumns() - 1 ? p.column + 1 : gridColumns() - 1; break;
    case VK_UP: p.row = p.row > 0 ? p.row - 1 : 0; break;
    case VK_DOWN: p.row = p.row < gridRows() - 1 ? p.row + 1 : gridRows() - 1; break;
    case VK_SPACE:
      if (!(flags & KC_PREVDOWN)) {
        beginStroke();
        std::uint8_t& pixel = pixelAt(cursor);
        pixel = pixel == 0 ? 1 : 0;
        finishStroke();
        repaintPixel(control, cursor, s);
        tellPixelsChanged(control);
      }
      return true;
    default:
      return false;
  }
  moveCursorTo(control, p, s);
  return true;
}

// Pointer positions are signed: while the control holds the capture the
// pointer can stand left of or below it, which must clamp to the near edge.
Pixel pixelUnderPointer(MPARAM mp1, LONG s) {
  const LONG x = static_cast<SHORT>(SHORT1FROMMP(mp1));
  const LONG y = static_cast<SHORT>(SHORT2FROMMP(mp1));
  return pointToPixel(x, y, s, gridColumns(), gridRows());
}

// Repaints the cells of the outline's pixels, as marked now.
void repaintOutline(HWND control, const std::vector<Pixel>& pixels, LONG s) {
  for (const Pixel p : pixels) repaintPixel(control, p, s);
}

void setOutline(const std::vector<Pixel>& pixels, std::uint8_t mark) {
  for (const Pixel p : pixels) glyphTools().outline[p.row * gridColumns() + p.column] = mark;
}

// Button 1 sets, button 2 clears; the pen's button 1 writes the opposite
// of the pixel it starts on.
void startStroke(HWND control, MPARAM mp1, bool first) {
  GlyphTools& tools = glyphTools();
  if (painting || tools.dragging) return;  // the other button during a stroke
  const LONG s = cellSizeOf(control);
  const Pixel p = pixelUnderPointer(mp1, s);
  beginStroke();
  moveCursorTo(control, p, s);
  switch (tools.tool) {
    case PixelTool::Pen: {
      std::uint8_t& pixel = pixelAt(p);
      const std::uint8_t value = first ? (pixel == 0 ? 1 : 0) : 0;
      painting = 1;
      editorState().glyphEditor.paintValue = value;
      pixel = value;
      strokeEnd = p;
      WinSetCapture(HWND_DESKTOP, control);
      repaintPixel(control, p, s);
      tellPixelsChanged(control);
      return;
    }
    case PixelTool::Fill: {
      const std::uint8_t value = first ? 1 : 0;
      const std::vector<Pixel> reached =
          floodFillPixels(editorState().glyphEditor.pixels, gridColumns(), gridRows(), p, value);
      for (const Pixel on : reached) {
        pixelAt(on) = value;
        repaintPixel(control, on, s);
      }
      finishStroke();
      if (!reached.empty()) tellPixelsChanged(control);
      return;
    }
    default:
      tools.dragging = true;
      tools.from = tools.to = p;
      tools.value = first ? 1 : 0;
      setOutline(draggedShape(tools), 1);
      WinSetCapture(HWND_DESKTOP, control);
      repaintOutline(control, draggedShape(tools), s);
      return;
  }
}

void continueStroke(HWND control, MPARAM mp1) {
  const LONG s = cellSizeOf(control);
  const Pixel p = pixelUnderPointer(mp1, s);
  GlyphTools& tools = glyphTools();
  if (tools.dragging) {
    if (p.column == tools.to.column && p.row == tools.to.row) return;
    const std::vector<Pixel> old = draggedShape(tools);
    setOutline(old, 0);
    tools.to = p;
    const std::vector<Pixel> now = draggedShape(tools);
    setOutline(now, 1);
    repaintOutline(control, old, s);
    repaintOutline(control, now, s);
    return;
  }
  const std::uint8_t value = editorState().glyphEditor.paintValue;
  bool changed = false;
  for (const Pixel on : pixelLine(strokeEnd, p)) {
    std::uint8_t& pixel = pixelAt(on);
    if (pixel == value) continue;
    pixel = value;
    changed = true;
    repaintPixel(control, on, s);
  }
  strokeEnd = p;
  if (changed) tellPixelsChanged(control);
}

// The release: the dragged shape is written; any stroke becomes a step of
// the editor's history.
void endStroke(HWND control) {
  GlyphTools& tools = glyphTools();
  if (tools.dragging) {
    tools.dragging = false;
    const std::vector<Pixel> shape = draggedShape(tools);
    setOutline(shape, 0);
    bool changed = false;
    for (const Pixel on : shape) {
      changed = changed || pixelAt(on) != tools.value;
      pixelAt(on) = tools.value;
    }
    repaintOutline(control, shape, cellSizeOf(control));
    if (changed) tellPixelsChanged(control);
  }
  painting = 0;
  finishStroke();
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
      // A dragged line or rectangle shows where it will write: blue where
      // it sets, white where it clears.
      const bool outlined = glyphTools().outline[row * columns + column] != 0;
      const LONG colour = outlined ? (glyphTools().value ? CLR_BLUE : CLR_WHITE)
                                   : pixelAt(Pixel{column, row}) ? CLR_BLACK : CLR_PALEGRAY;
      WinFillRect(hps, &cell, colour);
    }
  }
  // The cursor: a red frame over the grid lines around its pixel and just
  // inside it, drawn whole whenever its pixel or a neighbour was painted
  // (the lines and fills above may have covered part of it).
  // A neighbour counts: its grid lines are the frame's outer ring.
  if (cursor.column < a.column - 1 || cursor.column > b.column + 1 || cursor.row < b.row - 1 ||
      cursor.row > a.row + 1 || cursor.row >= rows) {
    return;
  }
  const RECTL inner = toRectl(pixelRect(cursor.column, cursor.row, s, columns, rows));
  const LONG w = s >= 6 ? 2 : 1;
  // inner's right and top edges are excluded: xRight and yTop are the
  // grid lines on that side.
  const RECTL strips[] = {
      {inner.xLeft - 1, inner.yBottom - 1, inner.xRight + 1, inner.yBottom - 1 + w},
      {inner.xLeft - 1, inner.yTop + 1 - w, inner.xRight + 1, inner.yTop + 1},
      {inner.xLeft - 1, inner.yBottom - 1, inner.xLeft - 1 + w, inner.yTop + 1},
      {inner.xRight + 1 - w, inner.yBottom - 1, inner.xRight + 1, inner.yTop + 1},
  };
  for (const RECTL& strip : strips) WinFillRect(hps, &strip, CLR_RED);
}

MRESULT pixelEditorProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE:
      cursor = Pixel{0, 0};
      return MRFROMLONG(0);
    case WM_CHAR:
      return MRFROMLONG(keyPress(window, mp1, mp2) ? TRUE : FALSE);
    case WM_PAINT: {
      RECTL update{};
      HPS hps = WinBeginPaint(window, NULLHANDLE, &update);
      paintPixelGrid(window, hps, update);
      WinEndPaint(hps);
      return MRFROMLONG(0);
    }
    case WM_BUTTON1DOWN:
    case WM_BUTTON2DOWN:
      startStroke(window, mp1, msg == WM_BUTTON1DOWN);
      return MRFROMLONG(0);
    case WM_MOUSEMOVE:
      if (painting || glyphTools().dragging) continueStroke(window, mp1);
      return MRFROMLONG(0);
    case WM_BUTTON1UP:
    case WM_BUTTON1MOTIONEND:
    case WM_BUTTON2UP:
    case WM_BUTTON2MOTIONEND:
      if (painting || glyphTools().dragging) endStroke(window);
      return MRFROMLONG(0);
    case WM_DESTROY:
      // A dialog closed from the keyboard in the middle of a stroke: the
      // release will never come, and the next editor must not go on
      // painting before its own first press.
      glyphTools().dragging = false;
      std::fill(std::begin(glyphTools().outline), std::end(glyphTools().outline), 0);
      endStroke(window);
      return WinDefWindowProc(window, msg, mp1, mp2);
    default:
      return WinDefWindowProc(window, msg, mp1, mp2);
  }
}
