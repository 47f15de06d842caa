// The file-changed prompts (exit and open): the pressed button goes to
// promptResult and ends the dialog.
#pragma once

#include "platform/pm.h"

MRESULT changedPromptProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
