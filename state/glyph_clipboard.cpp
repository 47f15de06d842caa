/*
 * Keeps copied glyphs back to back in EditorState and converts one at a time to the shape a paste
 * asks for. Copying records bytes per glyph, count and pixel width; pasting derives the source
 * shape and address from these three, so they must change together with the bytes.
 */
#include "state/glyph_clipboard.h"

#include <cstring>

#include "core/font/glyph_reshape.h"
#include "core/nine/nine_paste.h"
#include "state/editor_state.h"

void copyGlyphsToClipboard(const std::uint8_t* glyphs, int count, int rows, int width) {
  EditorState& s = editorState();
  if (glyphs == nullptr || count <= 0) return;
  const int kept = rows < 0 ? 0 : (rows > kMaxGlyphBytes ? kMaxGlyphBytes : rows);
  const int glyphCount = count > 256 ? 256 : count;
  s.clipboard.glyphs.assign(glyphs, glyphs + static_cast<std::size_t>(kept) * glyphCount);
  s.clipboard.rows = kept;
  // With no bytes per glyph the count becomes 0, which makes both paste functions return false.
  s.clipboard.count = kept > 0 ? glyphCount : 0;
  s.clipboard.width = width < 1 ? 8 : (width > kMaxGlyphWidth ? kMaxGlyphWidth : width);
}

void copyGlyphToClipboard(const std::uint8_t* glyph, int rows, int width) {
  copyGlyphsToClipboard(glyph, 1, rows, width);
}

namespace {

// The copied glyphs' shape: their width, and as many whole rows as they kept.
GlyphShape clipboardShape() {
  const EditorState& s = editorState();
  GlyphShape copied{s.clipboard.width, 1, 1};
  // The rows field counts bytes, not pixel rows: at 2 bytes a row, 32 kept bytes give a height of
  // 16. An incomplete last row is dropped by the division.
  copied.height = s.clipboard.rows / copied.rowBytes();
  return copied;
}

const std::uint8_t* clipboardBytes(int index) {
  const EditorState& s = editorState();
  return s.clipboard.glyphs.data() + static_cast<std::size_t>(index) * s.clipboard.rows;
}

}  // namespace

bool clipboardGlyph(int index, std::uint8_t* out, const GlyphShape& shape) {
  const EditorState& s = editorState();
  // An empty clipboard has count 0, so index 0 is refused too.
  if (index < 0 || index >= s.clipboard.count || !shape.valid()) return false;
  reshapeGlyph(clipboardBytes(index), clipboardShape(), out, shape);
  return true;
}

bool clipboardGlyphAsRecord(int index, std::uint8_t* out, int rows) {
  const EditorState& s = editorState();
  if (index < 0 || index >= s.clipboard.count || rows <= 0) return false;
  const int height = rows > static_cast<int>(kMaxNineGlyphHeight) ? static_cast<int>(kMaxNineGlyphHeight) : rows;
  nineRowsOfGlyph(clipboardBytes(index), clipboardShape(), out, height);
  return true;
}
