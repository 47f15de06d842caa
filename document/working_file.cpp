#include "document/working_file.h"

#include <cstring>
#include <string>

#include "state/dialog_proc.h"
#include "state/editor_state.h"
#include "state/messages.h"
#include "state/profile.h"
#include "core/text/utf8_text.h"
#include "state/file_changes.h"
#include "dialogs/file_dialog.h"
#include "state/file_io.h"
#include "state/font_document.h"
#include "core/text/main_title.h"
#include "resources/ids.h"
#include "state/vio_directory.h"

namespace {

void loadTitlePrefix(char* prefix, std::size_t prefixSize) {
  prefix[0] = '\0';
  WinLoadString(editorState().anchorBlock, NULLHANDLE, IDS_TITLE_PREFIX,
                static_cast<LONG>(prefixSize), prefix);
}

// The title goes to the frame once it exists; start-up builds the first
// title itself.
void showMainTitle() {
  EditorState& s = editorState();
  if (s.mainFrame == NULLHANDLE) return;
  char title[kTitleBytes];
  buildMainTitle(title, sizeof title);
  WinSetWindowText(s.mainFrame, title);
}

}  // namespace

void buildMainTitle(char* title, unsigned titleSize) {
  const EditorState& s = editorState();
  if (s.fileData == nullptr) {
    copyUtf8Cut(title, titleSize, s.appTitle, kTitleChars);
    return;
  }
  char prefix[kTitleBytes];
  loadTitlePrefix(prefix, sizeof prefix);
  composeMainTitle(title, titleSize, prefix, s.fileName);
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
  setMaskFromPath(s.fileMask, s.fileName);

  s.sizeChoice = IDC_SIZE_8X8;
  s.glyphHeight = 8;
  s.glyphWidth = 8;
  s.fontOffset = 0;
  s.nineOffset = 0;
  s.nineChoice = IDC_NINE_AFTER;
  s.fileSize = 0;  // also the limit of the read: the whole file
  forgetWorkingDocument();

  if (const int failed = readWholeFile(s.fileName, &s.fileData, &s.fileSize); failed != 0) {
    // No working file now, so no VIOTBL structure either; the old rows stay
    // until the next directory replaces them.
    s.vioDetected = 0;
    showFileError(s.fileName, readFailureReason(failed));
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
    showFileErrorReason(s.fileName, reason.c_str());
    showMainTitle();
    return;
  }
  showMainTitle();

  recallViewSettings();
  if (s.fontOffset > s.fileSize - 1) s.fontOffset = s.fileSize - 1;  // fileSize >= 1 here
  normaliseGlyphSize(s);
  loadVioDirectory();
}

int saveWorkingFile() {
  EditorState& s = editorState();
  if (s.fileData == nullptr) return 0;  // nothing loaded, nothing to keep
  const int error = writeWorkingDocument(s.fileName);
  if (error != 0) {
    showFileError(s.fileName, static_cast<unsigned long>(error));
    return 1;
  }
  markFileSaved();
  return 0;
}

void openFileCommand(HWND owner) {
  EditorState& s = editorState();
  if (owner == NULLHANDLE) return;
  char chosen[CCHMAXPATH];
  if (!runFileDialog(owner, FDS_OPEN_DIALOG | FDS_CENTER, nullptr, s.fileMask, chosen)) return;
  std::memcpy(s.fileName, chosen, sizeof s.fileName);
  loadWorkingFile();
}

void saveFileAsCommand(HWND owner) {
  EditorState& s = editorState();
  if (owner == NULLHANDLE || s.fileData == nullptr) return;
  char chosen[CCHMAXPATH];
  if (!runFileDialog(owner, FDS_SAVEAS_DIALOG | FDS_CENTER, nullptr, s.fileMask, chosen)) return;
  // Write first: only a file that reached the disk takes over the name, the
  // mask and the title; a failed write keeps the old ones and the changes.
  const int error = writeWorkingDocument(chosen);
  if (error != 0) {
    showFileError(chosen, static_cast<unsigned long>(error));
    return;
  }
  markFileSaved();
  std::memcpy(s.fileName, chosen, sizeof s.fileName);
  setMaskFromPath(s.fileMask, s.fileName);
  showMainTitle();
}
