// The text-mode screen's colour chooser, class "vexaScreenColours": the 16
// text-mode colours in two rows; a click on the upper row chooses the
// foreground of what is typed next, on the lower row its background (the
// arrows step them: Left and Right the foreground, Up and Down the
// background). The chosen ones are framed.
#pragma once

#include "platform/pm.h"

MRESULT screenColoursProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
