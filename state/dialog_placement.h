// Where dialogs appear: centred on the main window.
#pragma once

#include "platform/pm.h"

// Moves `dialog` so that its centre is the main frame's centre and shows it.
void centreOnMain(HWND dialog);
