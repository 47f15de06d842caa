// The main window: client procedure of class "vexaWindow" and the helpers
// that run the program's dialogs.
#pragma once

#include "platform/pm.h"
#include "state/dialog_placement.h"

MRESULT mainWindowProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
void refreshViews();
void placeBesideMain(HWND dialog);
void runDialog(ULONG templateId, PFNWP dialogProc, void (*place)(HWND dialog));
