// File commands of the main window, the history items and closing, with the
// file-changed prompts that guard unsaved changes.
#include <string>

#include "state/editor_state.h"
#include "state/profile.h"
#include "document/file_changes.h"
#include "file_commands/font_file.h"
#include "dialogs/changed_prompt.h"
#include "dialogs/font_finder_dialog.h"
#include "document/working_file.h"
#include "file_commands/open_save.h"
#include "resources/ids.h"
#include "views/main_window.h"
#include "views/main_window_parts.h"

namespace {

// Asks with prompt `templateId`; a prompt closed in any other way than by one
// of its buttons counts as the answer that discards the changes.
int askAboutChanges(ULONG templateId, int discardAnswer) {
  EditorState& s = editorState();
  s.windows.promptResult = discardAnswer;
  runDialog(templateId, changedPromptProc, centreOnMain);
  return s.windows.promptResult;
}

// Before another file replaces the working file: true when it may go on
// (nothing to save, saved, or the changes discarded).
bool mayLeaveChangedFile(HWND client) {
  switch (askAboutChanges(IDD_PROMPT_OPEN, IDC_NO_SAVE)) {
    case IDC_SAVE:
      // A failed save has been reported and keeps the changes; the other
      // file is then not loaded over them.
      if (saveWorkingFile() == 0) return true;
      WinUpdateWindow(client);
      return false;
    case IDC_NO_SAVE:
      return true;
    default:
      WinUpdateWindow(client);
      return false;
  }
}

bool mainFrameMinimised() {
  SWP swp{};
  WinQueryWindowPos(editorState().windows.mainFrame, &swp);
  return (swp.fl & SWP_MINIMIZE) != 0;
}

void quitProgram() { WinPostMsg(editorState().windows.mainFrame, WM_QUIT, MPVOID(), MPVOID()); }

}  // namespace

void openCommand(HWND client) {
  EditorState& s = editorState();
  rememberWorkingFile();
  if (!s.file.fileModified) {
    openFileCommand(client);
    refreshViews();
    return;
  }
  if (!mayLeaveChangedFile(client)) return;
  openFileCommand(client);
  // The user has let the changes go, also when the open dialog is cancelled:
  // the state in memory counts as the unchanged one from now on.
  markFileSaved();
  refreshViews();
}

void saveCommand() {
  // Without a file there is nothing to write; writing would create an empty
  // file under the name of a file that could not be read.
  if (editorState().file.bytes.data() == nullptr) return;
  rememberWorkingFile();
  saveWorkingFile();
}

void saveAsCommand(HWND client) {
  rememberWorkingFile();
  saveFileAsCommand(client);
}

void loadFontCommand(HWND client) {
  importFont(client);
  // Only the 8xN table shows the imported font.
  WinInvalidateRegion(client, NULLHANDLE, FALSE);
}

void unloadFontCommand(HWND client) { exportFont(client); }

void historyCommand(HWND client, unsigned row) {
  EditorState& s = editorState();
  if (s.profile.history[row].fileName.empty()) return;  // a free entry names no file
  const bool prompted = s.file.fileModified;
  if (prompted && !mayLeaveChangedFile(client)) return;
  // rememberWorkingFile reorders the rows: keep the name first.
  const std::string name = s.profile.history[row].fileName;
  rememberWorkingFile();
  s.file.name = name;
  loadWorkingFile();
  if (prompted) markFileSaved();
  refreshViews();
}

void closeMainWindow(HWND client) {
  EditorState& s = editorState();
  // A running font scan ends first, with its dialog; the close then goes
  // on as one without a scan, once the dialog's loop has returned.
  if (finderScanRunning()) {
    endFinderScan();
    WinPostMsg(client, WM_CLOSE, MPVOID(), MPVOID());
    return;
  }
  rememberWorkingFile();
  if (!s.file.fileModified) {
    quitProgram();
    return;
  }
  // Unsaved changes are never dropped unasked: a minimised window is
  // restored so that the prompt can be seen and answered.
  if (mainFrameMinimised())
    WinSetWindowPos(s.windows.mainFrame, NULLHANDLE, 0, 0, 0, 0, SWP_RESTORE);
  switch (askAboutChanges(IDD_PROMPT_EXIT, IDC_EXIT_NO_SAVE)) {
    case IDC_SAVE_AND_EXIT:
      // After a failed save (reported) the program goes on with the changes.
      if (saveWorkingFile() == 0) quitProgram();
      break;
    case IDC_EXIT_NO_SAVE:
      quitProgram();
      break;
    default:
      break;
  }
  WinUpdateWindow(client);
}
