#include "state/editor_state.h"

#include <cstring>

#include "core/font/font_size.h"
#include "core/interchange/code_pages.h"
#include "core/table/glyph_grid.h"
#include "resources/ids.h"

// The view dialog's radio buttons double as the size and 9xN codes that
// EditorState and the profile keep (core/font/view_codes.h): a choice is
// stored as the id of its button.
static_assert(IDC_SIZE_8X8 == kSize8x8 && IDC_SIZE_8X14 == kSize8x14 &&
              IDC_SIZE_8X16 == kSize8x16);
static_assert(IDC_NINE_ANYWHERE == kNineAnywhere && IDC_NINE_AFTER == kNineAfterFont);

namespace {
EditorState theState;
}

EditorState& editorState() { return theState; }

void initEditorState() {
  EditorState& s = theState;
  s = EditorState{};  // every number, pointer and handle 0, every text empty
  s.fileMask = "*.*";
  s.fontMask = "*.*";
  s.glyphWidth = 8;
  s.glyphHeight = 8;
  s.sizeChoice = IDC_SIZE_8X8;
  s.glyphCount = 256;
  s.nineChoice = IDC_NINE_AFTER;
  s.markedCell = -1;
  s.nineMarkedCell = -1;
  s.dragCell = -1;
  s.cursorCell = 0;
  s.nineCursorCell = 0;
  s.selectionAnchor = -1;
  s.selectionFirst = -1;
  s.selectionLast = -1;
  s.previewCodePage = codePageIndex(CodePage::Cp866);
  s.lastPointerX = -1;
  s.lastPointerY = -1;
  s.clientWidth = kMainClientSide;
  s.clientHeight = kMainClientSide;
  s.fitPending = 1;
  for (HistoryEntry& entry : s.history) entry = defaultHistoryEntry();
}

GlyphShape viewShape(const EditorState& state) {
  return GlyphShape{state.glyphWidth, state.glyphHeight, state.glyphCount};
}

std::uint32_t viewGlyphBytes(const EditorState& state) {
  return static_cast<std::uint32_t>(viewShape(state).glyphBytes());
}

void normaliseGlyphSize(EditorState& state) {
  state.glyphWidth = glyphWidthOfSize(state.sizeChoice);
  state.glyphHeight = glyphHeightOfSize(state.sizeChoice);
  state.sizeChoice = sizeChoiceOfShape(state.glyphWidth, state.glyphHeight);
}

GlyphShape currentGlyphShape() {
  const EditorState& s = theState;
  return GlyphShape{s.glyphWidth, s.glyphHeight, 256};
}
