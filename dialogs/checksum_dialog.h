/*
 * Declares the dialog procedure that shows and writes the ROM checksums.
 */
#pragma once

#include "platform/pm.h"

MRESULT checksumProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
