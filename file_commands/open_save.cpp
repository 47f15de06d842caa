#include "file_commands/open_save.h"

#include <string>

#include "core/interchange/font_exchange.h"
#include "core/text/file_mask.h"
#include "dialogs/file_dialog.h"
#include "document/file_changes.h"
#include "document/font_document.h"
#include "document/working_file.h"
#include "state/editor_state.h"
#include "state/messages.h"

void openFileCommand(HWND owner) {
  EditorState& s = editorState();
  if (owner == NULLHANDLE) return;
  std::string chosen;
  if (!runFileDialog(owner, FDS_OPEN_DIALOG | FDS_CENTER, nullptr, s.fileMask, &chosen)) return;
  s.fileName = chosen;
  loadWorkingFile();
}

int saveFileAsCommand(HWND owner) {
  EditorState& s = editorState();
  if (owner == NULLHANDLE || s.fileData == nullptr) return 1;
  std::string chosen;
  if (!runFileDialog(owner, FDS_SAVEAS_DIALOG | FDS_CENTER, nullptr, s.fileMask, &chosen)) return 1;
  // A new font has no kind of file yet: the name chooses .psf or .psf.gz.
  const std::int32_t gzip = s.documentGzip;
  if (s.fileName.empty()) s.documentGzip = exportNameIsGzip(chosen.c_str()) ? 1 : 0;
  // Write first: only a file that reached the disk takes over the name, the
  // mask and the title; a failed write keeps the old ones and the changes.
  std::string keptBackup;
  const int error = writeWorkingDocument(chosen.c_str(), &keptBackup);
  if (error != 0) {
    s.documentGzip = gzip;
    showFileError(chosen.c_str(), static_cast<unsigned long>(error), keptBackup.c_str());
    return 1;
  }
  markFileSaved();
  s.fileName = chosen;
  s.fileMask = maskFromPath(s.fileName);
  showMainTitle();
  return 0;
}
