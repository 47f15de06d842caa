/*
 * Parses the header of the working bytes again and refits the glyph start, count, size and offset
 * in EditorState, which must already hold the new content.
 */
#include "document/document_content.h"

#include "core/document/font_document.h"
#include "core/font/font_size.h"
#include "state/editor_state.h"

void followDocumentContent() {
  EditorState& s = editorState();
  const PsfHeader layout = documentLayout(s.file.bytes.data(), s.file.bytes.size());
  s.file.psfKind = layout.kind;
  if (layout.kind == PsfKind::None) {
    s.file.psfGlyphStart = 0;
    s.view.glyphCount = 256;
    // Raw content keeps the user's offset unless the new bytes end at or before it.
    if (s.view.fontOffset >= s.file.bytes.size()) s.view.fontOffset = 0;
    normaliseGlyphSize(s);
    return;
  }
  s.file.psfGlyphStart = layout.headerSize;
  s.view.glyphCount = layout.shape.count;
  s.view.sizeChoice = sizeChoiceOfShape(layout.shape.width, layout.shape.height);
  s.view.fontOffset = layout.headerSize;
  normaliseGlyphSize(s);
}
