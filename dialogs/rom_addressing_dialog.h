/*
 * Declares a Presentation Manager dialog procedure, called with each message for its window.
 */
#pragma once

#include "platform/pm.h"

MRESULT romAddressingProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
