/*
 * Keeps a run of glyph indices in the shared editor state and turns it into the glyphs a command
 * may touch. The anchor stays fixed while the run grows to either side of it, and -1 in the fields
 * means no selection. Changes invalidate the whole main client, and targets are cut off where the
 * data ends.
 */
#include "views/main_selection.h"

#include "state/editor_state.h"
#include "core/table/glyph_grid.h"
#include "platform/pm.h"

namespace {

void showSelection() {
  const HWND client = editorState().windows.mainClient;
  if (client != NULLHANDLE) WinInvalidateRegion(client, NULLHANDLE, FALSE);
}

// Orders the ends but keeps the anchor: anchor 40 and to 35 give first 35, last 40.
void setSelection(int anchor, int to) {
  EditorState& s = editorState();
  s.selection.anchor = static_cast<std::int16_t>(anchor);
  s.selection.first = static_cast<std::int16_t>(anchor < to ? anchor : to);
  s.selection.last = static_cast<std::int16_t>(anchor < to ? to : anchor);
  showSelection();
}

}  // namespace

bool hasSelection() { return editorState().selection.first >= 0; }

bool isSelected(int index) {
  const EditorState& s = editorState();
  return s.selection.first >= 0 && index >= s.selection.first && index <= s.selection.last;
}

void extendSelectionTo(int index) {
  EditorState& s = editorState();
  if (index < 0 || index > 255) return;
  // The anchor must be read before the cursor moves. From cursor 10, extending to 14 selects 10 to
  // 14; extending then to 7 selects 7 to 10.
  const int anchor = hasSelection() ? s.selection.anchor : s.view.cursorCell;
  s.view.cursorCell = static_cast<std::int16_t>(index);
  setSelection(anchor, index);
}

void selectAllGlyphs() {
  EditorState& s = editorState();
  s.selection.anchor = 0;
  s.selection.first = 0;
  s.selection.last = 255;
  showSelection();
}

void clearSelection() {
  EditorState& s = editorState();
  // Leaving early spares a repaint of the whole table on each plain cursor move.
  if (!hasSelection()) return;
  s.selection.anchor = -1;
  s.selection.first = -1;
  s.selection.last = -1;
  showSelection();
}

std::uint32_t glyphOffset(int index) {
  const EditorState& s = editorState();
  return s.view.fontOffset + static_cast<std::uint32_t>(index) *
                            static_cast<std::uint32_t>(viewPageShape().glyphBytes());
}

GlyphRun glyphsFrom(int first, int wanted) {
  const EditorState& s = editorState();
  GlyphRun run{first, 0};
  if (s.file.bytes.data() == nullptr || first < 0) return run;
  const auto bytes = static_cast<std::uint32_t>(viewPageShape().glyphBytes());
  // Stops at the first glyph that does not fit. With 16-byte glyphs at offset 0 in 40 bytes, a run
  // from 1 has count 1, since glyph 2 would end at 48.
  while (run.count < wanted && first + run.count <= 255 &&
         glyphFitsInData(first + run.count, s.view.fontOffset, bytes, s.file.bytes.size())) {
    ++run.count;
  }
  return run;
}

GlyphRun targetGlyphs() {
  const EditorState& s = editorState();
  if (hasSelection())
    return glyphsFrom(s.selection.first, s.selection.last - s.selection.first + 1);
  return glyphsFrom(s.view.cursorCell, 1);
}
