// Whole 8xN fonts to and from files of their own. Out: the format by the
// chosen name's extension (.psf PSF2, .bdf BDF, .png the glyph sheet, raw
// bytes otherwise); in: PSF1, PSF2, BDF or raw bytes, by content.
#include "document/font_file.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "state/editor_state.h"
#include "state/messages.h"
#include "state/resource_text.h"
#include "core/font/font_block.h"
#include "core/interchange/font_exchange.h"
#include "core/text/control_bytes.h"
#include "dialogs/code_page_dialog.h"
#include "state/file_changes.h"
#include "dialogs/file_dialog.h"
#include "state/file_io.h"
#include "state/working_bytes.h"
#include "resources/ids.h"

namespace {

constexpr unsigned kTitleBytes = 59 * 4 + 1;  // 59 characters of up to 4 UTF-8 bytes

void loadTitle(ULONG id, char* title) {
  title[0] = '\0';
  WinLoadString(editorState().anchorBlock, NULLHANDLE, id, kTitleBytes, title);
}

// A raw file: the bytes that meet the font block, as always.
void importRaw(const std::uint8_t* font, std::uint32_t length) {
  EditorState& s = editorState();
  const std::uint32_t count = bytesToCopy(length, s.glyphHeight, s.fileData != nullptr,
                                          s.fileSize, s.fontOffset);
  if (count > 0) replaceWorkingBytes(s.fontOffset, font, count);
}

// Import and export read and write 8-wide fonts; any other width is
// refused with the view's shape named.
bool refuseOtherWidth() {
  const EditorState& s = editorState();
  if (s.glyphWidth == 8) return false;
  char shape[32];
  std::snprintf(shape, sizeof shape, "%dx%d", static_cast<int>(s.glyphWidth),
                static_cast<int>(s.glyphHeight));
  showErrorFor(IDS_FONT_NOT_8_WIDE, shape);
  return true;
}

void importFontData(HWND owner, const std::uint8_t* font, std::uint32_t length) {
  EditorState& s = editorState();
  if (detectFontFormat(font, length) == FontFormat::Raw) {
    importRaw(font, length);
    return;
  }
  CodePage page = CodePage::None;
  CodePageTable table;
  finishCodePageTable(CodePage::None, nullptr, &table);
  // The code page matters only for a font that carries characters.
  if (fontFilePlacedByCharacter(font, length) && !askFontCodePage(owner, &page, &table)) return;
  std::vector<std::uint8_t> block = fontBlock(s.fileData, s.fileSize, s.fontOffset, s.glyphHeight);
  const ImportOutcome outcome = importFontFile(font, length, table, block.data(), s.glyphHeight);
  char text[CCHMAXPATH + 300];
  if (outcome.status == ImportOutcome::Unreadable) {
    // The error may quote bytes of the file: a NUL must not cut it short.
    const std::string what = s.fontFileName + "  \n" + escapeControlBytes(outcome.error);
    showErrorFor(IDS_FONT_UNREADABLE, what.c_str());
    return;
  }
  if (outcome.status == ImportOutcome::WrongHeight) {
    std::snprintf(text, sizeof text, resourceText(IDS_FONT_HEIGHTS).c_str(), outcome.fileHeight,
                  static_cast<int>(s.glyphHeight));
    showErrorFor(IDS_FONT_OTHER_HEIGHT, text);
    return;
  }
  if (s.fileData != nullptr && s.fontOffset < s.fileSize)
    replaceWorkingBytes(s.fontOffset, block.data(), static_cast<std::uint32_t>(block.size()));
  std::snprintf(text, sizeof text, "%u", outcome.placed);
  showInfoFor(IDS_FONT_PLACED, text);
}

}  // namespace

void importFont(HWND owner) {
  EditorState& s = editorState();
  char title[kTitleBytes];
  loadTitle(IDS_LOAD_FONT_TITLE, title);
  if (owner == NULLHANDLE || refuseOtherWidth()) return;
  std::string chosen;
  if (!runFileDialog(owner, FDS_OPEN_DIALOG | FDS_CENTER, title, s.fontMask, &chosen)) return;

  s.fontFileName = chosen;
  s.fontMask = maskFromPath(s.fontFileName);

  // The whole file: a PSF or BDF font is larger than the block it fills.
  std::uint8_t* font = nullptr;
  std::uint32_t length = 0;
  if (const int failed = readWholeFile(s.fontFileName.c_str(), &font, &length); failed != 0) {
    // Nothing was copied, so the working data is as it was.
    showFileError(s.fontFileName.c_str(), readFailureReason(failed));
    return;
  }
  importFontData(owner, font, length);
  releaseFileBuffer(font);
}

void exportFont(HWND owner) {
  EditorState& s = editorState();
  char title[kTitleBytes];
  loadTitle(IDS_UNLOAD_FONT_TITLE, title);
  if (owner == NULLHANDLE || refuseOtherWidth()) return;
  std::string chosen;
  if (!runFileDialog(owner, FDS_SAVEAS_DIALOG | FDS_CENTER, title, s.fontMask, &chosen)) return;

  const std::uint32_t count = bytesToCopy(fontBlockBytes(s.glyphHeight), s.glyphHeight,
                                          s.fileData != nullptr, s.fileSize, s.fontOffset);
  if (count == 0) return;  // no font bytes at this offset: nothing to write
  const ExportFormat format = exportFormatForName(chosen.c_str());
  int failed = 0;
  std::string keptBackup;
  if (format == ExportFormat::Raw) {
    failed = writeWholeFile(chosen.c_str(), s.fileData + s.fontOffset, count, &keptBackup);
  } else {
    CodePage page = CodePage::None;
    CodePageTable table;
    finishCodePageTable(CodePage::None, nullptr, &table);
    if (exportUsesCodePage(format) && !askFontCodePage(owner, &page, &table)) return;
    const std::vector<std::uint8_t> block =
        fontBlock(s.fileData, s.fileSize, s.fontOffset, s.glyphHeight);
    const std::vector<std::uint8_t> file =
        exportFontFile(format, block.data(), s.glyphHeight, table, chosen.c_str());
    failed = writeWholeFile(chosen.c_str(), file.data(), static_cast<std::uint32_t>(file.size()), &keptBackup);
  }
  if (failed != 0) showFileError(chosen.c_str(), static_cast<unsigned long>(failed), keptBackup.c_str());
}
