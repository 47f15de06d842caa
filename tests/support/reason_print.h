// A reason in test messages: its English text, as pmvexa-tool prints it.
#pragma once

#include <ostream>

#include "core/reason/reason.h"
#include "resources/reason_english.h"

inline std::ostream& operator<<(std::ostream& os, const Reason& reason) {
  return os << englishReasonText(reason);
}
