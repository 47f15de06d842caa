// Placeholder until its subsystem is built.
#include "app/startup.h"

int pmVexaMain(int, char**) { return 1; }
