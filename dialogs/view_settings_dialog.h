/*
 * Declares the dialog procedure that fills its controls from EditorState and stores them back on
 * DID_OK.
 */
#pragma once

#include "platform/pm.h"

MRESULT viewSettingsProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
