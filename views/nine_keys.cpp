// The 9xN window from the keyboard: its cursor cell (Ctrl+arrows), Enter on
// it, copy and clear of its glyph, paste of the glyphs on the clipboard
// that the main window shares, and the "Знак" operations on it.
#include <cstdio>
#include <vector>

#include "core/glyph_ops/glyph_ops.h"
#include "core/nine/nine_paste.h"
#include "core/nine/nine_rules.h"
#include "state/editor_state.h"
#include "document/file_changes.h"
#include "controls/glyph_op_commands.h"
#include "state/messages.h"
#include "state/nine_index.h"
#include "resources/ids.h"
#include "views/cell_cursor.h"
#include "views/nine_window_parts.h"

namespace {

// A record's glyph: one byte a row, the ninth column not stored.
void applyToCursorGlyph(HWND client, Cell cursor, GlyphOp op) {
  EditorState& s = editorState();
  const std::uint8_t* glyph = nineCellGlyph(cursor);
  if (glyph == nullptr) return;
  const GlyphShape shape{8, s.view.glyphHeight, 1};
  changeFileSpan(static_cast<std::uint32_t>(glyph - s.file.bytes.data()),
                 static_cast<std::uint32_t>(shape.glyphBytes()),
                 [&](std::uint8_t* bytes) { applyGlyphOp(op, shape, bytes); });
  repaintNineCell(client, cursor);
  WinInvalidateRegion(s.windows.mainClient, NULLHANDLE, FALSE);
}

// The copied glyphs into the records of the codes from the cursor on, as
// the main table pastes them, as one step; glyphs whose code has no record
// are left out, and the window says how many.
void pasteIntoRecords(HWND client, Cell cursor) {
  const EditorState& s = editorState();
  NineIndex index;
  buildNineIndex(index);
  const std::vector<int> targets =
      ninePasteTargets(index, isTableCell(cursor) ? cellCode(cursor) : -1, s.clipboard.count);
  const std::uint8_t* first = nullptr;
  const std::uint8_t* last = nullptr;
  int placed = 0;
  for (int code : targets) {
    if (code < 0) continue;
    if (first == nullptr) first = index.glyph[code];
    last = index.glyph[code];
    ++placed;
  }
  if (placed == 0) return;
  const int height = s.view.glyphHeight > static_cast<int>(kMaxNineGlyphHeight)
                         ? static_cast<int>(kMaxNineGlyphHeight)
                         : s.view.glyphHeight;
  // The records lie in code order, so the span from the first target's
  // glyph to the last one's end holds every target (and the codes between,
  // which stay as they are).
  const auto start = static_cast<std::uint32_t>(first - s.file.bytes.data());
  const auto length = static_cast<std::uint32_t>(last - first) + static_cast<std::uint32_t>(height);
  changeFileSpan(start, length, [&](std::uint8_t* span) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
      if (targets[i] < 0) continue;
      clipboardGlyphAsRecord(static_cast<int>(i), span + (index.glyph[targets[i]] - first), height);
    }
  });
  WinInvalidateRegion(client, NULLHANDLE, FALSE);
  const int leftOut = static_cast<int>(targets.size()) - placed;
  if (leftOut > 0) {
    char text[32];
    std::snprintf(text, sizeof text, "%d / %d", placed, leftOut);
    showInfoOver(nineFrameOf(client), IDS_NINE_PASTE_LEFT_OUT, text);
  }
}

}  // namespace

bool nineKeyCommand(HWND client, unsigned command) {
  EditorState& s = editorState();
  const Cell cursor = cursorCellOf(s.view.nineCursorCell);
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
      const int old = s.view.nineCursorCell;
      s.view.nineCursorCell = static_cast<std::int16_t>(moveCellCursor(old, command));
      if (s.view.nineCursorCell != old) {
        repaintNineCell(client, cursorCellOf(old));
        repaintNineCell(client, cursorCellOf(s.view.nineCursorCell));
      }
      return true;
    }
    case CMD_CURSOR_EDIT:
      nineEditCell(client, cursor);
      return true;
    case IDM_EDIT_COPY:
      copyGlyphToClipboard(nineCellGlyph(cursor), s.view.glyphHeight, 8);
      return true;
    case IDM_EDIT_PASTE:
      pasteIntoRecords(client, cursor);
      return true;
    case IDM_EDIT_CLEAR:
      nineClearCell(client, cursor);
      return true;
    default:
      return false;
  }
}
