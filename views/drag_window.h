// The small pointer window of class "vexaDrag" that follows a drag.
#pragma once

#include "platform/pm.h"

MRESULT dragWindowProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
