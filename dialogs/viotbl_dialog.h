// The VIOTBL dialog (template IDD_VIOTBL): the code pages and sizes of the
// VIOTBL directory, the chosen one shown at once.
#pragma once

#include "platform/pm.h"

MRESULT viotblDialogProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
