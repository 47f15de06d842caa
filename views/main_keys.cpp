// The main window from the keyboard: the cursor cell of the table (Ctrl+
// arrows), Enter on it, the key list, and the enabling of the Edit, Glyph
// and View menus.
#include "state/editor_state.h"
#include "state/text_screen_state.h"
#include "dialogs/keys_help.h"
#include "resources/ids.h"
#include "views/cell_cursor.h"
#include "views/glyph_table.h"
#include "views/main_selection.h"
#include "views/main_window.h"
#include "views/main_window_parts.h"

namespace {

// The selection is cleared before the move is tried, so an arrow key that leaves the cursor where
// it is still ends the selection. Only a real change of cell goes on to repaint the cell left and
// the cell entered.
void moveCursor(unsigned command) {
  EditorState& s = editorState();
  clearSelection();
  const int old = s.view.cursorCell;
  s.view.cursorCell = static_cast<std::int16_t>(moveCellCursor(old, command));
  if (s.view.cursorCell == old) return;
  const Cell from = cursorCellOf(old);
  const Cell to = cursorCellOf(s.view.cursorCell);
  repaintCell(from.column, from.row);
  repaintCell(to.column, to.row);
}

// Only the bits in mask change; the item's other attributes stay. TRUE makes the menu search its
// submenus for the id too. With MIA_DISABLED, on means greyed, so callers pass the negated
// condition.
void setItemAttr(HWND menu, unsigned id, USHORT mask, bool on) {
  WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(static_cast<USHORT>(id), TRUE),
             MPFROM2SHORT(mask, on ? mask : 0));
}

// Centred on the main frame, but never past the screen's left or bottom
// edge (the list is wider than the main frame).
void placeKeyList(HWND dialog) {
  centreOnMain(dialog);
  SWP box{};
  WinQueryWindowPos(dialog, &box);
  // The origin is the screen's lower left corner, so a negative y lies below the bottom edge. A
  // dialog at (-40, 120) moves to (0, 120). With SWP_MOVE alone, the zero size and HWND_TOP are
  // ignored.
  if (box.x < 0 || box.y < 0) {
    WinSetWindowPos(dialog, HWND_TOP, box.x < 0 ? 0 : box.x, box.y < 0 ? 0 : box.y, 0, 0, SWP_MOVE);
  }
}

}  // namespace

bool mainKeyCommand(HWND client, unsigned command) {
  EditorState& s = editorState();
  const Cell cursor = cursorCellOf(s.view.cursorCell);
  switch (command) {
    case CMD_CURSOR_LEFT:
    case CMD_CURSOR_RIGHT:
    case CMD_CURSOR_UP:
    case CMD_CURSOR_DOWN:
      moveCursor(command);
      return true;
    case CMD_CURSOR_EDIT:
      editMainCell(client, cursor);
      return true;
    case IDM_HELP_KEYS:
      runDialog(IDD_KEYS_HELP, keysHelpProc, placeKeyList);
      return true;
    default:
      return false;
  }
}

bool initKeyMenus(HWND menu, unsigned submenu) {
  const EditorState& s = editorState();
  if (submenu == IDM_EDIT) {
    // Paste looks at the cursor's own cell, even while a selection exists; Copy and Clear go by
    // the selection when there is one.
    const bool glyph = mainCellGlyph(cursorCellOf(s.view.cursorCell)) != nullptr;
    const bool targets = targetGlyphs().count > 0;
    setItemAttr(menu, IDM_EDIT_COPY, MIA_DISABLED, !targets);
    setItemAttr(menu, IDM_EDIT_PASTE, MIA_DISABLED, !glyph || s.clipboard.count <= 0);
    setItemAttr(menu, IDM_EDIT_CLEAR, MIA_DISABLED, !targets);
    setItemAttr(menu, IDM_SELECT_ALL, MIA_DISABLED, s.file.bytes.data() == nullptr);
    return true;
  }
  if (submenu == IDM_GLYPH_MENU) {
    const bool targets = targetGlyphs().count > 0;
    // The loop relies on the ids from IDM_FLIP_LEFT_RIGHT to IDM_SHIFT_DOWN being consecutive; an
    // id numbered between them is enabled and greyed along with them.
    for (unsigned id = IDM_FLIP_LEFT_RIGHT; id <= IDM_SHIFT_DOWN; ++id) {
      setItemAttr(menu, id, MIA_DISABLED, !targets);
    }
    return true;
  }
  if (submenu == IDM_VIEW_MENU) {
    // At most one size is checked; a width other than 8, or a height such as 12, leaves all three
    // unchecked.
    const bool eight = s.view.glyphWidth == 8;
    setItemAttr(menu, CMD_SIZE_8X8, MIA_CHECKED, eight && s.view.glyphHeight == 8);
    setItemAttr(menu, CMD_SIZE_8X14, MIA_CHECKED, eight && s.view.glyphHeight == 14);
    setItemAttr(menu, CMD_SIZE_8X16, MIA_CHECKED, eight && s.view.glyphHeight == 16);
    setItemAttr(menu, CMD_TEXT_PREVIEW, MIA_CHECKED, s.preview.frame != NULLHANDLE);
    setItemAttr(menu, CMD_TEXT_SCREEN, MIA_CHECKED, textScreenState().frame != NULLHANDLE);
    return true;
  }
  return false;
}
