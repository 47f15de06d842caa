/*
 * Supplies the characters of a viewed font from the Unicode table in the working PSF file, once
 * the view is found to match the header.
 */
#include "document/document_characters.h"

#include "core/charmap/psf_characters.h"
#include "core/document/font_document.h"
#include "state/editor_state.h"

bool viewedFontCharacters(const ViewedFont& font, GlyphCharacters* characters) {
  const EditorState& s = editorState();
  if (s.file.bytes.data() == nullptr || s.file.psfKind == PsfKind::None) return false;
  const PsfHeader header = documentLayout(s.file.bytes.data(), s.file.bytes.size());
  // The lists count from the font's first glyph, so a view that starts elsewhere would pair glyphs
  // with wrong characters.
  if (!header.hasTable || font.offset != header.headerSize ||
      font.shape.width != header.shape.width || font.shape.height != header.shape.height ||
      font.shape.count != header.shape.count)
    return false;
  PsfTableSpan span;
  Reason reason;
  return readPsfCharacters(s.file.bytes.data(), s.file.bytes.size(), header, characters, &span, &reason);
}
