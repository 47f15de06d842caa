// Placeholder until its subsystem is built.
#include "tools/view_settings_dialog.h"

MRESULT viewSettingsProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefDlgProc(window, msg, mp1, mp2);
}
