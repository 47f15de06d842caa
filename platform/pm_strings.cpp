// Strings of the resource table.
#include "platform/pm_internal.h"

// Copies the first non-null text with the id through pmCopyText; a failed lookup leaves the buffer
// an empty string and returns 0.
LONG WinLoadString(HAB, HMODULE resources, ULONG id, LONG bufferMax, PSZ buffer) {
  if (!buffer || bufferMax <= 0) return 0;
  buffer[0] = '\0';
  const PmResourceSet* r = pmResources(resources);
  if (!r || !r->strings) return 0;
  for (ULONG i = 0; i < r->stringCount; ++i) {
    if (r->strings[i].id == id && r->strings[i].text) {
      return pmCopyText(r->strings[i].text, bufferMax, buffer);
    }
  }
  return 0;
}
