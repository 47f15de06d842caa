// Dialog 600, "Клавиши и мышь": the list of every key and mouse gesture.
#pragma once

#include "platform/pm.h"

MRESULT keysHelpProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
