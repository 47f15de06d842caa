/*
 * Declares the dialog procedure behind the about box.
 */
#pragma once

#include "platform/pm.h"

MRESULT aboutDialogProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
