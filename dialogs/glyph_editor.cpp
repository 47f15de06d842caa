#include "dialogs/glyph_editor.h"

#include <cstring>

#include "state/dialog_proc.h"
#include "state/editor_state.h"
#include "state/user_messages.h"
#include "core/font/glyph_rows.h"
#include "state/file_changes.h"
#include "resources/ids.h"
#include "state/nine_index.h"

namespace {

// Finds the offset in fileData of the glyph that an editor works on; false
// when there is none.
using GlyphLocator = bool (*)(std::uint32_t& start);

bool locateFontGlyph(std::uint32_t& start) {
  const EditorState& s = editorState();
  return fontGlyphStart(s.fontOffset, static_cast<std::uint32_t>(s.glyphHeight), s.markedCell,
                        s.fileSize, start);
}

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

void loadGlyph(GlyphLocator locate) {
  EditorState& s = editorState();
  // All of the grid, so that no row of an earlier, taller glyph survives.
  std::memset(s.editPixels, 0, sizeof s.editPixels);
  std::uint32_t start = 0;
  if (locate(start)) unpackGlyphRows(s.fileData, s.fileSize, start, s.glyphHeight, s.editPixels);
}

void saveGlyph(GlyphLocator locate) {
  EditorState& s = editorState();
  std::uint32_t start = 0;
  // A code without a record takes nothing, but the save was still given: an
  // empty change, which sets fileModified as every change does.
  if (!locate(start)) {
    changeFileSpan(0, 0, [](std::uint8_t*) {});
    return;
  }
  // The rows that lie inside the data: a glyph may run past its end. The
  // change sets fileModified, also when no pixel changed.
  const auto height = static_cast<std::uint32_t>(s.glyphHeight);
  const std::uint32_t rows = s.fileSize - start < height ? s.fileSize - start : height;
  changeFileSpan(start, rows, [&](std::uint8_t* glyph) {
    packGlyphRows(glyph, rows, 0, s.glyphHeight, s.editPixels);
  });
}

// Control 202 comes from the template 16 cells high; keep its cell size and
// left edge, show only glyphHeight rows and let the top edge stay in place.
void fitPixelGrid(HWND dialog) {
  HWND grid = WinWindowFromID(dialog, IDC_PIXEL_GRID);
  SWP swp{};
  if (grid == NULLHANDLE || !WinQueryWindowPos(grid, &swp)) return;
  const LONG s = swp.cy / 16;
  const LONG rows = editorState().glyphHeight;
  WinSetWindowPos(grid, HWND_TOP, swp.x, swp.y + swp.cy - s * rows, 8 * s + 1, s * rows + 1,
                  SWP_MOVE | SWP_SIZE | SWP_SHOW);
}

MRESULT editorDialog(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2, GlyphLocator locate) {
  switch (msg) {
    case WM_INITDLG:
      loadGlyph(locate);
      // The keys go to the grid first (arrows, Space); Enter and Escape
      // reach the dialog through it.
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, IDC_PIXEL_GRID));
      WinPostMsg(dialog, UM_FIT_EDITOR, MPVOID(), MPVOID());
      return MRFROMLONG(0);
    case UM_FIT_EDITOR:
      fitPixelGrid(dialog);
      return MRFROMLONG(0);
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          saveGlyph(locate);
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
  return editorDialog(window, msg, mp1, mp2, locateFontGlyph);
}

MRESULT nineGlyphEditorProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return editorDialog(window, msg, mp1, mp2, locateNineGlyph);
}
