#include "document/working_file.h"

#include <string>

#include "state/editor_state.h"
#include "state/messages.h"
#include "state/profile.h"
#include "core/text/utf8_text.h"
#include "document/file_changes.h"
#include "document/file_io.h"
#include "document/font_document.h"
#include "document/font_file_directory.h"
#include "core/text/main_title.h"
#include "resources/ids.h"
#include "state/vio_directory.h"

namespace {

void loadTitlePrefix(char* prefix, std::size_t prefixSize) {
  prefix[0] = '\0';
  WinLoadString(editorState().anchorBlock, NULLHANDLE, IDS_TITLE_PREFIX,
                static_cast<LONG>(prefixSize), prefix);
}

}  // namespace

void showMainTitle() {
  EditorState& s = editorState();
  if (s.mainFrame == NULLHANDLE) return;
  char title[kTitleBytes];
  buildMainTitle(title, sizeof title);
  WinSetWindowText(s.mainFrame, title);
}

void buildMainTitle(char* title, unsigned titleSize) {
  const EditorState& s = editorState();
  if (s.fileData == nullptr) {
    copyUtf8Cut(title, titleSize, s.appTitle, kTitleChars);
    return;
  }
  char prefix[kTitleBytes];
  loadTitlePrefix(prefix, sizeof prefix);
  composeMainTitle(title, titleSize, prefix, s.fileName.c_str());
  // A font file names its kind behind the path: "[PSF2 gzip]".
  const std::string kind = documentKindText();
  if (!kind.empty()) {
    const std::string suffix = "  [" + kind + "]";
    appendUtf8Cut(title, titleSize, suffix.c_str(), static_cast<unsigned>(suffix.size()));
  }
}

void loadWorkingFile() {
  EditorState& s = editorState();
  releaseFileBuffer(s.fileData);
  s.fileData = nullptr;
  forgetFileChanges();
  s.fileMask = maskFromPath(s.fileName);

  s.sizeChoice = IDC_SIZE_8X8;
  s.glyphHeight = 8;
  s.glyphWidth = 8;
  s.fontOffset = 0;
  s.nineOffset = 0;
  s.nineChoice = IDC_NINE_AFTER;
  s.fileSize = 0;  // also the limit of the read: the whole file
  forgetWorkingDocument();

  if (const int failed = readWholeFile(s.fileName.c_str(), &s.fileData, &s.fileSize); failed != 0) {
    // No working file now, so no VIOTBL structure either; the old rows stay
    // until the next directory replaces them.
    s.vioDetected = 0;
    showFileError(s.fileName.c_str(), readFailureReason(failed));
    showMainTitle();
    return;
  }
  // A damaged font file is refused like an unreadable one.
  if (std::string reason; !decodeWorkingDocument(&reason)) {
    releaseFileBuffer(s.fileData);
    s.fileData = nullptr;
    s.fileSize = 0;
    forgetWorkingDocument();
    s.sizeChoice = IDC_SIZE_8X8;
    normaliseGlyphSize(s);
    s.fontOffset = 0;
    s.vioDetected = 0;
    showFileErrorReason(s.fileName.c_str(), reason.c_str());
    showMainTitle();
    return;
  }
  showMainTitle();

  recallViewSettings();
  // A font file's header has the last word on the shape.
  settleDocumentView();
  if (s.fontOffset > s.fileSize - 1) s.fontOffset = s.fileSize - 1;  // fileSize >= 1 here
  normaliseGlyphSize(s);
  loadVioDirectory();
  // A CPI's or .cp's code pages are chosen as a VIOTBL file's.
  if (!s.vioDetected) loadFontFileDirectory();
}

int saveWorkingFile() {
  EditorState& s = editorState();
  if (s.fileData == nullptr) return 0;  // nothing loaded, nothing to keep
  std::string keptBackup;
  const int error = writeWorkingDocument(s.fileName.c_str(), &keptBackup);
  if (error != 0) {
    showFileError(s.fileName.c_str(), static_cast<unsigned long>(error), keptBackup.c_str());
    return 1;
  }
  markFileSaved();
  return 0;
}
