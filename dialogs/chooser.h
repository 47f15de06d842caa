/*
 * Declares the dialog procedure of the VIOTBL code-page chooser.
 */
#pragma once

#include "platform/pm.h"

MRESULT vioChooserProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
