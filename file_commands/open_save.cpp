#include "file_commands/open_save.h"

#include <string>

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

void saveFileAsCommand(HWND owner) {
  EditorState& s = editorState();
  if (owner == NULLHANDLE || s.fileData == nullptr) return;
  std::string chosen;
  if (!runFileDialog(owner, FDS_SAVEAS_DIALOG | FDS_CENTER, nullptr, s.fileMask, &chosen)) return;
  // Write first: only a file that reached the disk takes over the name, the
  // mask and the title; a failed write keeps the old ones and the changes.
  std::string keptBackup;
  const int error = writeWorkingDocument(chosen.c_str(), &keptBackup);
  if (error != 0) {
    showFileError(chosen.c_str(), static_cast<unsigned long>(error), keptBackup.c_str());
    return;
  }
  markFileSaved();
  s.fileName = chosen;
  s.fileMask = maskFromPath(s.fileName);
  showMainTitle();
}
