// The program's standard file dialog: a cleared FILEDLG with our hook, the
// given flags, title and initial name.
#pragma once

#include <string>

#include "platform/pm.h"

// Runs the dialog modally with `owner` (HWND_DESKTOP as parent) and clears
// activeDialog when it has ended. title null: the system's default title.
// Returns TRUE when the user confirmed it (the dialog was shown and ended
// with DID_OK); the full chosen name is then in *chosen. Names of any
// length, the initial one and the chosen one.
// validate (may be null) answers FDM_VALIDATE for a chosen name of a
// Save As dialog: zero keeps the dialog open.
BOOL runFileDialog(HWND owner, ULONG flags, PCSZ title, const std::string& initialName,
                   std::string* chosen, PFNWP validate = nullptr);
