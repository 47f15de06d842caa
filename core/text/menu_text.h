// Menu item texts built at run time.
#pragma once

#include <string>

// The File menu's history item of `row` (0 to 4): "~1 " to "~5 " (the digit
// as its mnemonic) before the file name, whose own "~" are doubled so that
// they show as themselves.
std::string historyItemText(int row, const char* fileName);
