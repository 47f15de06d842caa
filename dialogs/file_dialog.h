// The program's standard file dialog: a cleared FILEDLG with our hook, the
// given flags, title and initial name.
#pragma once

#include "platform/pm.h"

// Runs the dialog modally with `owner` (HWND_DESKTOP as parent) and clears
// activeDialog when it has ended. title null: the system's default title.
// Returns TRUE when the user confirmed it (the dialog was shown and ended
// with DID_OK); the full chosen name is then in chosen (CCHMAXPATH bytes).
// A chosen path too long for that is reported (message 1028) and FALSE.
BOOL runFileDialog(HWND owner, ULONG flags, PCSZ title, const char* initialName, char* chosen);
