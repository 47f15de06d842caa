#include "views/glyph_table.h"

#include <cstdio>

#include "state/editor_state.h"
#include "state/grid_rectl.h"
#include "core/font/font_size.h"
#include "resources/ids.h"
#include "core/table/glyph_grid.h"
#include "views/cell_cursor.h"
#include "views/main_selection.h"
#include "views/table_ids.h"

namespace {

// What the menu bar's status items (offset, size, code page) show now. The first
// paint always writes the offset and the size; the code page item starts
// empty, as in the menu table.
struct TableStatus {
  std::uint32_t shownOffset;
  std::int32_t shownSize;
  std::int32_t shownCodePage;
};
TableStatus tableStatus = {0xFFFFFFFFu, 0, 0};

constexpr unsigned kFirstCellBitmap = IDB_KEY;  // IDB_KEY .. IDB_KEY_CUT
constexpr unsigned kCellBitmapCount = 5;
constexpr LONG kLabelInset = 8;      // the digit's baseline start within its cell
constexpr USHORT kMinimisedBelow = 100;  // a client this small is minimised

void setMenuItemText(HWND menu, unsigned id, const char* text) {
  WinSendMsg(menu, MM_SETITEMTEXT, MPFROMSHORT(static_cast<USHORT>(id)), MPFROMP(text));
}

void updateMenuStatus() {
  EditorState& s = editorState();
  const HWND menu = WinWindowFromID(s.mainFrame, FID_MENU);
  char text[32];
  if (s.fontOffset != tableStatus.shownOffset) {
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(s.fontOffset));
    setMenuItemText(menu, IDM_STATUS_OFFSET, text);
    tableStatus.shownOffset = s.fontOffset;
  }
  if (s.sizeChoice != tableStatus.shownSize) {
    const std::int32_t height = glyphHeightOfSize(s.sizeChoice);
    s.sizeChoice = sizeOfGlyphHeight(height);
    char size[16];
    std::snprintf(size, sizeof size, "8x%d", static_cast<int>(height));
    setMenuItemText(menu, IDM_STATUS_SIZE, size);
    tableStatus.shownSize = s.sizeChoice;
  }
  if (s.vioCodePage != tableStatus.shownCodePage) {
    text[0] = '\0';
    if (s.vioCodePage != 0) std::snprintf(text, sizeof text, "CP%d", static_cast<int>(s.vioCodePage));
    setMenuItemText(menu, IDM_STATUS_CODEPAGE, text);
    tableStatus.shownCodePage = s.vioCodePage;
  }
}

// The first paint measures what the frame adds around the client (the frame
// is then exactly clientWidth by clientHeight) and fits the frame around a
// client of the wanted size.
void fitFrameAroundClient(HWND client) {
  EditorState& s = editorState();
  s.fitPending = 0;
  RECTL rect;
  WinQueryWindowRect(client, &rect);
  s.frameExtraWidth = s.clientWidth + rect.xLeft - rect.xRight;
  s.frameExtraHeight = s.clientHeight + rect.yBottom - rect.yTop;
  WinSetWindowPos(s.mainFrame, HWND_TOP, s.windowX, s.windowY, s.clientWidth + s.frameExtraWidth,
                  s.clientHeight + s.frameExtraHeight, SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
}

void drawLabel(HPS hps, Cell cell, POINTL corner) {
  // The corner cell has no label; the label row names columns, the label
  // column rows.
  if (cell.column < 0 && cell.row < 0) return;
  char digit[4];
  std::snprintf(digit, sizeof digit, "%X", static_cast<unsigned>(cell.column < 0 ? cell.row : cell.column));
  GpiSetBackMix(hps, BM_LEAVEALONE);
  GpiSetColor(hps, CLR_DARKBLUE);
  const POINTL at = {corner.x + kLabelInset, corner.y + kLabelInset};
  GpiCharStringAt(hps, &at, 1, digit);
  GpiSetColor(hps, CLR_BLACK);
  GpiSetBackMix(hps, BM_OVERPAINT);
}

// A selected glyph: white on a dark blue key face, inside the cursor's frame.
constexpr LONG kSelectionInset = 3;

void drawSelectionFace(HPS hps, POINTL corner) {
  const RECTL face = {corner.x + kSelectionInset, corner.y + kSelectionInset,
                      corner.x + kCellSize - kSelectionInset, corner.y + kCellSize - kSelectionInset};
  WinFillRect(hps, &face, CLR_DARKBLUE);
}

void drawGlyph(HPS hps, const EditorState& s, Cell cell, POINTL corner) {
  const int index = glyphIndex(cell);
  const auto height = static_cast<std::uint32_t>(s.glyphHeight);
  if (!glyphBeginsInData(index, s.fontOffset, height, s.fileSize)) return;
  // The image's top row, centred in the cell; a marked (pressed) key shows
  // it one pixel right and down.
  POINTL at = {corner.x + (kCellSize - s.glyphWidth) / 2,
               corner.y + s.glyphHeight + (kCellSize - s.glyphHeight) / 2};
  if (index == s.markedCell) {
    at.x += 1;
    at.y -= 1;
  }
  // The glyph begins inside the data; rows behind its end come from the
  // zero bytes that follow fileData.
  const std::uint8_t* glyph = s.fileData + s.fontOffset + static_cast<std::uint32_t>(index) * height;
  const SIZEL size = {s.glyphWidth, s.glyphHeight};
  GpiSetCurrentPosition(hps, &at);
  GpiImage(hps, IMAGE_ONE_BIT, &size, s.glyphHeight * ((s.glyphWidth + 7) / 8), glyph);
}

}  // namespace

void resetTableStatus() { tableStatus = TableStatus{0xFFFFFFFFu, 0, 0}; }

void paintGlyphTable(HPS hps, const RECTL* rect) {
  if (rect->xLeft == rect->xRight && rect->yBottom == rect->yTop) return;
  Cell first = cellFromPoint(rect->xLeft, rect->yBottom);
  if (first.column == 16) return;  // the rectangle begins right of the table
  if (first.row == 16) first.row = 15;
  Cell last = cellFromPoint(rect->xRight, rect->yTop);
  if (last.row == 16) return;  // the rectangle lies below the table
  if (last.column == 16) last.column = 15;

  HBITMAP bitmaps[kCellBitmapCount];
  for (unsigned i = 0; i < kCellBitmapCount; ++i) {
    bitmaps[i] = GpiLoadBitmap(hps, NULLHANDLE, kFirstCellBitmap + i, kCellSize, kCellSize);
  }
  GpiSetBackColor(hps, CLR_PALEGRAY);
  GpiSetBackMix(hps, BM_OVERPAINT);
  GpiSetColor(hps, CLR_BLACK);
  GpiSetMix(hps, FM_OVERPAINT);

  const EditorState& s = editorState();
  const auto height = static_cast<std::uint32_t>(s.glyphHeight);
  for (int column = first.column; column <= last.column; ++column) {
    for (int row = last.row; row <= first.row; ++row) {
      const Cell cell = {column, row};
      const POINTL corner = {(column + 1) * kCellSize, (15 - row) * kCellSize};
      const unsigned bitmap =
          bitmapOfLook(mainCellLook(cell, s.markedCell, s.fontOffset, height, s.fileSize));
      const HBITMAP handle = bitmaps[bitmap - kFirstCellBitmap];
      if (handle != NULLHANDLE) WinDrawBitmap(hps, handle, nullptr, &corner, 0, 0, DBM_NORMAL);
      if (column < 0 || row < 0) {
        drawLabel(hps, cell, corner);
        continue;
      }
      const bool selected = isSelected(glyphIndex(cell));
      if (selected) {
        drawSelectionFace(hps, corner);
        GpiSetColor(hps, CLR_WHITE);
        GpiSetBackColor(hps, CLR_DARKBLUE);
      }
      if (s.fileData != nullptr) drawGlyph(hps, s, cell, corner);
      if (selected) {
        GpiSetColor(hps, CLR_BLACK);
        GpiSetBackColor(hps, CLR_PALEGRAY);
      }
      if (glyphIndex(cell) == s.cursorCell) drawCellCursor(hps, corner);
    }
  }

  for (HBITMAP bitmap : bitmaps) {
    if (bitmap != NULLHANDLE) GpiDeleteBitmap(bitmap);
  }
}

void repaintCell(int column, int row) {
  const HWND client = editorState().mainClient;
  Cell cell = {column, row};
  const RECTL rect = toRectl(cellRect(cell));
  const HPS hps = WinGetPS(client);
  if (hps == NULLHANDLE) return;
  paintGlyphTable(hps, &rect);
  WinReleasePS(hps);
}

MRESULT paintMainClient(HWND client) {
  updateMenuStatus();
  EditorState& s = editorState();
  // The text preview shows the same font: offset, size, a new file.
  if (s.previewArea != NULLHANDLE) WinInvalidateRegion(s.previewArea, NULLHANDLE, FALSE);
  if (s.fitPending) {
    fitFrameAroundClient(client);
    // A client that changed its size is drawn by the paint that follows the
    // resize (the update region stays invalid); one that already had its
    // size (the usual case: the frame was made to fit) is drawn now.
    RECTL rect;
    WinQueryWindowRect(client, &rect);
    if (rect.xRight - rect.xLeft != s.clientWidth || rect.yTop - rect.yBottom != s.clientHeight) {
      return 0;
    }
  }
  RECTL update;
  const HPS hps = WinBeginPaint(client, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return 0;
  paintGlyphTable(hps, &update);
  WinEndPaint(hps);
  return 0;
}

MRESULT sizeMainClient(HWND client, MPARAM mp1, MPARAM mp2) {
  EditorState& s = editorState();
  if (s.fitPending) return WinDefWindowProc(client, WM_SIZE, mp1, mp2);
  const USHORT oldWidth = SHORT1FROMMP(mp1);
  const USHORT oldHeight = SHORT2FROMMP(mp1);
  const USHORT newWidth = SHORT1FROMMP(mp2);
  const USHORT newHeight = SHORT2FROMMP(mp2);
  if (newWidth < kMinimisedBelow && newHeight < kMinimisedBelow) {
    if (s.nineFrame != NULLHANDLE) WinShowWindow(s.nineFrame, FALSE);
    return WinDefWindowProc(client, WM_SIZE, mp1, mp2);
  }
  // The client keeps its fixed size: maximising or any other change is set
  // back at once (a change to the fixed size itself needs nothing).
  if (newWidth != s.clientWidth || newHeight != s.clientHeight) {
    WinSetWindowPos(s.mainFrame, NULLHANDLE, 0, 0, s.clientWidth + s.frameExtraWidth,
                    s.clientHeight + s.frameExtraHeight, SWP_SIZE);
  }
  if (oldWidth < kMinimisedBelow && oldHeight < kMinimisedBelow && s.nineFrame != NULLHANDLE) {
    WinShowWindow(s.nineFrame, TRUE);
  }
  return 0;
}
