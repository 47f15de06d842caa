/*
 * Keeps the path through its last slash: "fonts/a.fnt" leaves "fonts/" before the mask.
 */
#include "core/text/file_mask.h"

std::string maskFromPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "*.*";
  return path.substr(0, slash + 1) + "*.*";
}
