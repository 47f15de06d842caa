#include "document/working_bytes.h"

#include <cstring>

#include "state/editor_state.h"
#include "document/file_changes.h"

bool replaceWorkingBytes(std::uint32_t offset, const std::uint8_t* bytes, std::uint32_t count) {
  const EditorState& s = editorState();
  if (s.fileData == nullptr || offset >= s.fileSize) return false;
  const std::uint32_t inside = s.fileSize - offset < count ? s.fileSize - offset : count;
  // An import that changes nothing leaves the file unmodified and makes no
  // undo step.
  if (std::memcmp(s.fileData + offset, bytes, inside) == 0) return false;
  return writeFileBytes(offset, bytes, inside) == 0;
}
