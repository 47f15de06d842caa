// The File menu's Open and Save As: they ask for the path in the file dialog,
// then load or write the working file.
#pragma once

#include "platform/pm.h"

void openFileCommand(HWND owner);
void saveFileAsCommand(HWND owner);
