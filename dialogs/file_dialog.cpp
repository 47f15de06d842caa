/*
 * Runs WinFileDlg with names going in and coming out as strings of any length. The hook hands its
 * messages to the program's default procedure, except that it records the window as the active
 * dialog and lets the caller's validate function answer for a chosen name. That function reaches
 * the hook through a file-level pointer, which must be set before WinFileDlg and serves one dialog
 * at a time.
 */
#include "dialogs/file_dialog.h"

#include <cstring>

#include "state/dialog_proc.h"
#include "state/editor_state.h"
#include "state/messages.h"

namespace {

PFNWP validateName = nullptr;  // of the dialog now running

MRESULT fileDialogHook(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case FDM_VALIDATE:
      if (validateName != nullptr) return validateName(window, msg, mp1, mp2);
      return programDefFileDlgProc(window, msg, mp1, mp2);
    case WM_INITDLG:
      editorState().windows.activeDialog = window;
      return programDefFileDlgProc(window, msg, mp1, mp2);
    default:
      return programDefFileDlgProc(window, msg, mp1, mp2);
  }
}

}  // namespace

BOOL runFileDialog(HWND owner, ULONG flags, PCSZ title, const std::string& initialName,
                   std::string* chosen, PFNWP validate) {
  FILEDLG dialog;
  std::memset(&dialog, 0, sizeof dialog);
  dialog.cbSize = sizeof dialog;
  dialog.fl = flags;
  dialog.pszTitle = const_cast<PSZ>(title);
  dialog.pfnDlgProc = fileDialogHook;
  // A name shorter than the buffer leaves room for its ending zero. A longer one is passed by
  // pointer, which stays valid because initialName outlives the modal call.
  if (initialName.size() < sizeof dialog.szFullFile) {
    std::memcpy(dialog.szFullFile, initialName.c_str(), initialName.size() + 1);
  } else {
    dialog.pszLongFullFile = initialName.c_str();
  }

  validateName = validate;
  HWND shown = WinFileDlg(HWND_DESKTOP, owner, &dialog);
  validateName = nullptr;
  editorState().windows.activeDialog = NULLHANDLE;
  if (dialog.lSRC == FDS_ERR_PATH_TOO_LONG && dialog.papszFQFilename != nullptr) {
    // A path longer than the dialog's own buffer comes back in a list of one.
    const bool named = dialog.ulFQFCount > 0 && dialog.papszFQFilename[0] != nullptr;
    if (named) *chosen = dialog.papszFQFilename[0];
    // The list is freed only after its name has been copied into *chosen.
    WinFreeFileDlgList(dialog.papszFQFilename);
    return named && shown != NULLHANDLE ? TRUE : FALSE;
  }
  if (shown == NULLHANDLE || dialog.lReturn != static_cast<LONG>(DID_OK)) return FALSE;
  // The layer fills a zero-terminated name; the last byte bounds it all the same.
  *chosen = std::string(dialog.szFullFile, strnlen(dialog.szFullFile, sizeof dialog.szFullFile));
  return TRUE;
}
