#include "document/font_document.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/document/font_document.h"
#include "core/font/font_size.h"
#include "platform/pm.h"
#include "state/editor_state.h"
#include "document/file_io.h"
#include "document/font_file_document.h"
#include "state/reason_text.h"
#include "state/resource_text.h"
#include "resources/ids.h"

namespace {
// Zero bytes behind the data, as readWholeFile leaves them.
constexpr std::uint32_t kZeroTail = 17;

// A buffer of the decompressed bytes in the form readWholeFile gives.
std::uint8_t* copyWithTail(const std::vector<std::uint8_t>& bytes) {
  PVOID memory = nullptr;
  const auto size = static_cast<std::uint32_t>(bytes.size());
  if (DosAllocMem(&memory, size + kZeroTail) != 0 || memory == nullptr) return nullptr;
  auto* buffer = static_cast<std::uint8_t*>(memory);
  std::memcpy(buffer, bytes.data(), size);
  std::memset(buffer + size, 0, kZeroTail);
  return buffer;
}
// BDF, PCF, hex, CPI, .cp, .fnt, .fon, yaff, draw: a document of its kind.
bool openFontFile(std::string* reason) {
  EditorState& s = editorState();
  std::vector<std::uint8_t> glyphs;
  Reason why;
  const FontFileOpen open = openFontFileDocument(s.fileData, s.fileSize, &glyphs, &why);
  if (open == FontFileOpen::NotOne) return true;
  if (open == FontFileOpen::Refused) {
    *reason = reasonText(why);
    forgetFontFileDocument();
    return false;
  }
  const FontFileDocument& d = fontFileDocument();
  if (!d.inPlace) {
    // The decoded glyphs are the working bytes.
    std::uint8_t* rows = copyWithTail(glyphs);
    if (rows == nullptr) {
      *reason = resourceText(IDS_NO_MEMORY_UNPACKED);
      forgetFontFileDocument();
      return false;
    }
    releaseFileBuffer(s.fileData);
    s.fileData = rows;
    s.fileSize = static_cast<std::uint32_t>(glyphs.size());
  }
  s.psfGlyphStart = d.glyphStart;
  s.glyphCount = d.shape.count;
  s.sizeChoice = sizeChoiceOfShape(d.shape.width, d.shape.height);
  s.fontOffset = s.psfGlyphStart;
  normaliseGlyphSize(s);
  return true;
}
}  // namespace

std::string documentKindText() {
  const EditorState& s = editorState();
  std::string kind = psfKindName(static_cast<PsfKind>(s.psfKind));
  if (kind.empty()) kind = fontFileKindText();
  if (s.documentGzip) kind += kind.empty() ? "gzip" : " gzip";
  return kind;
}

GlyphShape documentShape() {
  const EditorState& s = editorState();
  if (s.fileData != nullptr && fontFileDocument().format != FontFormat::Raw) return fontFileDocument().shape;
  if (s.fileData == nullptr || s.psfKind == static_cast<std::int32_t>(PsfKind::None)) {
    return GlyphShape{0, 0, 256};
  }
  const PsfHeader layout = documentLayout(s.fileData, s.fileSize);
  return layout.kind == PsfKind::None ? GlyphShape{0, 0, 256} : layout.shape;
}

void forgetWorkingDocument() {
  EditorState& s = editorState();
  s.psfKind = static_cast<std::int32_t>(PsfKind::None);
  s.documentGzip = 0;
  s.psfGlyphStart = 0;
  s.glyphCount = 256;
  forgetFontFileDocument();
}

bool decodeWorkingDocument(std::string* reason) {
  EditorState& s = editorState();
  forgetWorkingDocument();
  FontDocument document;
  Reason why;
  const DocumentRead read =
      readFontDocument(s.fileData, s.fileSize, &document, &why, kMaxInflatedBytes, GzipContent::Any);
  if (read == DocumentRead::Refused) {
    *reason = reasonText(why);
    return false;
  }
  if (read == DocumentRead::Raw && !document.gzip) return openFontFile(reason);
  // A gzip file is edited as its content, whatever that is.
  if (document.gzip) {
    std::uint8_t* inflated = copyWithTail(document.inflated);
    if (inflated == nullptr) {
      *reason = resourceText(IDS_NO_MEMORY_UNPACKED);
      return false;
    }
    releaseFileBuffer(s.fileData);
    s.fileData = inflated;
    s.fileSize = static_cast<std::uint32_t>(document.inflated.size());
    s.documentGzip = 1;
  }
  if (read == DocumentRead::Raw) return openFontFile(reason);
  s.psfKind = static_cast<std::int32_t>(document.layout.kind);
  s.psfGlyphStart = document.layout.headerSize;
  s.glyphCount = document.layout.shape.count;
  // The header's shape, kept here until settleDocumentView applies it.
  s.sizeChoice = sizeChoiceOfShape(document.layout.shape.width, document.layout.shape.height);
  s.fontOffset = s.psfGlyphStart;
  normaliseGlyphSize(s);
  return true;
}

void settleDocumentView() {
  EditorState& s = editorState();
  if (s.fileData != nullptr && fontFileDocument().format != FontFormat::Raw) {
    // As for PSF: the font's shape, from its first glyph unless the
    // remembered view has that shape and lies among the glyphs.
    const FontFileDocument& d = fontFileDocument();
    const std::int32_t shape = sizeChoiceOfShape(d.shape.width, d.shape.height);
    if (s.sizeChoice == shape && s.fontOffset >= d.glyphStart && s.fontOffset < s.fileSize) return;
    s.sizeChoice = shape;
    s.fontOffset = d.glyphStart;
    normaliseGlyphSize(s);
    return;
  }
  if (s.fileData == nullptr || s.psfKind == static_cast<std::int32_t>(PsfKind::None)) return;
  const PsfHeader layout = documentLayout(s.fileData, s.fileSize);
  if (layout.kind == PsfKind::None) return;
  const std::int32_t header = sizeChoiceOfShape(layout.shape.width, layout.shape.height);
  // A remembered view of the header's shape stays, unless it starts inside
  // the header (as a view of the file's raw bytes may have).
  if (s.sizeChoice == header && s.fontOffset >= layout.headerSize && s.fontOffset < s.fileSize) {
    return;
  }
  s.sizeChoice = header;
  s.fontOffset = layout.headerSize;
  normaliseGlyphSize(s);
}

int writeWorkingDocument(const char* path, std::string* keptBackup) {
  const EditorState& s = editorState();
  const std::uint8_t* content = s.fileData;
  std::uint32_t contentSize = s.fileSize;
  std::vector<std::uint8_t> encoded;
  if (fontFileDocument().format != FontFormat::Raw && !fontFileDocument().inPlace) {
    // A decoded font is written in its kind over the file it came from.
    Reason why;
    if (!encodeFontFileDocument(s.fileData, s.fileSize, &encoded, &why)) return EINVAL;
    content = encoded.data();
    contentSize = static_cast<std::uint32_t>(encoded.size());
  }
  if (!s.documentGzip) return writeWholeFile(path, content, contentSize, keptBackup);
  std::vector<std::uint8_t> compressed;
  if (!gzipCompress(content, contentSize, &compressed)) return ENOMEM;
  return writeWholeFile(path, compressed.data(), static_cast<std::uint32_t>(compressed.size()), keptBackup);
}
