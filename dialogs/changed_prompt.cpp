/*
 * One procedure serves both prompts by accepting the button ids of either; a command outside this
 * list leaves the dialog open and promptResult unchanged.
 */
#include "dialogs/changed_prompt.h"

#include "resources/ids.h"
#include "state/dialog_proc.h"
#include "state/editor_state.h"

MRESULT changedPromptProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_COMMAND: {
      const USHORT id = SHORT1FROMMP(mp1);
      switch (id) {
        case DID_CANCEL:
        case IDC_SAVE_AND_EXIT:
        case IDC_EXIT_NO_SAVE:
        case IDC_EXIT_CANCEL:
        case IDC_SAVE:
        case IDC_NO_SAVE:
        case IDC_OPEN_CANCEL:
          // The dialog ends with TRUE for every button, so only this id tells the answers apart.
          editorState().windows.promptResult = id;
          WinDismissDlg(window, TRUE);
          break;
        default:
          break;
      }
      return MRFROMLONG(0);
    }
    default:
      return programDefDlgProc(window, msg, mp1, mp2);
  }
}
