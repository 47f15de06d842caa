// The string ids of the readers' reasons: one a code, from
// kReasonStringBase on, in both string tables.
#pragma once

#include "core/reason/reason.h"

constexpr unsigned kReasonStringBase = 3000;

constexpr unsigned reasonStringId(ReasonCode code) {
  return kReasonStringBase + static_cast<unsigned>(code);
}
