/*
 * Fetches the string for the reason's code and has formatReason complete it.
 */
#include "state/reason_text.h"

#include "resources/reason_ids.h"
#include "state/resource_text.h"

std::string reasonText(const Reason& reason) {
  return formatReason(resourceText(reasonStringId(reason.code)).c_str(), reason);
}
