// A reader's reason in the interface's language, through the string tables.
#pragma once

#include <string>

#include "core/reason/reason.h"

std::string reasonText(const Reason& reason);
