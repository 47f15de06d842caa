/*
 * Holds the one state object the editor shares by reference, its start values and the rule tying
 * glyph height to size choice.
 */
#include "app/editor_state.h"

#include <cstring>

namespace {
EditorState theState;
}

EditorState& editorState() { return theState; }

HistoryEntry defaultHistoryEntry() {
  HistoryEntry entry{};
  entry.sizeChoice = 152;
  entry.fontOffset = 0;
  entry.nineChoice = 160;
  entry.nineOffset = 0;
  entry.vioCodePage = 0;
  entry.fileName[0] = '\0';
  return entry;
}

void initEditorState() {
  EditorState& s = theState;
  // Clears pointers without freeing them, so this belongs before any file is loaded.
  std::memset(&s, 0, sizeof s);
  std::strcpy(s.fileMask, "*.*");
  std::strcpy(s.fontMask, "*.*");
  s.glyphWidth = 8;
  s.glyphHeight = 8;
  s.sizeChoice = 152;
  s.nineChoice = 160;
  // Cell 0 is a real position, so -1 stands for none.
  s.markedCell = -1;
  s.nineMarkedCell = -1;
  s.dragCell = -1;
  s.cursorCell = 0;
  s.nineCursorCell = 0;
  s.lastPointerX = -1;
  s.lastPointerY = -1;
  s.clientWidth = 442;
  s.clientHeight = 442;
  s.fitPending = 1;
  for (HistoryEntry& entry : s.history) entry = defaultHistoryEntry();
}

void normaliseGlyphSize(EditorState& state) {
  if (state.sizeChoice == 153) {
    state.glyphHeight = 14;
  } else if (state.sizeChoice == 154) {
    state.glyphHeight = 16;
  } else {
    // Any other choice falls back to 152 with height 8.
    state.sizeChoice = 152;
    state.glyphHeight = 8;
  }
}
