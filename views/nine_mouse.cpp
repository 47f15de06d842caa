// Mouse handling of the 9xN window: opening the editor, clearing, the drags
// that start here (button 1 exchanges or moves a record, button 2 copies a
// glyph) and the copy of an 8xN glyph dropped from the main window.
#include "state/editor_state.h"
#include "state/user_messages.h"
#include "document/file_changes.h"
#include "resources/ids.h"
#include "state/nine_index.h"
#include "core/nine/nine_rules.h"
#include "views/nine_window_parts.h"

namespace {

// Positions arrive as unsigned 16-bit halves; a pointer left of or below
// the client thus maps far right or high, outside the table either way.
Cell cellOfPosition(MPARAM mp1) { return cellFromPoint(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)); }

// The record glyph of a table cell, or null.
std::uint8_t* recordGlyph(const NineIndex& index, Cell cell) {
  return isTableCell(cell) ? index.glyph[cellCode(cell)] : nullptr;
}

Cell cellOfCode(int code) { return Cell{code / 16, code % 16}; }

void resetDragFields() {
  EditorState& s = editorState();
  s.drag.cell = -1;
  s.drag.lastPointerX = -1;
  s.drag.lastPointerY = -1;
  s.view.nineMarkedCell = -1;
}

// Destroys the drag window and gives up the capture, when this client still
// holds it (a capture taken over by another window is not ours to end).
void endDragWindow(HWND client) {
  EditorState& s = editorState();
  if (s.drag.window != NULLHANDLE) WinDestroyWindow(s.drag.window);
  s.drag.window = NULLHANDLE;
  if (WinQueryCapture(HWND_DESKTOP) == client) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
}

LONG clampTo(LONG value, LONG low, LONG high) {
  return value < low ? low : (value > high ? high : value);
}

// Where a location inside file.bytes lies in it.
std::uint32_t offsetOf(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p - editorState().file.bytes.data());
}

// Bytes per glyph, never more than a record can hold.
std::uint32_t glyphBytes() {
  const auto height = static_cast<std::uint32_t>(editorState().view.glyphHeight);
  return height > kMaxNineGlyphHeight ? kMaxNineGlyphHeight : height;
}

// True when `count` bytes at p lie inside the current data (its
// kFileTailBytes zero bytes behind the end included); a stale location from a posted message
// must not be read.
bool insideData(const std::uint8_t* p, std::uint32_t count) {
  const EditorState& s = editorState();
  if (s.file.bytes.data() == nullptr || p == nullptr) return false;
  const auto at = reinterpret_cast<std::uintptr_t>(p);
  const auto begin = reinterpret_cast<std::uintptr_t>(s.file.bytes.data());
  const std::uintptr_t length = static_cast<std::uintptr_t>(s.file.bytes.size()) + kFileTailBytes;
  return at >= begin && at - begin <= length && count <= length - (at - begin);
}

// Moves a record as one change of the span from the list's first record to
// its last, where every record the move shifts lies.
void moveRecord(const NineIndex& index, unsigned source, unsigned target) {
  const std::uint8_t* first = nullptr;
  const std::uint8_t* last = nullptr;
  for (const std::uint8_t* glyph : index.glyph) {
    if (glyph == nullptr) continue;
    if (first == nullptr) first = glyph;
    last = glyph;
  }
  if (first == nullptr) return;
  const std::uint32_t start = offsetOf(first) - 1;  // the code byte before the glyph
  const std::uint32_t length = offsetOf(last) + glyphBytes() - start;
  changeFileSpan(start, length, [&](std::uint8_t* span) {
    // The list read again inside the span, which begins with the first
    // record's code: the move then writes through the span alone. The drop
    // checks have made sure that it takes place.
    NineIndex spanIndex;
    buildNineIndexFrom(span, length, glyphBytes(), 0, spanIndex);
    moveNineRecord(spanIndex, glyphBytes(), source, target);
  });
}

}  // namespace

MRESULT nineOpenEditor(HWND client, MPARAM mp1) {
  nineEditCell(client, cellOfPosition(mp1));
  return MRFROMLONG(0);
}

void nineEditCell(HWND client, Cell cell) {
  EditorState& s = editorState();
  NineIndex index;
  buildNineIndex(index);
  if (recordGlyph(index, cell) == nullptr) return;
  s.view.nineMarkedCell = static_cast<std::int16_t>(cellCode(cell));
  repaintNineCell(client, cell);
  WinPostMsg(s.windows.mainClient, UM_EDIT_NINE_GLYPH,
             MPFROM2SHORT(static_cast<USHORT>(cell.column), static_cast<USHORT>(cell.row)),
             MPVOID());
}

MRESULT nineClearGlyph(HWND client, MPARAM mp1) {
  nineClearCell(client, cellOfPosition(mp1));
  return MRFROMLONG(0);
}

void nineClearCell(HWND client, Cell cell) {
  NineIndex index;
  buildNineIndex(index);
  std::uint8_t* glyph = recordGlyph(index, cell);
  if (glyph == nullptr) return;
  fillFileBytes(offsetOf(glyph), 0, glyphBytes());
  repaintNineCell(client, cell);
}

const std::uint8_t* nineCellGlyph(Cell cell) {
  NineIndex index;
  buildNineIndex(index);
  return recordGlyph(index, cell);
}

MRESULT nineStartDrag(HWND client, MPARAM mp1, bool markSource) {
  EditorState& s = editorState();
  const Cell cell = cellOfPosition(mp1);
  NineIndex index;
  buildNineIndex(index);
  std::uint8_t* glyph = recordGlyph(index, cell);
  if (markSource && glyph != nullptr) {
    s.view.nineMarkedCell = static_cast<std::int16_t>(cellCode(cell));
    repaintNineCell(client, cell);
  }
  s.drag.cell = -1;
  if (glyph == nullptr) return MRFROMLONG(0);
  s.drag.glyph = glyph;
  s.drag.cell = static_cast<std::int16_t>(cellCode(cell));

  WinSetCapture(HWND_DESKTOP, client);
  POINTL pointer{};
  WinQueryPointerPos(HWND_DESKTOP, &pointer);
  s.drag.lastPointerX = pointer.x;
  s.drag.lastPointerY = pointer.y;
  s.drag.window = WinCreateWindow(HWND_DESKTOP, "vexaDrag", "", WS_VISIBLE, pointer.x + 2,
                                 pointer.y - 28, kCellSize, kCellSize, client, HWND_TOP,
                                 ID_DRAG_WINDOW, nullptr, nullptr);
  if (s.drag.window == NULLHANDLE) {
    // No drag without its window; a source marked above stays marked.
    WinSetCapture(HWND_DESKTOP, NULLHANDLE);
    s.drag.cell = -1;
    s.drag.lastPointerX = -1;
    s.drag.lastPointerY = -1;
  }
  return MRFROMLONG(0);
}

MRESULT nineTrackDrag(HWND client, ULONG msg, MPARAM mp1, MPARAM mp2) {
  EditorState& s = editorState();
  if (s.drag.cell == -1) return WinDefWindowProc(client, msg, mp1, mp2);
  if (WinQueryCapture(HWND_DESKTOP) != client) {
    // Another window took the pointer: the drag ends without a drop.
    endDragWindow(client);
    s.drag.cell = -1;
    s.view.markedCell = -1;
    s.view.nineMarkedCell = -1;
    s.drag.lastPointerX = -1;
    s.drag.lastPointerY = -1;
    return MRFROMLONG(0);
  }

  POINTL pointer{};
  WinQueryPointerPos(HWND_DESKTOP, &pointer);
  SWP frame{};
  WinQueryWindowPos(nineFrameOf(client), &frame);
  // A drag that starts here stays inside the 9xN frame.
  const LONG x = clampTo(pointer.x, frame.x, frame.x + frame.cx - 1);
  const LONG y = clampTo(pointer.y, frame.y, frame.y + frame.cy - 1);
  if (x != pointer.x || y != pointer.y) {
    WinShowWindow(s.drag.window, FALSE);
    WinSetPointerPos(HWND_DESKTOP, x, y);
    WinShowWindow(s.drag.window, TRUE);
  }
  if (x == s.drag.lastPointerX && y == s.drag.lastPointerY) return MRFROMLONG(0);
  WinSetWindowPos(s.drag.window, NULLHANDLE, x + 2, y - 28, 0, 0, SWP_MOVE);
  s.drag.lastPointerX = x;
  s.drag.lastPointerY = y;
  return MRFROMLONG(0);
}

MRESULT nineDropExchangeOrMove(HWND client, MPARAM mp1) {
  EditorState& s = editorState();
  if (s.drag.cell == -1) {
    resetDragFields();
    return MRFROMLONG(0);
  }
  const int source = s.drag.cell;
  const Cell cell = cellOfPosition(mp1);
  NineIndex index;
  buildNineIndex(index);

  const int target = cellCode(cell);
  // The source must still be the record the drag picked up; a drag that
  // began elsewhere or a list that changed since carries no record here.
  const bool sourceValid = source >= 0 && source <= 255 && index.glyph[source] == s.drag.glyph;
  if (sourceValid && isTableCell(cell) && !isHiddenNineCode(target)) {
    if (std::uint8_t* glyph = index.glyph[target]) {
      if (glyph != s.drag.glyph)
        exchangeFileBytes(offsetOf(glyph), offsetOf(s.drag.glyph), glyphBytes());
    } else {
      moveRecord(index, static_cast<unsigned>(source), static_cast<unsigned>(target));
    }
  }

  endDragWindow(client);
  s.view.nineMarkedCell = -1;
  repaintNineCell(client, cell);
  repaintNineCell(client, cellOfCode(source));
  resetDragFields();
  return MRFROMLONG(0);
}

MRESULT nineDropCopy(HWND client, MPARAM mp1) {
  EditorState& s = editorState();
  if (s.drag.cell == -1) {
    resetDragFields();
    return MRFROMLONG(0);
  }
  const Cell cell = cellOfPosition(mp1);
  NineIndex index;
  buildNineIndex(index);
  std::uint8_t* glyph = recordGlyph(index, cell);
  if (glyph != nullptr && glyph != s.drag.glyph && insideData(s.drag.glyph, glyphBytes())) {
    copyFileBytes(offsetOf(s.drag.glyph), offsetOf(glyph), glyphBytes());
  }
  endDragWindow(client);
  repaintNineCell(client, cell);
  resetDragFields();
  return MRFROMLONG(0);
}

MRESULT nineDropFromMain(HWND client, MPARAM mp1, MPARAM mp2) {
  const auto* source = static_cast<const std::uint8_t*>(PVOIDFROMMP(mp2));
  nineStoreGlyph(client, cellOfPosition(mp1), insideData(source, glyphBytes()) ? source : nullptr);
  return MRFROMLONG(0);
}

void nineStoreGlyph(HWND client, Cell cell, const std::uint8_t* source) {
  NineIndex index;
  buildNineIndex(index);
  std::uint8_t* glyph = recordGlyph(index, cell);
  if (glyph != nullptr && source != nullptr) {
    writeFileBytes(offsetOf(glyph), source, glyphBytes());
  }
  repaintNineCell(client, cell);
}

void nineAbandonDrag(HWND client) {
  EditorState& s = editorState();
  // A drag of the main window (its window owned by the main client) goes on.
  if (s.drag.window == NULLHANDLE || WinQueryWindow(s.drag.window, QW_OWNER) != client) return;
  endDragWindow(client);
  resetDragFields();
}
