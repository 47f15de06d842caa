// The mouse on the main table: a button-1 click marks a glyph and opens the
// glyph editor (with Shift it grows the selection), a button-2 double click
// clears it, a button-1 drag exchanges
// two glyphs (inside the main frame), a button-2 drag copies one, also onto
// the 9xN window.
#include <algorithm>

#include "state/editor_state.h"
#include "state/user_messages.h"
#include "document/file_changes.h"
#include "document/glyph_exchange.h"
#include "resources/ids.h"
#include "core/table/glyph_grid.h"
#include "views/glyph_table.h"
#include "views/main_selection.h"
#include "views/main_window_parts.h"

namespace {

// The drag window hangs 2 pixels right of and below the pointer's hot spot
// (its lower edge a cell's height further down).
constexpr LONG kDragOffsetX = 2;
constexpr LONG kDragOffsetY = -28;

struct Hit {
  Cell cell;
  bool glyph;          // a glyph cell: in the table and wholly inside the data
  std::uint8_t* bytes;  // its glyph in file.bytes, when `glyph`
};

Hit hitOfCell(Cell cell) {
  EditorState& s = editorState();
  Hit hit;
  hit.cell = cell;
  const std::uint32_t glyphBytes = viewGlyphBytes(s);
  hit.glyph = s.file.bytes.data() != nullptr &&
              isGlyphCell(hit.cell, s.view.fontOffset, glyphBytes, s.file.bytes.size());
  // A glyph cell lies wholly inside the data, so this address does too.
  hit.bytes = hit.glyph ? s.file.bytes.data() + s.view.fontOffset +
                              static_cast<std::uint32_t>(glyphIndex(hit.cell)) * glyphBytes
                        : nullptr;
  return hit;
}

// Where a glyph that lies in file.bytes starts.
std::uint32_t offsetOf(const std::uint8_t* glyph) {
  return static_cast<std::uint32_t>(glyph - editorState().file.bytes.data());
}

Hit hitAt(MPARAM mp1) {
  return hitOfCell(cellFromPointer(static_cast<SHORT>(SHORT1FROMMP(mp1)),
                                   static_cast<SHORT>(SHORT2FROMMP(mp1)), mainCellSize()));
}

void markAndEdit(HWND client, const Hit& hit) {
  if (!hit.glyph) return;
  editorState().view.markedCell = static_cast<std::int16_t>(glyphIndex(hit.cell));
  repaintCell(hit.cell.column, hit.cell.row);
  WinPostMsg(client, UM_EDIT_GLYPH,
             MPFROM2SHORT(static_cast<USHORT>(hit.cell.column), static_cast<USHORT>(hit.cell.row)),
             MPVOID());
}

void clearGlyph(const Hit& hit) {
  if (!hit.glyph) return;
  fillFileBytes(offsetOf(hit.bytes), 0, viewGlyphBytes(editorState()));
  repaintCell(hit.cell.column, hit.cell.row);
}

void markSource(const Hit& hit) {
  if (!hit.glyph) return;
  editorState().view.markedCell = static_cast<std::int16_t>(glyphIndex(hit.cell));
  repaintCell(hit.cell.column, hit.cell.row);
}

void forgetPointer() {
  EditorState& s = editorState();
  s.drag.lastPointerX = -1;
  s.drag.lastPointerY = -1;
}

void startDrag(HWND client, const Hit& hit) {
  EditorState& s = editorState();
  s.drag.cell = -1;
  if (!hit.glyph) return;
  s.drag.cell = static_cast<std::int16_t>(glyphIndex(hit.cell));
  s.drag.glyph = hit.bytes;
  WinSetCapture(HWND_DESKTOP, client);
  POINTL pointer{};
  WinQueryPointerPos(HWND_DESKTOP, &pointer);
  s.drag.lastPointerX = pointer.x;
  s.drag.lastPointerY = pointer.y;
  s.drag.window =
      WinCreateWindow(HWND_DESKTOP, "vexaDrag", "", WS_VISIBLE, pointer.x + kDragOffsetX,
                      pointer.y + kDragOffsetY - (mainCellSize() - kCellSize), mainCellSize(),
                      mainCellSize(), client, HWND_TOP, ID_DRAG_WINDOW, nullptr, nullptr);
  if (s.drag.window == NULLHANDLE) {
    // No drag; a source that button 1 marked stays marked.
    WinSetCapture(HWND_DESKTOP, NULLHANDLE);
    s.drag.cell = -1;
    forgetPointer();
  }
}

void endDragWindow() {
  EditorState& s = editorState();
  if (s.drag.window != NULLHANDLE) WinDestroyWindow(s.drag.window);
  s.drag.window = NULLHANDLE;
  WinSetCapture(HWND_DESKTOP, NULLHANDLE);
}

void resetDrag() {
  EditorState& s = editorState();
  s.drag.cell = -1;
  s.view.markedCell = -1;
  forgetPointer();
}

MRESULT followPointer(HWND client, MPARAM mp1, MPARAM mp2) {
  EditorState& s = editorState();
  if (s.drag.cell == -1) return WinDefWindowProc(client, WM_MOUSEMOVE, mp1, mp2);
  if (WinQueryCapture(HWND_DESKTOP) != client) {
    // Another window took the pointer: the drag ends without a drop, and
    // nothing is repainted.
    endDragWindow();
    s.drag.cell = -1;
    s.view.markedCell = -1;
    s.view.nineMarkedCell = -1;
    forgetPointer();
    return 0;
  }
  POINTL pointer{};
  WinQueryPointerPos(HWND_DESKTOP, &pointer);
  if (s.view.markedCell != -1) {
    // Only button 1 marks its source: its drag stays inside the main frame.
    SWP frame{};
    if (!WinQueryWindowPos(s.windows.mainFrame, &frame) || frame.cx <= 0 || frame.cy <= 0) return 0;
    const LONG x = std::clamp(pointer.x, frame.x, frame.x + frame.cx - 1);
    const LONG y = std::clamp(pointer.y, frame.y, frame.y + frame.cy - 1);
    if (x != pointer.x || y != pointer.y) {
      pointer = {x, y};
      WinShowWindow(s.drag.window, FALSE);
      WinSetPointerPos(HWND_DESKTOP, x, y);
      WinShowWindow(s.drag.window, TRUE);
    }
  }
  if (pointer.x == s.drag.lastPointerX && pointer.y == s.drag.lastPointerY) return 0;
  WinSetWindowPos(s.drag.window, NULLHANDLE, pointer.x + kDragOffsetX,
                  pointer.y + kDragOffsetY - (mainCellSize() - kCellSize), 0, 0, SWP_MOVE);
  s.drag.lastPointerX = pointer.x;
  s.drag.lastPointerY = pointer.y;
  return 0;
}

void dropExchange(const Hit& hit) {
  EditorState& s = editorState();
  if (s.drag.cell == -1) {
    resetDrag();
    return;
  }
  if (hit.glyph) {
    // A drop on the source cell changes nothing.
    if (hit.bytes != s.drag.glyph) {
      exchangeGlyphs(offsetOf(hit.bytes), offsetOf(s.drag.glyph), viewGlyphBytes(s));
    }
  }
  endDragWindow();
  s.view.markedCell = -1;
  repaintCell(hit.cell.column, hit.cell.row);  // clamped onto a border cell when outside
  repaintCell(s.drag.cell / 16, s.drag.cell % 16);
  resetDrag();
}

// The copy of a button-2 drop: the target's bytes become
// the source's; a copy onto itself changes nothing.
void copyGlyph(const Hit& target, const std::uint8_t* source) {
  EditorState& s = editorState();
  if (!target.glyph || target.bytes == source) return;
  writeFileBytes(offsetOf(target.bytes), source, viewGlyphBytes(s));
}

void dropCopy(HWND client, const Hit& hit, MPARAM mp1) {
  EditorState& s = editorState();
  if (s.drag.cell == -1) {
    resetDrag();
    return;
  }
  if (hit.glyph) {
    copyGlyph(hit, s.drag.glyph);
  } else if (s.windows.nineClient != NULLHANDLE) {
    // Anywhere else the glyph goes to the 9xN window, which takes it when the
    // point lies over one of its glyphs.
    POINTL point = {static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))};
    WinMapWindowPoints(client, s.windows.nineClient, &point, 1);
    WinPostMsg(s.windows.nineClient, UM_DROP_ON_NINE,
               MPFROM2SHORT(static_cast<USHORT>(point.x), static_cast<USHORT>(point.y)),
               MPFROMP(s.drag.glyph));
  }
  endDragWindow();
  repaintCell(hit.cell.column, hit.cell.row);
  resetDrag();
}

}  // namespace

const std::uint8_t* mainCellGlyph(Cell cell) { return hitOfCell(cell).bytes; }

void editMainCell(HWND client, Cell cell) { markAndEdit(client, hitOfCell(cell)); }


// A click with Shift grows the selection from the cell cursor to the glyph;
// a plain one ends the selection and opens the editor.
void click(HWND client, MPARAM mp1, MPARAM mp2) {
  const Hit hit = hitAt(mp1);
  if (SHORT2FROMMP(mp2) & KC_SHIFT) {
    if (hit.glyph) extendSelectionTo(glyphIndex(hit.cell));
    return;
  }
  clearSelection();
  markAndEdit(client, hit);
}

MRESULT mainMouse(HWND client, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_BUTTON1CLICK:
    case WM_BUTTON1DBLCLK:
      click(client, mp1, mp2);
      return 0;
    case WM_BUTTON2DBLCLK:
      clearGlyph(hitAt(mp1));
      return 0;
    case WM_BUTTON1MOTIONSTART: {
      const Hit hit = hitAt(mp1);
      markSource(hit);
      startDrag(client, hit);
      return 0;
    }
    case WM_BUTTON2MOTIONSTART:
      startDrag(client, hitAt(mp1));
      return 0;
    case WM_MOUSEMOVE:
      return followPointer(client, mp1, mp2);
    case WM_BUTTON1MOTIONEND:
      dropExchange(hitAt(mp1));
      return 0;
    case WM_BUTTON2MOTIONEND:
      dropCopy(client, hitAt(mp1), mp1);
      return 0;
    default:
      return WinDefWindowProc(client, msg, mp1, mp2);
  }
}
