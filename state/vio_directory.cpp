// The VIOTBL directory of the working file: the pick of the shown row and
// size, and the rebuild when a file is loaded. The chain itself:
// core/viotbl/vio_chain.h.
#include "state/vio_directory.h"

#include "state/editor_state.h"
#include "core/font/font_size.h"
#include "resources/ids.h"

void selectCodePageFont(const CodePageFonts* table, std::uint16_t count) {
  EditorState& s = editorState();
  if (table == nullptr || count == 0) return;
  std::uint16_t chosen = 0;
  for (std::uint16_t i = 0; i < count; ++i) {
    if (static_cast<std::int64_t>(table[i].codePage) == s.view.vioCodePage)
      chosen = i;  // the last match
  }
  const CodePageFonts& row = table[chosen];
  s.view.vioCodePage = static_cast<std::int32_t>(row.codePage);
  s.view.nineChoice = IDC_NINE_ANYWHERE;
  // A VIOTBL directory holds 8xN fonts only: a view of another shape
  // becomes the 8xN size of its height, or 8x8.
  s.view.sizeChoice = sizeOfGlyphHeight(glyphHeightOfSize(s.view.sizeChoice));
  normaliseGlyphSize(s);
  if (s.view.sizeChoice == IDC_SIZE_8X14) {
    s.view.fontOffset = row.font8x14;
    s.view.nineOffset = row.font9x14;
  } else if (s.view.sizeChoice == IDC_SIZE_8X16) {
    s.view.fontOffset = row.font8x16;
    s.view.nineOffset = row.font9x16;
  } else {
    s.view.fontOffset = row.font8x8;
    s.view.nineOffset = row.font9x8;
  }
}

void releaseVioDirectory() {
  EditorState& s = editorState();
  s.vio.table = {};
  s.vio.detected = false;
}

void loadVioDirectory() {
  EditorState& s = editorState();
  s.vio.detected = isVioChain(s.file.bytes.data(), s.file.bytes.size());
  if (!s.vio.detected) {
    s.view.vioCodePage = 0;  // an earlier directory stays but is not consulted
    return;
  }
  const unsigned count = countCodePages(s.file.bytes.data(), s.file.bytes.size());
  releaseVioDirectory();
  if (count == 0) {  // nothing listed: silently no directory
    s.view.vioCodePage = 0;
    return;
  }
  s.vio.table.assign(count, CodePageFonts{});
  s.vio.detected = true;
  buildCodePageFonts(s.file.bytes.data(), s.file.bytes.size(), s.vio.table.data(), s.vio.count());
  selectCodePageFont(s.vio.table.data(), s.vio.count());
}
