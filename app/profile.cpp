// Placeholder until its subsystem is built.
#include "app/profile.h"

void readProfile(HINI) {}
void resetProfile(HINI) {}
void writeProfile() {}
void rememberWorkingFile() {}
void recallViewSettings() {}
void fillHistoryMenu() {}
