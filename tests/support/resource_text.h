// The texts of the program's string table, as the tests compare them.
#pragma once

#include <string>

#include "platform/pm.h"

// The string `id` of the program's table; "<missing string>" when there is
// none, so that a wrong id fails the comparison instead of crashing.
std::string resourceString(ULONG id);
