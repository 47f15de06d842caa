// Loading a whole 8xN font from a file of its own and writing it to one.
#pragma once

#include "platform/pm.h"

void importFont(HWND owner);
void exportFont(HWND owner);
