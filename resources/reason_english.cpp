/*
 * Finds the reason's string id in the English table and formats that row's text, or returns an
 * empty string.
 */
#include "resources/reason_english.h"

#include "resources/reason_ids.h"
#include "resources/resource_parts.h"

std::string englishReasonText(const Reason& reason) {
  const unsigned id = reasonStringId(reason.code);
  for (ULONG i = 0; i < englishStringCount; ++i) {
    if (englishStrings[i].id == id) return formatReason(englishStrings[i].text, reason);
  }
  return {};
}
