// A string of the resource table as a std::string, in the interface language.
#pragma once

#include <string>

#include "platform/pm.h"

std::string resourceText(ULONG stringId);
