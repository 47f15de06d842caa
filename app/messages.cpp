// Placeholder until its subsystem is built.
#include "app/messages.h"

void showInfo(ULONG) {}
void showError(ULONG) {}
void showErrorFor(ULONG, const char*) {}
