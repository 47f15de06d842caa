#include "document/font_document.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/document/font_document.h"
#include "core/packed/unpack.h"
#include "core/font/font_size.h"
#include "platform/pm.h"
#include "state/editor_state.h"
#include "document/file_io.h"
#include "state/reason_text.h"
#include "state/resource_text.h"
#include "resources/ids.h"

std::string documentKindText() {
  const EditorState& s = editorState();
  std::string kind = psfKindName(s.file.psfKind);
  if (s.file.packing != Packing::None)
    kind += std::string(kind.empty() ? "" : " ") + packingName(s.file.packing);
  return kind;
}

GlyphShape documentShape() {
  const EditorState& s = editorState();
  if (s.file.bytes.data() == nullptr || s.file.psfKind == PsfKind::None) {
    return GlyphShape{0, 0, 256};
  }
  const PsfHeader layout = documentLayout(s.file.bytes.data(), s.file.bytes.size());
  return layout.kind == PsfKind::None ? GlyphShape{0, 0, 256} : layout.shape;
}

void forgetWorkingDocument() {
  EditorState& s = editorState();
  s.file.psfKind = PsfKind::None;
  s.file.packing = Packing::None;
  s.file.psfGlyphStart = 0;
  s.view.glyphCount = 256;
}

bool decodeWorkingDocument(std::string* reason) {
  EditorState& s = editorState();
  forgetWorkingDocument();
  FontDocument document;
  Reason why;
  const DocumentRead read = readFontDocument(s.file.bytes.data(), s.file.bytes.size(), &document,
                                             &why, kMaxInflatedBytes, GzipContent::Any);
  if (read == DocumentRead::Refused) {
    *reason = reasonText(why);
    return false;
  }
  if (read == DocumentRead::Raw && !document.packed()) return true;
  // A compressed file is edited as its content, whatever that is.
  if (document.packed()) {
    if (!s.file.bytes.assign(document.inflated.data(),
                             static_cast<std::uint32_t>(document.inflated.size()))) {
      *reason = resourceText(IDS_NO_MEMORY_UNPACKED);
      return false;
    }
    s.file.packing = document.packing;
  }
  if (read == DocumentRead::Raw) return true;
  s.file.psfKind = document.layout.kind;
  s.file.psfGlyphStart = document.layout.headerSize;
  s.view.glyphCount = document.layout.shape.count;
  // The header's shape, kept here until settleDocumentView applies it.
  s.view.sizeChoice = sizeChoiceOfShape(document.layout.shape.width, document.layout.shape.height);
  s.view.fontOffset = s.file.psfGlyphStart;
  normaliseGlyphSize(s);
  return true;
}

void settleDocumentView() {
  EditorState& s = editorState();
  if (s.file.bytes.data() == nullptr || s.file.psfKind == PsfKind::None) return;
  const PsfHeader layout = documentLayout(s.file.bytes.data(), s.file.bytes.size());
  if (layout.kind == PsfKind::None) return;
  const std::int32_t header = sizeChoiceOfShape(layout.shape.width, layout.shape.height);
  // A remembered view of the header's shape stays, unless it starts inside
  // the header (as a view of the file's raw bytes may have).
  if (s.view.sizeChoice == header && s.view.fontOffset >= layout.headerSize &&
      s.view.fontOffset < s.file.bytes.size()) {
    return;
  }
  s.view.sizeChoice = header;
  s.view.fontOffset = layout.headerSize;
  normaliseGlyphSize(s);
}

int writeWorkingDocument(const char* path, std::string* keptBackup, unsigned flags) {
  const EditorState& s = editorState();
  if (s.file.packing == Packing::None)
    return writeWholeFile(path, s.file.bytes.data(), s.file.bytes.size(), keptBackup, flags);
  std::vector<std::uint8_t> compressed;
  if (!packAs(s.file.packing, s.file.bytes.data(), s.file.bytes.size(), &compressed)) return ENOMEM;
  return writeWholeFile(path, compressed.data(), static_cast<std::uint32_t>(compressed.size()), keptBackup,
                        flags);
}
