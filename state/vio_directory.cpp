// The VIOTBL directory of the working file: the pick of the shown row and
// size, and the rebuild when a file is loaded. The chain itself:
// core/viotbl/vio_chain.h.
#include "state/vio_directory.h"

#include <new>

#include "state/editor_state.h"
#include "core/font/font_size.h"
#include "resources/ids.h"

void selectCodePageFont(const CodePageFonts* table, std::uint16_t count) {
  EditorState& s = editorState();
  if (table == nullptr || count == 0) return;
  std::uint16_t chosen = 0;
  for (std::uint16_t i = 0; i < count; ++i) {
    if (static_cast<std::int64_t>(table[i].codePage) == s.vioCodePage) chosen = i;  // the last match
  }
  const CodePageFonts& row = table[chosen];
  s.vioCodePage = static_cast<std::int32_t>(row.codePage);
  s.nineChoice = IDC_NINE_ANYWHERE;
  // A VIOTBL directory holds 8xN fonts only: a view of another shape
  // becomes the 8xN size of its height, or 8x8.
  s.sizeChoice = sizeOfGlyphHeight(glyphHeightOfSize(s.sizeChoice));
  normaliseGlyphSize(s);
  if (s.sizeChoice == IDC_SIZE_8X14) {
    s.fontOffset = row.font8x14;
    s.nineOffset = row.font9x14;
  } else if (s.sizeChoice == IDC_SIZE_8X16) {
    s.fontOffset = row.font8x16;
    s.nineOffset = row.font9x16;
  } else {
    s.fontOffset = row.font8x8;
    s.nineOffset = row.font9x8;
  }
}

void releaseVioDirectory() {
  EditorState& s = editorState();
  delete[] s.vioTable;
  s.vioTable = nullptr;
  s.vioTableCount = 0;
  s.vioDetected = 0;
}

void loadVioDirectory() {
  EditorState& s = editorState();
  s.vioDetected = isVioChain(s.fileData, s.fileSize);
  if (!s.vioDetected) {
    s.vioCodePage = 0;  // an earlier directory stays but is not consulted
    return;
  }
  const unsigned count = countCodePages(s.fileData, s.fileSize);
  releaseVioDirectory();
  if (count != 0) s.vioTable = new (std::nothrow) CodePageFonts[count];
  if (s.vioTable == nullptr) {  // nothing listed, or no memory: silently no directory
    s.vioDetected = 0;
    s.vioCodePage = 0;
    return;
  }
  s.vioTableCount = static_cast<std::uint16_t>(count);
  s.vioDetected = 1;
  buildCodePageFonts(s.fileData, s.fileSize, s.vioTable, s.vioTableCount);
  selectCodePageFont(s.vioTable, s.vioTableCount);
}
