// The program's default dialog procedures: every dialog procedure of the
// program hands them the messages it does not handle itself, in place of the
// layer's WinDefDlgProc and WinDefFileDlgProc.
#pragma once

#include "platform/pm.h"

// UM_ACTIVATE_DIALOG (posted by the main window when a dialog runs while
// another frame was activated) makes the dialog the active window again;
// every other message goes to WinDefDlgProc.
MRESULT programDefDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);
// The same for the file dialogs, with WinDefFileDlgProc for the rest.
MRESULT programDefFileDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);
