#include "file_commands/open_save.h"

#include <string>

#include "core/text/file_mask.h"
#include "dialogs/file_dialog.h"
#include "document/file_changes.h"
#include "document/file_on_disk.h"
#include "document/font_document.h"
#include "document/working_file.h"
#include "state/editor_state.h"
#include "state/messages.h"

namespace {

// The file dialog asks the program about a chosen name before it asks
// about replacing a file: Save As onto the opened file that another
// program changed asks that first, and "Нет" leaves the dialog open.
MRESULT validateSaveAsName(HWND, ULONG msg, MPARAM mp1, MPARAM) {
  if (msg != FDM_VALIDATE) return MRFROMLONG(TRUE);
  const char* path = static_cast<const char*>(PVOIDFROMMP(mp1));
  return MRFROMLONG(path == nullptr || mayWriteOverFileOnDisk(path) ? TRUE : FALSE);
}

}  // namespace

void openFileCommand(HWND owner) {
  EditorState& s = editorState();
  if (owner == NULLHANDLE) return;
  std::string chosen;
  if (!runFileDialog(owner, FDS_OPEN_DIALOG | FDS_CENTER, nullptr, s.file.mask, &chosen)) return;
  s.file.name = chosen;
  loadWorkingFile();
}

void saveFileAsCommand(HWND owner) {
  EditorState& s = editorState();
  if (owner == NULLHANDLE || s.file.bytes.data() == nullptr) return;
  std::string chosen;
  if (!runFileDialog(owner, FDS_SAVEAS_DIALOG | FDS_CENTER, nullptr, s.file.mask, &chosen,
                     validateSaveAsName))
    return;
  // Write first: only a file that reached the disk takes over the name, the
  // mask and the title; a failed write keeps the old ones and the changes.
  // The dialog asked about another program's write already.
  std::string keptBackup;
  const int error = writeAskingForBackup(chosen, [&](unsigned flags) {
    return writeWorkingDocument(chosen.c_str(), &keptBackup, flags);
  });
  if (error == kWriteDeclined) return;
  if (error != 0) {
    showFileError(chosen.c_str(), static_cast<unsigned long>(error), keptBackup.c_str());
    return;
  }
  markFileSaved();
  rememberFileOnDisk(chosen);
  s.file.name = chosen;
  s.file.mask = maskFromPath(s.file.name);
  showMainTitle();
}
