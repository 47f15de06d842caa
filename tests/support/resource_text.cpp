/*
 * Searches the program's string table linearly; the first matching id wins.
 */
#include "tests/support/resource_text.h"

#include "resources/resource_parts.h"

std::string resourceString(ULONG id) {
  for (ULONG i = 0; i < programStringCount; ++i) {
    if (programStrings[i].id == id) return programStrings[i].text;
  }
  return "<missing string>";
}
