#include "state/editor_state.h"

#include <cstring>

#include "core/font/font_size.h"
#include "core/interchange/code_pages.h"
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
  theState = EditorState{};
  theState.preview.codePage = codePageIndex(CodePage::Cp866);
  for (HistoryEntry& entry : theState.profile.history) entry = defaultHistoryEntry();
}

GlyphShape viewFontShape(const EditorState& state) {
  return GlyphShape{state.view.glyphWidth, state.view.glyphHeight, state.view.glyphCount};
}

std::uint32_t viewGlyphBytes(const EditorState& state) {
  return static_cast<std::uint32_t>(viewFontShape(state).glyphBytes());
}

void normaliseGlyphSize(EditorState& state) {
  state.view.glyphWidth = glyphWidthOfSize(state.view.sizeChoice);
  state.view.glyphHeight = glyphHeightOfSize(state.view.sizeChoice);
  state.view.sizeChoice = sizeChoiceOfShape(state.view.glyphWidth, state.view.glyphHeight);
}

GlyphShape viewPageShape() {
  const EditorState& s = theState;
  return GlyphShape{s.view.glyphWidth, s.view.glyphHeight, 256};
}
