#include "file_commands/open_save.h"

#include <string>

#include "core/interchange/font_exchange.h"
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

int saveFileAsCommand(HWND owner) {
  EditorState& s = editorState();
  if (owner == NULLHANDLE || s.file.bytes.data() == nullptr) return 1;
  std::string chosen;
  if (!runFileDialog(owner, FDS_SAVEAS_DIALOG | FDS_CENTER, nullptr, s.file.mask, &chosen,
                     validateSaveAsName))
    return 1;
  // A new font has no kind of file yet: the name chooses .psf or .psf.gz.
  const Packing packing = s.file.packing;
  if (s.file.name.empty()) s.file.packing = exportNameIsGzip(chosen.c_str()) ? Packing::Gzip : Packing::None;
  // Write first: only a file that reached the disk takes over the name, the
  // mask and the title; a failed write keeps the old ones and the changes.
  // The dialog asked about another program's write already.
  std::string keptBackup;
  const int error = writeAskingForBackup(chosen, [&](unsigned flags) {
    return writeWorkingDocument(chosen.c_str(), &keptBackup, flags);
  });
  if (error == kWriteDeclined) {
    s.file.packing = packing;
    return 1;
  }
  if (error != 0) {
    s.file.packing = packing;
    showFileError(chosen.c_str(), static_cast<unsigned long>(error), keptBackup.c_str());
    return 1;
  }
  markFileSaved();
  rememberFileOnDisk(chosen);
  s.file.name = chosen;
  s.file.mask = maskFromPath(s.file.name);
  showMainTitle();
  return 0;
}
