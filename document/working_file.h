// The working file: loading, saving under its name, the title.
#pragma once

#include "platform/pm.h"

void loadWorkingFile();
// Writes file.bytes to fileName. Success clears fileModified and returns 0; a
// failure shows the file-not-accessible message with the path and the
// system's reason, keeps fileModified and returns 1.
int saveWorkingFile();
// The main window title for the current state: the title prefix (IDS_TITLE_PREFIX) plus the first 50
// characters of fileName while a file is loaded, appTitle otherwise.
void buildMainTitle(char* title, unsigned titleSize);
// Shows the title of buildMainTitle on the main frame once it exists;
// start-up builds the first title itself.
void showMainTitle();
