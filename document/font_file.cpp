// Whole 8xN fonts to and from files of their own: 256 glyphs of glyphHeight
// bytes, glyph 0 first, no header.
#include "document/font_file.h"

#include <cstring>

#include "app/editor_state.h"
#include "app/messages.h"
#include "document/file_changes.h"
#include "document/file_dialog.h"
#include "document/file_io.h"
#include "core/font/font_block.h"
#include "resources/ids.h"

namespace {

constexpr unsigned kTitleBytes = 59 * 4 + 1;  // 59 characters of up to 4 UTF-8 bytes

void loadTitle(ULONG id, char* title) {
  title[0] = '\0';
  WinLoadString(editorState().anchorBlock, NULLHANDLE, id, kTitleBytes, title);
}

}  // namespace

void importFont(HWND owner) {
  EditorState& s = editorState();
  char title[kTitleBytes];
  loadTitle(IDS_LOAD_FONT_TITLE, title);
  if (owner == NULLHANDLE) return;
  char chosen[CCHMAXPATH];
  if (!runFileDialog(owner, FDS_OPEN_DIALOG | FDS_CENTER, title, s.fontMask, chosen)) return;

  std::memcpy(s.fontFileName, chosen, sizeof s.fontFileName);
  setMaskFromPath(s.fontMask, s.fontFileName);

  std::uint8_t* font = nullptr;
  std::uint32_t length = fontBlockBytes(s.glyphHeight);  // the limit of the read
  if (readWholeFile(s.fontFileName, &font, &length) != 0) {
    // Nothing was copied, so the working data is as it was.
    showErrorFor(IDS_FILE_NOT_ACCESSIBLE, s.fontFileName);
    return;
  }
  const std::uint32_t count = bytesToCopy(length, s.glyphHeight, s.fileData != nullptr,
                                          s.fileSize, s.fontOffset);
  if (count > 0) writeFileBytes(s.fontOffset, font, count);
  releaseFileBuffer(font);
}

void exportFont(HWND owner) {
  EditorState& s = editorState();
  char title[kTitleBytes];
  loadTitle(IDS_UNLOAD_FONT_TITLE, title);
  if (owner == NULLHANDLE) return;
  char chosen[CCHMAXPATH];
  if (!runFileDialog(owner, FDS_SAVEAS_DIALOG | FDS_CENTER, title, s.fontMask, chosen)) return;

  const std::uint32_t count = bytesToCopy(fontBlockBytes(s.glyphHeight), s.glyphHeight,
                                          s.fileData != nullptr, s.fileSize, s.fontOffset);
  if (count == 0) return;  // no font bytes at this offset: nothing to write
  if (writeWholeFile(chosen, s.fileData + s.fontOffset, count) != 0) {
    showErrorFor(IDS_FILE_NOT_ACCESSIBLE, chosen);
  }
}
