/*
 * Keeps the selection of the main table as three indices in the shared editor state and turns it
 * into glyphs the commands may touch. All three are -1 when nothing is selected. Changes to the
 * selection repaint the whole client, whereas the glyph queries only read, cutting the run to what
 * lies inside the file data.
 */
#include "views/main_selection.h"

#include "state/editor_state.h"
#include "core/table/glyph_grid.h"
#include "platform/pm.h"

namespace {

void showSelection() {
  const HWND client = editorState().mainClient;
  if (client != NULLHANDLE) WinInvalidateRegion(client, NULLHANDLE, FALSE);
}

// The ends are sorted but the anchor is kept: from anchor 10 to 4 gives 4 to 10, and a later step
// to 12 gives 10 to 12.
void setSelection(int anchor, int to) {
  EditorState& s = editorState();
  s.selectionAnchor = static_cast<std::int16_t>(anchor);
  s.selectionFirst = static_cast<std::int16_t>(anchor < to ? anchor : to);
  s.selectionLast = static_cast<std::int16_t>(anchor < to ? to : anchor);
  showSelection();
}

}  // namespace

bool hasSelection() { return editorState().selectionFirst >= 0; }

bool isSelected(int index) {
  const EditorState& s = editorState();
  return s.selectionFirst >= 0 && index >= s.selectionFirst && index <= s.selectionLast;
}

void extendSelectionTo(int index) {
  EditorState& s = editorState();
  if (index < 0 || index > 255) return;
  // Read before the cursor moves below, or a new selection would start at its own target.
  const int anchor = hasSelection() ? s.selectionAnchor : s.cursorCell;
  s.cursorCell = static_cast<std::int16_t>(index);
  setSelection(anchor, index);
}

void selectAllGlyphs() {
  EditorState& s = editorState();
  s.selectionAnchor = 0;
  s.selectionFirst = 0;
  s.selectionLast = 255;
  showSelection();
}

void clearSelection() {
  EditorState& s = editorState();
  if (!hasSelection()) return;
  s.selectionAnchor = -1;
  s.selectionFirst = -1;
  s.selectionLast = -1;
  showSelection();
}

std::uint32_t glyphOffset(int index) {
  const EditorState& s = editorState();
  return s.fontOffset + static_cast<std::uint32_t>(index) *
                            static_cast<std::uint32_t>(currentGlyphShape().glyphBytes());
}

GlyphRun glyphsFrom(int first, int wanted) {
  const EditorState& s = editorState();
  GlyphRun run{first, 0};
  if (s.fileData == nullptr || first < 0) return run;
  const auto bytes = static_cast<std::uint32_t>(currentGlyphShape().glyphBytes());
  // Stops at the table's end or the first glyph not wholly in the data: 10 wanted from 250 give at
  // most 6.
  while (run.count < wanted && first + run.count <= 255 &&
         glyphFitsInData(first + run.count, s.fontOffset, bytes, s.fileSize)) {
    ++run.count;
  }
  return run;
}

GlyphRun targetGlyphs() {
  const EditorState& s = editorState();
  if (hasSelection()) return glyphsFrom(s.selectionFirst, s.selectionLast - s.selectionFirst + 1);
  return glyphsFrom(s.cursorCell, 1);
}
