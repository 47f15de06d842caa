/*
 * Groups the placed fonts of an in-place document into one row per code page, then installs those
 * rows in the VIO state and has a font selected from them.
 */
#include "document/font_file_directory.h"

#include "state/editor_state.h"
#include "state/vio_directory.h"

std::vector<CodePageFonts> fontFileDirectory(const FontFileDocument& document) {
  std::vector<CodePageFonts> rows;
  if (!document.inPlace) return rows;
  for (const PlacedFont& font : document.fonts) {
    if (font.shape.width != 8 || font.glyphOffsets.empty() || font.codePage == 0) continue;
    const int h = font.shape.height;
    if (h != 8 && h != 14 && h != 16) continue;
    // Looked up afresh for each font, since push_back may move the rows and leave an older pointer
    // dangling.
    CodePageFonts* row = nullptr;
    for (CodePageFonts& r : rows)
      if (r.codePage == static_cast<std::uint32_t>(font.codePage)) row = &r;
    if (row == nullptr) {
      rows.push_back(CodePageFonts{static_cast<std::uint32_t>(font.codePage), 0, 0, 0, 0, 0, 0});
      row = &rows.back();
    }
    std::uint32_t& at = h == 8 ? row->font8x8 : h == 14 ? row->font8x14 : row->font8x16;
    // Zero marks an empty slot, so the first font of a code page and height wins and later
    // duplicates are ignored.
    if (at == 0) at = font.glyphOffsets[0];
  }
  return rows;
}

bool loadFontFileDirectory() {
  EditorState& s = editorState();
  const std::vector<CodePageFonts> rows = fontFileDirectory(fontFileDocument());
  if (rows.empty() || rows.size() > 0xFFFF) return false;
  releaseVioDirectory();
  s.vio.table = rows;
  s.vio.detected = true;
  selectCodePageFont(s.vio.table.data(), s.vio.count());
  return true;
}
