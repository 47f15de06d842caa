// The settings profile "pmVexa.ini": window position and five-file history.
#pragma once

#include "platform/pm.h"

void readProfile(HINI profile);
void resetProfile(HINI profile);
void writeProfile();
void rememberWorkingFile();
void recallViewSettings();
void fillHistoryMenu();
