/*
 * Turns a request into a view offset and cursor cell. Without a font shape, a number sets the
 * offset and a character sets the cell directly. With one, a character is first looked up in the
 * font's character lists, and the glyph found is placed on its page. The checks that can refuse
 * run before the view is written.
 */
#include "document/go_to_glyph.h"

#include <vector>

#include "core/font_files/unifont_hex.h"
#include "core/interchange/font_formats.h"
#include "document/font_document.h"
#include "document/font_file_document.h"
#include "core/font/font_size.h"
#include "state/editor_state.h"

namespace {

// The characters of the working font's glyphs, by glyph; empty when it has
// none.
std::vector<std::vector<std::uint32_t>> documentCharacters() {
  const EditorState& s = editorState();
  const FontFileDocument& d = fontFileDocument();
  if (d.format == FontFormat::Hex) {
    // Not kept with the document (57,000 glyphs): read from the original.
    FontGlyphs font;
    Reason why;
    if (readHex(d.original.data(), d.original.size(), &font, &why)) return font.chars;
    return {};
  }
  // Placed fonts never fill the template, so their list is empty and goToGlyph falls back to the
  // character's code.
  if (d.format != FontFormat::Raw) return d.font.chars;
  FontGlyphs font;
  Reason why;
  if (s.file.psfKind != PsfKind::None && readPsf(s.file.bytes.data(), s.file.bytes.size(), &font, &why)) return font.chars;
  return {};
}

}  // namespace

bool goToGlyph(const GoToRequest& request) {
  EditorState& s = editorState();
  if (s.file.bytes.data() == nullptr || request.kind == GoToRequest::Invalid) return false;
  const GlyphShape font = documentShape();
  const bool isFont = font.width > 0 && font.height > 0;
  if (!isFont) {
    if (request.kind == GoToRequest::Number) {
      if (request.value >= s.file.bytes.size()) return false;
      s.view.fontOffset = request.value;
      s.view.cursorCell = 0;
      return true;
    }
    if (request.value > 255) return false;
    s.view.cursorCell = static_cast<std::int16_t>(request.value);
    return true;
  }
  std::uint32_t glyph = request.value;
  if (request.kind == GoToRequest::Character) {
    const std::vector<std::vector<std::uint32_t>> chars = documentCharacters();
    bool found = false;
    // The break leaves only the inner loop; testing found here stops the search at the first glyph
    // with the character.
    for (std::size_t g = 0; g < chars.size() && !found; ++g)
      for (std::uint32_t u : chars[g])
        if (u == request.value) {
          glyph = static_cast<std::uint32_t>(g);
          found = true;
          break;
        }
    // With no lists at all, character 0x41 stands for glyph 65; a font that has lists refuses a
    // character it lacks.
    if (!found && (!chars.empty() || request.value > 255)) return false;
  }
  // Also catches a fallback code beyond a small font, such as 200 in one of 128 glyphs.
  if (glyph >= static_cast<std::uint32_t>(font.count)) return false;
  // The font's own shape in view, on the page of the glyph.
  const GoToPlace place = placeOfGlyph(glyph, s.file.psfGlyphStart, static_cast<std::uint32_t>(font.glyphBytes()));
  s.view.sizeChoice = sizeChoiceOfShape(font.width, font.height);
  normaliseGlyphSize(s);
  s.view.fontOffset = place.offset;
  s.view.cursorCell = static_cast<std::int16_t>(place.cell);
  return true;
}
