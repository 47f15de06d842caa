// Placeholder until its subsystem is built.
#include "document/working_file.h"

void loadWorkingFile() {}
int saveWorkingFile() { return 1; }
void buildMainTitle(char* title, unsigned) { title[0] = 0; }
void openFileCommand(HWND) {}
void saveFileAsCommand(HWND) {}
MRESULT fileDialogHook(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefFileDlgProc(window, msg, mp1, mp2);
}
MRESULT changedPromptProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefDlgProc(window, msg, mp1, mp2);
}
