#include "views/glyph_table.h"

#include <cstdio>
#include <string>

#include "state/editor_state.h"
#include "state/text_screen_state.h"
#include "document/font_document.h"
#include "state/grid_rectl.h"
#include "core/font/font_size.h"
#include "core/text/shape_status.h"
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
  std::string shownSize;
  std::string shownCodePage;
};
TableStatus tableStatus = {0xFFFFFFFFu, "", ""};

constexpr unsigned kFirstCellBitmap = IDB_KEY;  // IDB_KEY .. IDB_KEY_CUT
constexpr unsigned kCellBitmapCount = 5;
constexpr LONG kLabelInset = 8;      // the digit's baseline start within its cell
constexpr LONG kBevel = 4;           // the key bitmaps' border, kept as the cells grow
constexpr USHORT kMinimisedBelow = 100;  // a client this small is minimised

void setMenuItemText(HWND menu, unsigned id, const char* text) {
  WinSendMsg(menu, MM_SETITEMTEXT, MPFROMSHORT(static_cast<USHORT>(id)), MPFROMP(text));
}

void updateMenuStatus() {
  EditorState& s = editorState();
  const HWND menu = WinWindowFromID(s.windows.mainFrame, FID_MENU);
  char text[32];
  if (s.view.fontOffset != tableStatus.shownOffset) {
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(s.view.fontOffset));
    setMenuItemText(menu, IDM_STATUS_OFFSET, text);
    tableStatus.shownOffset = s.view.fontOffset;
  }
  // The size as sizeChoice names it; a choice that names no size becomes
  // IDC_SIZE_8X8 (the glyph rows stay as they are).
  const std::int32_t width = glyphWidthOfSize(s.view.sizeChoice);
  const std::int32_t height = glyphHeightOfSize(s.view.sizeChoice);
  s.view.sizeChoice = sizeChoiceOfShape(width, height);
  // A font file's count and the glyphs in view, while the view has the
  // header's shape.
  const GlyphShape header = documentShape();
  const bool fontView = header.width == width && header.height == height;
  const int count = fontView ? header.count : 256;
  const std::int64_t first =
      fontView ? firstGlyphInView(s.view.fontOffset, s.file.psfGlyphStart,
                                  static_cast<std::uint32_t>(header.glyphBytes()), count)
               : -1;
  const std::string size =
      shapeStatusText(GlyphShape{static_cast<int>(width), static_cast<int>(height), count}, first);
  if (size != tableStatus.shownSize) {
    setMenuItemText(menu, IDM_STATUS_SIZE, size.c_str());
    tableStatus.shownSize = size;
  }
  // The code page of a VIOTBL font (a font file names its kind in the
  // title: the menu bar of a 17 by 26 table has no room for it).
  std::string kind;
  if (s.view.vioCodePage != 0) kind = "CP" + std::to_string(s.view.vioCodePage);
  if (kind != tableStatus.shownCodePage) {
    setMenuItemText(menu, IDM_STATUS_CODEPAGE, kind.c_str());
    tableStatus.shownCodePage = kind;
  }
}

void keepFrameOnScreen();

// The first paint measures what the frame adds around the client (the
// frame as it stands now, a window manager's decoration included) and fits
// the frame around a client of the wanted size.
void fitFrameAroundClient(HWND client) {
  EditorState& s = editorState();
  s.windows.fitPending = false;
  RECTL rect;
  WinQueryWindowRect(client, &rect);
  RECTL frame;
  WinQueryWindowRect(s.windows.mainFrame, &frame);
  s.windows.frameExtraWidth = (frame.xRight - frame.xLeft) - (rect.xRight - rect.xLeft);
  s.windows.frameExtraHeight = (frame.yTop - frame.yBottom) - (rect.yTop - rect.yBottom);
  // The first file's shape may want larger cells than the frame came with.
  s.windows.clientWidth = 17 * mainCellSize();
  s.windows.clientHeight = s.windows.clientWidth;
  WinSetWindowPos(s.windows.mainFrame, HWND_TOP, s.profile.windowX, s.profile.windowY,
                  s.windows.clientWidth + s.windows.frameExtraWidth,
                  s.windows.clientHeight + s.windows.frameExtraHeight,
                  SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
  if (s.windows.clientWidth != kMainClientSide) keepFrameOnScreen();
}

// The frame moved back onto the screen where its new size made it pass the
// right or top edge (and never past the left or bottom one).
void keepFrameOnScreen() {
  const EditorState& s = editorState();
  SWP frame{};
  if (!WinQueryWindowPos(s.windows.mainFrame, &frame)) return;
  // The maximised frame covers the screen's work area.
  SWP screen{};
  if (!WinGetMaxPosition(s.windows.mainFrame, &screen)) return;
  // A frame larger than the screen keeps its title bar and left edge on it.
  LONG x = frame.x;
  LONG y = frame.y;
  if (x + frame.cx > screen.x + screen.cx) x = screen.x + screen.cx - frame.cx;
  if (x < screen.x) x = screen.x;
  if (y < screen.y) y = screen.y;
  if (y + frame.cy > screen.y + screen.cy) y = screen.y + screen.cy - frame.cy;
  if (x != frame.x || y != frame.y)
    WinSetWindowPos(s.windows.mainFrame, NULLHANDLE, x, y, 0, 0, SWP_MOVE);
}

// A view of another shape needs cells of another size: the client and the
// frame take the table's new size, the top edge staying where it was.
bool fitClientToShape() {
  EditorState& s = editorState();
  const std::int32_t wanted = 17 * mainCellSize();
  if (wanted == s.windows.clientWidth && wanted == s.windows.clientHeight) return false;
  SWP frame{};
  WinQueryWindowPos(s.windows.mainFrame, &frame);
  const LONG top = frame.y + frame.cy;
  s.windows.clientWidth = wanted;
  s.windows.clientHeight = wanted;
  const LONG cx = s.windows.clientWidth + s.windows.frameExtraWidth;
  const LONG cy = s.windows.clientHeight + s.windows.frameExtraHeight;
  WinSetWindowPos(s.windows.mainFrame, NULLHANDLE, frame.x, top - cy, cx, cy, SWP_SIZE | SWP_MOVE);
  keepFrameOnScreen();
  WinInvalidateRegion(s.windows.mainClient, NULLHANDLE, FALSE);
  return true;
}

void drawLabel(HPS hps, Cell cell, POINTL corner) {
  // The corner cell has no label; the label row names columns, the label
  // column rows.
  if (cell.column < 0 && cell.row < 0) return;
  // Rows and columns run 0..15: one hex digit.
  const char digit[2] = {"0123456789ABCDEF"[(cell.column < 0 ? cell.row : cell.column) & 0xF], 0};
  GpiSetBackMix(hps, BM_LEAVEALONE);
  GpiSetColor(hps, CLR_DARKBLUE);
  const POINTL at = {corner.x + kLabelInset, corner.y + kLabelInset};
  GpiCharStringAt(hps, &at, 1, digit);
  GpiSetColor(hps, CLR_BLACK);
  GpiSetBackMix(hps, BM_OVERPAINT);
}

// A selected glyph: white on a dark blue key face, inside the cursor's frame.
constexpr LONG kSelectionInset = 3;

void drawSelectionFace(HPS hps, POINTL corner, LONG cellSize) {
  const RECTL face = {corner.x + kSelectionInset, corner.y + kSelectionInset,
                      corner.x + cellSize - kSelectionInset, corner.y + cellSize - kSelectionInset};
  WinFillRect(hps, &face, CLR_DARKBLUE);
}

void drawGlyph(HPS hps, const EditorState& s, Cell cell, POINTL corner, LONG cellSize) {
  const int index = glyphIndex(cell);
  const std::uint32_t glyphBytes = viewGlyphBytes(s);
  if (!glyphBeginsInData(index, s.view.fontOffset, glyphBytes, s.file.bytes.size())) return;
  // The glyph begins inside the data; only its rows that lie wholly inside
  // are drawn (a glyph cut by the end shows its first rows).
  const std::uint32_t start = s.view.fontOffset + static_cast<std::uint32_t>(index) * glyphBytes;
  drawTableGlyph(hps, corner, cellSize, s.file.bytes.data() + start,
                 static_cast<LONG>(glyphBytesInside(s.file.bytes.size(), start, viewFontShape(s))),
                 index == s.view.markedCell);
}

}  // namespace

void resetTableStatus() { tableStatus = TableStatus{0xFFFFFFFFu, "", ""}; }

LONG tableGlyphScale() {
  const EditorState& s = editorState();
  // The 8xN fonts are always drawn as they always were.
  if (s.view.glyphWidth <= 8 && s.view.glyphHeight <= 16) return 1;
  const LONG scale =
      WinQueryDeviceScale(s.windows.mainFrame != NULLHANDLE ? s.windows.mainFrame : HWND_DESKTOP);
  if (scale <= 1) return 1;
  SWP screen{};
  if (!WinGetMaxPosition(s.windows.mainFrame, &screen) || screen.cy <= 0) return 1;
  const LONG frame =
      17 * tableCellSize(s.view.glyphWidth, s.view.glyphHeight) + s.windows.frameExtraHeight;
  return frame > screen.cy ? scale : 1;
}

std::int32_t mainCellSize() {
  const EditorState& s = editorState();
  const LONG k = tableGlyphScale();
  return tableCellSize(static_cast<int>((s.view.glyphWidth + k - 1) / k),
                       static_cast<int>((s.view.glyphHeight + k - 1) / k));
}

void drawTableGlyph(HPS hps, POINTL corner, LONG cellSize, const std::uint8_t* glyph, LONG length,
                    bool pressed) {
  const EditorState& s = editorState();
  const LONG k = tableGlyphScale();
  const LONG width = (s.view.glyphWidth + k - 1) / k;
  const LONG height = (s.view.glyphHeight + k - 1) / k;
  // The image's top row, centred in the cell; a pressed key shows it one
  // pixel right and down.
  POINTL at = {corner.x + (cellSize - width) / 2, corner.y + height + (cellSize - height) / 2};
  if (pressed) {
    at.x += 1;
    at.y -= 1;
  }
  const SIZEL size = {s.view.glyphWidth, s.view.glyphHeight};
  GpiSetCurrentPosition(hps, &at);
  if (k > 1) {
    GpiImageDevicePixels(hps, IMAGE_ONE_BIT, &size, length, glyph);
  } else {
    GpiImage(hps, IMAGE_ONE_BIT, &size, length, glyph);
  }
}

HBITMAP loadCellBitmap(HPS hps, unsigned id, LONG cellSize) {
  return GpiLoadFramedBitmap(hps, NULLHANDLE, id, cellSize, cellSize, kBevel);
}

void paintGlyphTable(HPS hps, const RECTL* rect) {
  if (rect->xLeft == rect->xRight && rect->yBottom == rect->yTop) return;
  const LONG cellSize = mainCellSize();
  Cell first = cellFromPoint(rect->xLeft, rect->yBottom, cellSize);
  if (first.column == 16) return;  // the rectangle begins right of the table
  if (first.row == 16) first.row = 15;
  Cell last = cellFromPoint(rect->xRight, rect->yTop, cellSize);
  if (last.row == 16) return;  // the rectangle lies below the table
  if (last.column == 16) last.column = 15;

  HBITMAP bitmaps[kCellBitmapCount];
  for (unsigned i = 0; i < kCellBitmapCount; ++i) {
    bitmaps[i] = loadCellBitmap(hps, kFirstCellBitmap + i, cellSize);
  }
  GpiSetBackColor(hps, CLR_PALEGRAY);
  GpiSetBackMix(hps, BM_OVERPAINT);
  GpiSetColor(hps, CLR_BLACK);
  GpiSetMix(hps, FM_OVERPAINT);

  const EditorState& s = editorState();
  const std::uint32_t glyphBytes = viewGlyphBytes(s);
  for (int column = first.column; column <= last.column; ++column) {
    for (int row = last.row; row <= first.row; ++row) {
      const Cell cell = {column, row};
      const POINTL corner = {(column + 1) * cellSize, (15 - row) * cellSize};
      const unsigned bitmap = bitmapOfLook(mainCellLook(cell, s.view.markedCell, s.view.fontOffset,
                                                        glyphBytes, s.file.bytes.size()));
      const HBITMAP handle = bitmaps[bitmap - kFirstCellBitmap];
      if (handle != NULLHANDLE) WinDrawBitmap(hps, handle, nullptr, &corner, 0, 0, DBM_NORMAL);
      if (column < 0 || row < 0) {
        drawLabel(hps, cell, corner);
        continue;
      }
      const bool selected = isSelected(glyphIndex(cell));
      if (selected) {
        drawSelectionFace(hps, corner, cellSize);
        GpiSetColor(hps, CLR_WHITE);
        GpiSetBackColor(hps, CLR_DARKBLUE);
      }
      if (s.file.bytes.data() != nullptr) drawGlyph(hps, s, cell, corner, cellSize);
      if (selected) {
        GpiSetColor(hps, CLR_BLACK);
        GpiSetBackColor(hps, CLR_PALEGRAY);
      }
      if (glyphIndex(cell) == s.view.cursorCell) drawCellCursor(hps, corner, cellSize);
    }
  }

  for (HBITMAP bitmap : bitmaps) {
    if (bitmap != NULLHANDLE) GpiDeleteBitmap(bitmap);
  }
}

void repaintCell(int column, int row) {
  const HWND client = editorState().windows.mainClient;
  Cell cell = {column, row};
  const RECTL rect = toRectl(cellRect(cell, mainCellSize()));
  const HPS hps = WinGetPS(client);
  if (hps == NULLHANDLE) return;
  paintGlyphTable(hps, &rect);
  WinReleasePS(hps);
}

MRESULT paintMainClient(HWND client) {
  updateMenuStatus();
  EditorState& s = editorState();
  // The text preview shows the same font: offset, size, a new file.
  if (s.preview.area != NULLHANDLE) WinInvalidateRegion(s.preview.area, NULLHANDLE, FALSE);
  showTextScreenChanges();
  if (s.windows.fitPending) {
    fitFrameAroundClient(client);
    // A client that changed its size is drawn by the paint that follows the
    // resize (the update region stays invalid); one that already had its
    // size (the usual case: the frame was made to fit) is drawn now.
    RECTL rect;
    WinQueryWindowRect(client, &rect);
    if (rect.xRight - rect.xLeft != s.windows.clientWidth ||
        rect.yTop - rect.yBottom != s.windows.clientHeight) {
      return 0;
    }
  }
  // The paint after the resize draws the table in its new cells.
  if (fitClientToShape()) return 0;
  RECTL update;
  const HPS hps = WinBeginPaint(client, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return 0;
  paintGlyphTable(hps, &update);
  WinEndPaint(hps);
  return 0;
}

MRESULT sizeMainClient(HWND client, MPARAM mp1, MPARAM mp2) {
  EditorState& s = editorState();
  if (s.windows.fitPending) return WinDefWindowProc(client, WM_SIZE, mp1, mp2);
  const USHORT oldWidth = SHORT1FROMMP(mp1);
  const USHORT oldHeight = SHORT2FROMMP(mp1);
  const USHORT newWidth = SHORT1FROMMP(mp2);
  const USHORT newHeight = SHORT2FROMMP(mp2);
  if (newWidth < kMinimisedBelow && newHeight < kMinimisedBelow) {
    if (s.windows.nineFrame != NULLHANDLE) WinShowWindow(s.windows.nineFrame, FALSE);
    return WinDefWindowProc(client, WM_SIZE, mp1, mp2);
  }
  // The client keeps its fixed size: maximising or any other change is set
  // back at once (a change to the fixed size itself needs nothing).
  if (newWidth != s.windows.clientWidth || newHeight != s.windows.clientHeight) {
    WinSetWindowPos(s.windows.mainFrame, NULLHANDLE, 0, 0,
                    s.windows.clientWidth + s.windows.frameExtraWidth,
                    s.windows.clientHeight + s.windows.frameExtraHeight, SWP_SIZE);
  }
  if (oldWidth < kMinimisedBelow && oldHeight < kMinimisedBelow &&
      s.windows.nineFrame != NULLHANDLE) {
    WinShowWindow(s.windows.nineFrame, TRUE);
  }
  return 0;
}
