// The 9xN font window: client procedure of class "nineWindow".
#pragma once

#include "platform/pm.h"

MRESULT nineWindowProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
void paintNineTable(HPS hps, const RECTL* rect);
