#include "state/resource_text.h"

namespace {
constexpr LONG kLongestText = 2048;  // bytes; the longest string is the help text
}  // namespace

std::string resourceText(ULONG stringId) {
  char text[kLongestText];
  WinLoadString(NULLHANDLE, NULLHANDLE, stringId, sizeof text, text);
  return text;
}
