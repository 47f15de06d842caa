// The File menu's Open and Save As: they ask for the path in the file dialog,
// then load or write the working file.
#pragma once

#include "platform/pm.h"

void openFileCommand(HWND owner);
// 0 when the file was written under the chosen name; nonzero when the
// dialog was cancelled or the write failed (reported, nothing lost).
int saveFileAsCommand(HWND owner);
