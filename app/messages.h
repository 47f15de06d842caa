// The program's message boxes: desktop as parent and owner, window id 1001,
// caption string 1020, one OK button. They wait until the box is closed.
#pragma once

#include "platform/pm.h"

void showInfo(ULONG stringId);                      // MB_OK | MB_INFORMATION | MB_MOVEABLE
void showError(ULONG stringId);                     // MB_OK | MB_ERROR | MB_MOVEABLE
void showErrorFor(ULONG stringId, const char* text);  // string as format, its "%s" takes text
void showInfoFor(ULONG stringId, const char* text);   // the same as information
