// The 9xN window from the keyboard: its cursor cell (Ctrl+arrows), Enter on
// it, copy, paste and clear of its glyph through the clipboard that the
// main window shares, and the "Знак" operations on it.
#include "core/glyph_ops/glyph_ops.h"
#include "state/editor_state.h"
#include "state/file_changes.h"
#include "state/glyph_op_commands.h"
#include "resources/ids.h"
#include "views/cell_cursor.h"
#include "views/nine_window_parts.h"

namespace {

// A record's glyph: one byte a row, the ninth column not stored.
void applyToCursorGlyph(HWND client, Cell cursor, GlyphOp op) {
  EditorState& s = editorState();
  const std::uint8_t* glyph = nineCellGlyph(cursor);
  if (glyph == nullptr) return;
  const GlyphShape shape{8, s.glyphHeight, 1};
  changeFileSpan(static_cast<std::uint32_t>(glyph - s.fileData),
                 static_cast<std::uint32_t>(shape.glyphBytes()),
                 [&](std::uint8_t* bytes) { applyGlyphOp(op, shape, bytes); });
  repaintNineCell(client, cursor);
  WinInvalidateRegion(s.mainClient, NULLHANDLE, FALSE);
}

}  // namespace

bool nineKeyCommand(HWND client, unsigned command) {
  EditorState& s = editorState();
  const Cell cursor = cursorCellOf(s.nineCursorCell);
  GlyphOp op;
  if (glyphOpOfCommand(command, &op)) {
    applyToCursorGlyph(client, cursor, op);
    return true;
  }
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
      std::uint8_t glyph[kMaxGlyphBytes];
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
