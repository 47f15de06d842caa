// The lines of the key and mouse list (dialog 550), one string each.
#pragma once

extern const char* const keysHelpLines[];
extern const unsigned keysHelpLineCount;
