#include "document/working_bytes.h"

#include <cstring>

#include "state/editor_state.h"
#include "document/file_changes.h"

bool replaceWorkingBytes(std::uint32_t offset, const std::uint8_t* bytes, std::uint32_t count) {
  const EditorState& s = editorState();
  if (s.file.bytes.data() == nullptr || offset >= s.file.bytes.size()) return false;
  const std::uint32_t inside =
      s.file.bytes.size() - offset < count ? s.file.bytes.size() - offset : count;
  // An import that changes nothing leaves the file unmodified and makes no
  // undo step.
  if (std::memcmp(s.file.bytes.data() + offset, bytes, inside) == 0) return false;
  return writeFileBytes(offset, bytes, inside) == 0;
}
