#include "dialogs/glyph_editor.h"

#include <cstring>

#include "state/dialog_proc.h"
#include "state/editor_state.h"
#include "state/user_messages.h"
#include "core/editor/pixel_grid.h"
#include "core/font/glyph_rows.h"
#include "state/file_changes.h"
#include "resources/ids.h"
#include "state/nine_index.h"

namespace {

// Finds the offset in fileData of the glyph that an editor works on; false
// when there is none.
using GlyphLocator = bool (*)(std::uint32_t& start);
// The shape of the glyph it works on.
using ShapeOf = GlyphShape (*)();

GlyphShape fontShape() { return viewShape(editorState()); }

bool locateFontGlyph(std::uint32_t& start) {
  const EditorState& s = editorState();
  return fontGlyphStart(s.fontOffset, viewGlyphBytes(s), s.markedCell, s.fileSize, start);
}

// The 9xN records hold 8-wide rows whatever the main view's width.
GlyphShape nineShape() { return GlyphShape{8, editorState().glyphHeight, 256}; }

bool locateNineGlyph(std::uint32_t& start) {
  const EditorState& s = editorState();
  const int code = s.nineMarkedCell;
  if (code < 0 || code > 255) return false;
  NineIndex index;
  buildNineIndex(index);
  if (index.glyph[code] == nullptr) return false;
  start = static_cast<std::uint32_t>(index.glyph[code] - s.fileData);
  return true;
}

void loadGlyph(GlyphLocator locate, const GlyphShape& shape) {
  EditorState& s = editorState();
  // All of the grid, so that no row of an earlier, taller glyph survives.
  std::memset(s.editPixels, 0, sizeof s.editPixels);
  std::uint32_t start = 0;
  if (locate(start)) unpackGlyphRows(s.fileData, s.fileSize, start, shape, s.editPixels);
}

void saveGlyph(GlyphLocator locate, const GlyphShape& shape) {
  EditorState& s = editorState();
  std::uint32_t start = 0;
  // A code without a record takes nothing, but the save was still given: an
  // empty change, which sets fileModified as every change does.
  if (!locate(start)) {
    changeFileSpan(0, 0, [](std::uint8_t*) {});
    return;
  }
  // The whole rows that lie inside the data: a glyph may run past its end.
  // The change sets fileModified, also when no pixel changed.
  const std::uint32_t bytes = glyphBytesInside(s.fileSize, start, shape);
  changeFileSpan(start, bytes, [&](std::uint8_t* glyph) {
    packGlyphRows(glyph, bytes, 0, shape, s.editPixels);
  });
}

void moveBy(HWND window, LONG dx, LONG dy) {
  SWP swp{};
  if (window == NULLHANDLE || !WinQueryWindowPos(window, &swp)) return;
  WinSetWindowPos(window, NULLHANDLE, swp.x + dx, swp.y + dy, 0, 0, SWP_MOVE);
}

// Control 202 comes from the template 8 cells wide and 16 high. The grid
// keeps that cell size where the glyph's shape fits the screen with it,
// smaller cells where it does not; it keeps its left edge and the top edge
// stays in place. A grid larger than the template's grows the dialog:
// wider pushes the buttons right, taller raises the dialog's top.
void fitPixelGrid(HWND dialog, const GlyphShape& shape) {
  HWND grid = WinWindowFromID(dialog, IDC_PIXEL_GRID);
  SWP swp{};
  SWP box{};
  if (grid == NULLHANDLE || !WinQueryWindowPos(grid, &swp) || !WinQueryWindowPos(dialog, &box)) {
    return;
  }
  SWP screen{};
  const bool known = WinGetMaxPosition(editorState().mainFrame, &screen) && screen.cx > 0;
  // The room the dialog leaves around the grid stays around it.
  const LONG roomWidth = known ? screen.cx - (box.cx - swp.cx) : swp.cx * 8;
  const LONG roomHeight = known ? screen.cy - (box.cy - swp.cy) : swp.cy * 8;
  const LONG s = fittingPixelSize(swp.cy / 16, shape.width, shape.height, roomWidth, roomHeight);
  const LONG width = shape.width * s + 1;
  const LONG height = shape.height * s + 1;
  const LONG extraWidth = width > swp.cx + 1 ? width - (swp.cx + 1) : 0;
  const LONG extraHeight = height > swp.cy + 1 ? height - (swp.cy + 1) : 0;
  if (extraWidth > 0 || extraHeight > 0) {
    LONG x = box.x;
    LONG y = box.y;
    // Grown to the right and upward, then moved back onto the screen.
    if (known && x + box.cx + extraWidth > screen.x + screen.cx) x = screen.x + screen.cx - box.cx - extraWidth;
    if (known && y + box.cy + extraHeight > screen.y + screen.cy) y = screen.y + screen.cy - box.cy - extraHeight;
    if (known && x < screen.x) x = screen.x;
    if (known && y < screen.y) y = screen.y;
    WinSetWindowPos(dialog, NULLHANDLE, x, y, box.cx + extraWidth, box.cy + extraHeight,
                    SWP_MOVE | SWP_SIZE);
    moveBy(WinWindowFromID(dialog, DID_OK), extraWidth, 0);
    moveBy(WinWindowFromID(dialog, DID_CANCEL), extraWidth, 0);
  }
  const LONG top = swp.y + swp.cy + 1 + extraHeight;
  WinSetWindowPos(grid, HWND_TOP, swp.x, top - height, width, height,
                  SWP_MOVE | SWP_SIZE | SWP_SHOW);
}

MRESULT editorDialog(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2, GlyphLocator locate,
                     ShapeOf shapeOf) {
  switch (msg) {
    case WM_INITDLG:
      loadGlyph(locate, shapeOf());
      // The keys go to the grid first (arrows, Space); Enter and Escape
      // reach the dialog through it.
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, IDC_PIXEL_GRID));
      WinPostMsg(dialog, UM_FIT_EDITOR, MPVOID(), MPVOID());
      return MRFROMLONG(0);
    case UM_FIT_EDITOR:
      fitPixelGrid(dialog, shapeOf());
      return MRFROMLONG(0);
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          saveGlyph(locate, shapeOf());
          WinDismissDlg(dialog, 1);
          break;
        case DID_CANCEL:
          WinDismissDlg(dialog, 1);
          break;
        default:
          break;
      }
      return MRFROMLONG(0);
    default:
      return programDefDlgProc(dialog, msg, mp1, mp2);
  }
}

}  // namespace

MRESULT glyphEditorProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return editorDialog(window, msg, mp1, mp2, locateFontGlyph, fontShape);
}

MRESULT nineGlyphEditorProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return editorDialog(window, msg, mp1, mp2, locateNineGlyph, nineShape);
}
