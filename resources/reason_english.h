// A reason as English text, from the English string table whatever the
// interface's language: for pmvexa-tool, which speaks English only.
#pragma once

#include <string>

#include "core/reason/reason.h"

std::string englishReasonText(const Reason& reason);
