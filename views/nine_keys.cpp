// The 9xN window from the keyboard: its cursor cell (Ctrl+arrows), Enter on
// it, and copy, paste and clear of its glyph through the clipboard that the
// main window shares.
#include "state/editor_state.h"
#include "resources/ids.h"
#include "views/cell_cursor.h"
#include "views/nine_window_parts.h"

bool nineKeyCommand(HWND client, unsigned command) {
  EditorState& s = editorState();
  const Cell cursor = cursorCellOf(s.nineCursorCell);
  switch (command) {
    case CMD_CURSOR_LEFT:
    case CMD_CURSOR_RIGHT:
    case CMD_CURSOR_UP:
    case CMD_CURSOR_DOWN: {
      const int old = s.nineCursorCell;
      s.nineCursorCell = static_cast<std::int16_t>(moveCellCursor(old, command));
      if (s.nineCursorCell != old) {
        repaintNineCell(client, cursorCellOf(old));
        repaintNineCell(client, cursorCellOf(s.nineCursorCell));
      }
      return true;
    }
    case CMD_CURSOR_EDIT:
      nineEditCell(client, cursor);
      return true;
    case IDM_EDIT_COPY:
      copyGlyphToClipboard(nineCellGlyph(cursor), s.glyphHeight);
      return true;
    case IDM_EDIT_PASTE: {
      std::uint8_t glyph[16];
      if (nineCellGlyph(cursor) != nullptr && glyphFromClipboard(glyph, s.glyphHeight)) {
        nineStoreGlyph(client, cursor, glyph);
      }
      return true;
    }
    case IDM_EDIT_CLEAR:
      nineClearCell(client, cursor);
      return true;
    default:
      return false;
  }
}
