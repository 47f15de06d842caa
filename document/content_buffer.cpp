/*
 * Builds zero-tailed buffers from bytes in memory and refits the view after the working content
 * was replaced. followDocumentContent reads fileData and fileSize from EditorState, so both must
 * describe the new content before it is called.
 */
#include "document/content_buffer.h"

#include <cstring>

#include "core/document/font_document.h"
#include "core/font/font_size.h"
#include "platform/pm.h"
#include "state/editor_state.h"

namespace {
// As readWholeFile leaves behind the data.
constexpr std::uint32_t kZeroTail = 17;
}  // namespace

std::uint8_t* bufferWithTail(const std::uint8_t* bytes, std::uint32_t size) {
  PVOID memory = nullptr;
  if (DosAllocMem(&memory, size + kZeroTail) != 0 || memory == nullptr) return nullptr;
  auto* buffer = static_cast<std::uint8_t*>(memory);
  if (bytes != nullptr && size != 0) std::memcpy(buffer, bytes, size);
  else std::memset(buffer, 0, size);
  std::memset(buffer + size, 0, kZeroTail);
  return buffer;
}

void followDocumentContent() {
  EditorState& s = editorState();
  const PsfHeader layout = documentLayout(s.fileData, s.fileSize);
  s.psfKind = static_cast<std::int32_t>(layout.kind);
  if (layout.kind == PsfKind::None) {
    s.psfGlyphStart = 0;
    s.glyphCount = 256;
    // Raw bytes have no fixed glyph start, so the old offset stays while it lies inside: with 4096
    // bytes, 4095 stays and 4096 becomes 0.
    if (s.fontOffset >= s.fileSize) s.fontOffset = 0;
    normaliseGlyphSize(s);
    return;
  }
  s.psfGlyphStart = layout.headerSize;
  s.glyphCount = layout.shape.count;
  s.sizeChoice = sizeChoiceOfShape(layout.shape.width, layout.shape.height);
  s.fontOffset = layout.headerSize;
  normaliseGlyphSize(s);
}
