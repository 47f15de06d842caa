// Strings of the resource table, in the interface language.
#include "platform/window/pm_internal.h"

LONG WinLoadString(HAB, HMODULE resources, ULONG id, LONG bufferMax, PSZ buffer) {
  if (!buffer || bufferMax <= 0) return 0;
  buffer[0] = '\0';
  PCSZ text = pmFindString(resources, id);
  return text != nullptr ? pmCopyText(text, bufferMax, buffer) : 0;
}
