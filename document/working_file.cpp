#include "document/working_file.h"

#include <string>

#include "state/editor_state.h"
#include "state/messages.h"
#include "state/profile.h"
#include "core/text/utf8_text.h"
#include "document/file_changes.h"
#include "document/file_io.h"
#include "document/file_on_disk.h"
#include "document/font_document.h"
#include "document/font_file_directory.h"
#include "core/text/main_title.h"
#include "resources/ids.h"
#include "state/vio_directory.h"

namespace {

void loadTitlePrefix(char* prefix, std::size_t prefixSize) {
  prefix[0] = '\0';
  WinLoadString(editorState().windows.anchorBlock, NULLHANDLE, IDS_TITLE_PREFIX,
                static_cast<LONG>(prefixSize), prefix);
}

}  // namespace

void showMainTitle() {
  EditorState& s = editorState();
  if (s.windows.mainFrame == NULLHANDLE) return;
  char title[kTitleBytes];
  buildMainTitle(title, sizeof title);
  WinSetWindowText(s.windows.mainFrame, title);
}

void buildMainTitle(char* title, unsigned titleSize) {
  const EditorState& s = editorState();
  if (s.file.bytes.data() == nullptr) {
    copyUtf8Cut(title, titleSize, s.profile.appTitle.c_str(), kTitleChars);
    return;
  }
  char prefix[kTitleBytes];
  loadTitlePrefix(prefix, sizeof prefix);
  composeMainTitle(title, titleSize, prefix, s.file.name.c_str());
  // A font file names its kind behind the path: "[PSF2 gzip]".
  const std::string kind = documentKindText();
  if (!kind.empty()) {
    const std::string suffix = "  [" + kind + "]";
    appendUtf8Cut(title, titleSize, suffix.c_str(), static_cast<unsigned>(suffix.size()));
  }
}

void loadWorkingFile() {
  EditorState& s = editorState();
  s.file.bytes.release();
  forgetFileChanges();
  forgetFileOnDisk();
  s.file.mask = maskFromPath(s.file.name);
  // The selection belongs to the glyphs of the file it was made in.
  s.selection.anchor = -1;
  s.selection.first = -1;
  s.selection.last = -1;

  s.view.sizeChoice = IDC_SIZE_8X8;
  s.view.glyphHeight = 8;
  s.view.glyphWidth = 8;
  s.view.fontOffset = 0;
  s.view.nineOffset = 0;
  s.view.nineChoice = IDC_NINE_AFTER;
  forgetWorkingDocument();

  if (const int failed = s.file.bytes.read(s.file.name.c_str()); failed != 0) {
    // No working file now, so no VIOTBL structure either; the old rows stay
    // until the next directory replaces them.
    s.vio.detected = false;
    showFileError(s.file.name.c_str(), readFailureReason(failed));
    showMainTitle();
    return;
  }
  rememberFileOnDisk(s.file.name);
  // A damaged font file is refused like an unreadable one.
  if (std::string reason; !decodeWorkingDocument(&reason)) {
    s.file.bytes.release();
    forgetWorkingDocument();
    s.view.sizeChoice = IDC_SIZE_8X8;
    normaliseGlyphSize(s);
    s.view.fontOffset = 0;
    s.vio.detected = false;
    showFileErrorReason(s.file.name.c_str(), reason.c_str());
    showMainTitle();
    return;
  }
  showMainTitle();

  recallViewSettings();
  // A font file's header has the last word on the shape.
  settleDocumentView();
  if (s.view.fontOffset > s.file.bytes.size() - 1)
    s.view.fontOffset = s.file.bytes.size() - 1;  // file.bytes.size() >= 1 here
  normaliseGlyphSize(s);
  loadVioDirectory();
  // A CPI's or .cp's code pages are chosen as a VIOTBL file's.
  if (!s.vio.detected) loadFontFileDirectory();
}

namespace {

// The working document to `path`, after the questions about another
// program's write and a missing backup: 0 once written, kWriteDeclined
// when the user chose not to, else the error (shown already).
int writeDocumentAsking(const std::string& path) {
  if (!mayWriteOverFileOnDisk(path)) return kWriteDeclined;
  std::string keptBackup;
  const int error = writeAskingForBackup(path, [&](unsigned flags) {
    return writeWorkingDocument(path.c_str(), &keptBackup, flags);
  });
  if (error != 0 && error != kWriteDeclined)
    showFileError(path.c_str(), static_cast<unsigned long>(error), keptBackup.c_str());
  return error;
}

}  // namespace

int saveWorkingFile() {
  EditorState& s = editorState();
  if (s.file.bytes.data() == nullptr) return 0;  // nothing loaded, nothing to keep
  if (writeDocumentAsking(s.file.name) != 0) return 1;
  markFileSaved();
  rememberFileOnDisk(s.file.name);
  return 0;
}
