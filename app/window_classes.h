// The program's four window classes and its main frame, shared by start-up
// and the tests that drive the real windows.
#pragma once

#include "platform/pm.h"

// Registers "vexaWindow", "nineWindow", "vexaEditor" and "vexaDrag" in this
// order. Returns 0, or the message id of the first class that failed
// (IDS_ERR_MAIN_CLASS, IDS_ERR_NINE_CLASS, IDS_ERR_EDITOR_CLASS,
// IDS_ERR_DRAG_CLASS).
ULONG registerWindowClasses(HAB hab);

// Creates the main frame (flags 0xC937, menu, icon and accelerator table
// ID_MAIN_WINDOW, client "vexaWindow") with the given title; fills mainFrame and
// mainClient. Returns the frame, or 0.
HWND createMainFrame(PCSZ title);

// Places the main frame at windowX, windowY with the client size plus the
// frame overhead, shown and activated (SWP 0x8B). Returns the layer's result.
BOOL placeMainFrame();
