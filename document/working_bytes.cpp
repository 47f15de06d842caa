/*
 * Overwrites part of the loaded file in place, marking it modified only when a byte differs.
 */
#include "document/working_bytes.h"

#include <cstring>

#include "app/editor_state.h"

bool replaceWorkingBytes(std::uint32_t offset, const std::uint8_t* bytes, std::uint32_t count) {
  EditorState& s = editorState();
  if (s.fileData == nullptr || offset >= s.fileSize) return false;
  // The check above keeps this subtraction from wrapping: size 100, offset 90, count 20 gives 10.
  const std::uint32_t inside = s.fileSize - offset < count ? s.fileSize - offset : count;
  if (std::memcmp(s.fileData + offset, bytes, inside) == 0) return false;
  std::memcpy(s.fileData + offset, bytes, inside);
  s.fileModified = 1;
  return true;
}
