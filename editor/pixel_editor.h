// The pixel editor control, class "vexaEditor", editing editPixels.
#pragma once

#include "platform/pm.h"

MRESULT pixelEditorProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
