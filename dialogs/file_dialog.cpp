#include "dialogs/file_dialog.h"

#include <cerrno>
#include <cstring>

#include "state/dialog_proc.h"
#include "state/editor_state.h"
#include "state/messages.h"

namespace {

MRESULT fileDialogHook(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      editorState().activeDialog = window;
      return programDefFileDlgProc(window, msg, mp1, mp2);
    default:
      return programDefFileDlgProc(window, msg, mp1, mp2);
  }
}

}  // namespace

BOOL runFileDialog(HWND owner, ULONG flags, PCSZ title, const char* initialName, char* chosen) {
  FILEDLG dialog;
  std::memset(&dialog, 0, sizeof dialog);
  dialog.cbSize = sizeof dialog;
  dialog.fl = flags;
  dialog.pszTitle = const_cast<PSZ>(title);
  dialog.pfnDlgProc = fileDialogHook;
  std::strncpy(dialog.szFullFile, initialName, sizeof dialog.szFullFile - 1);

  HWND shown = WinFileDlg(HWND_DESKTOP, owner, &dialog);
  editorState().activeDialog = NULLHANDLE;
  if (dialog.lSRC == FDS_ERR_PATH_TOO_LONG && dialog.papszFQFilename != nullptr) {
    // A path that no name buffer here can hold: said, and nothing done.
    if (dialog.ulFQFCount > 0) showFileError(dialog.papszFQFilename[0], ENAMETOOLONG);
    WinFreeFileDlgList(dialog.papszFQFilename);
    return FALSE;
  }
  if (shown == NULLHANDLE || dialog.lReturn != static_cast<LONG>(DID_OK)) return FALSE;

  // The layer fills a zero-terminated name; the last byte stays a zero all the same.
  std::memcpy(chosen, dialog.szFullFile, sizeof dialog.szFullFile);
  chosen[sizeof dialog.szFullFile - 1] = '\0';
  return TRUE;
}
