// The main window's commands on glyphs as a whole: the "Знак" operations,
// and copy, paste and clear, on the selection or the cursor's glyph. Each
// command is one step of the edit history.
#include <cstdio>
#include <cstring>

#include "core/glyph_ops/glyph_ops.h"
#include "resources/ids.h"
#include "state/editor_state.h"
#include "document/file_changes.h"
#include "controls/glyph_op_commands.h"
#include "state/messages.h"
#include "views/cell_cursor.h"
#include "views/main_selection.h"
#include "views/main_window_parts.h"

namespace {

void showChangedBytes() {
  const EditorState& s = editorState();
  WinInvalidateRegion(s.windows.mainClient, NULLHANDLE, FALSE);
  if (s.windows.nineClient != NULLHANDLE)
    WinInvalidateRegion(s.windows.nineClient, NULLHANDLE, FALSE);
}

std::uint32_t runBytes(const GlyphRun& run) {
  return static_cast<std::uint32_t>(run.count) *
         static_cast<std::uint32_t>(viewPageShape().glyphBytes());
}

void applyOp(GlyphOp op) {
  const GlyphRun run = targetGlyphs();
  if (run.count == 0) return;
  const GlyphShape shape = viewPageShape();
  changeFileSpan(glyphOffset(run.first), runBytes(run), [&](std::uint8_t* glyphs) {
    applyGlyphOpToGlyphs(op, shape, glyphs, run.count);
  });
  showChangedBytes();
}

void copyGlyphs() {
  const GlyphRun run = targetGlyphs();
  if (run.count == 0) return;
  const GlyphShape shape = viewPageShape();
  copyGlyphsToClipboard(editorState().file.bytes.data() + glyphOffset(run.first), run.count,
                        shape.glyphBytes(), shape.width);
}

// The copied glyphs from the cursor on, as many as lie inside the data and
// the table, each in the view's cell (copied from another shape: its
// top-left pixels); a paste cut short says how many went in and how many
// did not.
void pasteGlyphs() {
  const EditorState& s = editorState();
  const GlyphShape shape = viewPageShape();
  const int bytes = shape.glyphBytes();
  const GlyphRun run = glyphsFrom(s.view.cursorCell, s.clipboard.count);
  if (run.count == 0) return;
  changeFileSpan(glyphOffset(run.first), runBytes(run), [&](std::uint8_t* glyphs) {
    for (int i = 0; i < run.count; ++i) clipboardGlyph(i, glyphs + i * bytes, shape);
  });
  showChangedBytes();
  if (run.count < s.clipboard.count) {
    char text[32];
    std::snprintf(text, sizeof text, "%d / %d", run.count, s.clipboard.count - run.count);
    showInfoFor(IDS_PASTE_LEFT_OUT, text);
  }
}

void clearGlyphs() {
  const GlyphRun run = targetGlyphs();
  if (run.count == 0) return;
  fillFileBytes(glyphOffset(run.first), 0, runBytes(run));
  showChangedBytes();
}

}  // namespace

bool mainGlyphCommand(unsigned command) {
  EditorState& s = editorState();
  GlyphOp op;
  if (glyphOpOfCommand(command, &op)) {
    applyOp(op);
    return true;
  }
  switch (command) {
    case IDM_EDIT_COPY: copyGlyphs(); return true;
    case IDM_EDIT_PASTE: pasteGlyphs(); return true;
    case IDM_EDIT_CLEAR: clearGlyphs(); return true;
    case IDM_SELECT_ALL: selectAllGlyphs(); return true;
    case CMD_CLEAR_SELECTION: clearSelection(); return true;
    case CMD_SELECT_LEFT:
    case CMD_SELECT_RIGHT:
    case CMD_SELECT_UP:
    case CMD_SELECT_DOWN:
      extendSelectionTo(
          moveCellCursor(s.view.cursorCell, command - CMD_SELECT_LEFT + CMD_CURSOR_LEFT));
      return true;
    default:
      return false;
  }
}
