#include "core/text/file_mask.h"

#include <cstring>

namespace {
constexpr char kAllFiles[] = "*.*";
constexpr std::size_t kMaskSize = 260;
}  // namespace

void setMaskFromPath(char* mask, const char* path) {
  const std::size_t pathLength = strnlen(path, kMaskSize);
  const char* slash = nullptr;
  for (std::size_t i = 0; i < pathLength; ++i) {
    if (path[i] == '/') slash = path + i;
  }
  std::strcpy(mask, kAllFiles);
  if (slash == nullptr) return;
  // The folder keeps its closing '/'; with "*.*" and the zero it must fit
  // the mask, or the dialogs start with the plain "*.*".
  const std::size_t folderLength = static_cast<std::size_t>(slash - path) + 1;
  if (folderLength + sizeof kAllFiles > kMaskSize) return;
  std::memcpy(mask, path, folderLength);
  std::memcpy(mask + folderLength, kAllFiles, sizeof kAllFiles);
}
