/*
 * Turns a loaded file into editable glyph bytes and, on saving, back into its own format.
 * decodeWorkingDocument clears the previous kind, unpacks compressed content and takes the layout
 * from a PSF header; for other content openFontFile tries the remaining font formats. The results
 * stay in EditorState and the font file document, where the kind, shape and writing functions find
 * them. settleDocumentView comes after decoding and decides whether a remembered view may stay.
 */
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
#include "document/font_file_document.h"
#include "state/reason_text.h"
#include "state/resource_text.h"
#include "resources/ids.h"

namespace {
// BDF, PCF, hex, CPI, .cp, .fnt, .fon, yaff, draw: a document of its kind.
bool openFontFile(std::string* reason) {
  EditorState& s = editorState();
  std::vector<std::uint8_t> glyphs;
  Reason why;
  const FontFileOpen open = openFontFileDocument(s.file.bytes.data(), s.file.bytes.size(), &glyphs, &why);
  // Content of no known font format is a success: it stays raw, with the 256 glyphs and zero start
  // that forgetWorkingDocument set.
  if (open == FontFileOpen::NotOne) return true;
  if (open == FontFileOpen::Refused) {
    *reason = reasonText(why);
    // Without this, documentShape and writeWorkingDocument could still take the refused file for
    // an open font.
    forgetFontFileDocument();
    return false;
  }
  const FontFileDocument& d = fontFileDocument();
  // The decoded glyphs are the working bytes.
  if (!d.inPlace && !s.file.bytes.assign(glyphs.data(), static_cast<std::uint32_t>(glyphs.size()))) {
    *reason = resourceText(IDS_NO_MEMORY_UNPACKED);
    forgetFontFileDocument();
    return false;
  }
  // These values are taken after the bytes were replaced, because glyphStart is used as an offset
  // into the working bytes, decoded or in place.
  s.file.psfGlyphStart = d.glyphStart;
  s.view.glyphCount = d.shape.count;
  s.view.sizeChoice = sizeChoiceOfShape(d.shape.width, d.shape.height);
  s.view.fontOffset = s.file.psfGlyphStart;
  normaliseGlyphSize(s);
  return true;
}
}  // namespace

std::string documentKindText() {
  const EditorState& s = editorState();
  std::string kind = psfKindName(s.file.psfKind);
  // The font file kind is asked for only when there is no PSF name, so the packing name can follow
  // either.
  if (kind.empty()) kind = fontFileKindText();
  if (s.file.packing != Packing::None)
    kind += std::string(kind.empty() ? "" : " ") + packingName(s.file.packing);
  return kind;
}

GlyphShape documentShape() {
  const EditorState& s = editorState();
  if (s.file.bytes.data() != nullptr && fontFileDocument().format != FontFormat::Raw)
    return fontFileDocument().shape;
  if (s.file.bytes.data() == nullptr || s.file.psfKind == PsfKind::None) {
    return GlyphShape{0, 0, 256};
  }
  // The header is parsed on each call, so the answer follows edits; if it no longer reads as PSF,
  // the raw shape is returned.
  const PsfHeader layout = documentLayout(s.file.bytes.data(), s.file.bytes.size());
  return layout.kind == PsfKind::None ? GlyphShape{0, 0, 256} : layout.shape;
}

// Leaves the bytes, sizeChoice and fontOffset alone; only the kind, packing, glyph start and count
// are reset.
void forgetWorkingDocument() {
  EditorState& s = editorState();
  s.file.psfKind = PsfKind::None;
  s.file.packing = Packing::None;
  s.file.psfGlyphStart = 0;
  s.view.glyphCount = 256;
  forgetFontFileDocument();
}

bool decodeWorkingDocument(std::string* reason) {
  EditorState& s = editorState();
  // The reset comes first so that a refused file does not keep the kind of the one before it.
  forgetWorkingDocument();
  FontDocument document;
  Reason why;
  const DocumentRead read = readFontDocument(s.file.bytes.data(), s.file.bytes.size(), &document,
                                             &why, kMaxInflatedBytes, GzipContent::Any);
  if (read == DocumentRead::Refused) {
    *reason = reasonText(why);
    return false;
  }
  if (read == DocumentRead::Raw && !document.packed()) return openFontFile(reason);
  // A compressed file is edited as its content, whatever that is.
  if (document.packed()) {
    // The unpacked bytes must be in place before openFontFile runs, as it examines file.bytes and
    // not the document read here.
    if (!s.file.bytes.assign(document.inflated.data(),
                             static_cast<std::uint32_t>(document.inflated.size()))) {
      *reason = resourceText(IDS_NO_MEMORY_UNPACKED);
      return false;
    }
    s.file.packing = document.packing;
  }
  // A gzip-compressed BDF font gets here: it opens as BDF while the packing stays gzip, so saving
  // encodes and then compresses it.
  if (read == DocumentRead::Raw) return openFontFile(reason);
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
  if (s.file.bytes.data() != nullptr && fontFileDocument().format != FontFormat::Raw) {
    // As for PSF: the font's shape, from its first glyph unless the
    // remembered view has that shape and lies among the glyphs.
    const FontFileDocument& d = fontFileDocument();
    const std::int32_t shape = sizeChoiceOfShape(d.shape.width, d.shape.height);
    // Both the shape and the offset must fit; a remembered offset past the end, perhaps from a
    // longer file, sends the view back to the first glyph.
    if (s.view.sizeChoice == shape && s.view.fontOffset >= d.glyphStart &&
        s.view.fontOffset < s.file.bytes.size())
      return;
    s.view.sizeChoice = shape;
    s.view.fontOffset = d.glyphStart;
    normaliseGlyphSize(s);
    return;
  }
  if (s.file.bytes.data() == nullptr || s.file.psfKind == PsfKind::None) return;
  const PsfHeader layout = documentLayout(s.file.bytes.data(), s.file.bytes.size());
  if (layout.kind == PsfKind::None) return;
  // With a 32-byte header and 8x16 glyphs, a remembered 8x16 view at offset 48 stays, while one at
  // 0 moves to 32.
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
  const std::uint8_t* content = s.file.bytes.data();
  std::uint32_t contentSize = s.file.bytes.size();
  // Declared outside the block below because content may point into it until the file is written.
  std::vector<std::uint8_t> encoded;
  if (fontFileDocument().format != FontFormat::Raw && !fontFileDocument().inPlace) {
    // A decoded font is written in its kind over the file it came from.
    Reason why;
    // A failed encoding returns before anything is written, so the file on disk stays as it was.
    if (!encodeFontFileDocument(content, contentSize, &encoded, &why)) return EINVAL;
    content = encoded.data();
    contentSize = static_cast<std::uint32_t>(encoded.size());
  }
  if (s.file.packing == Packing::None)
    return writeWholeFile(path, content, contentSize, keptBackup, flags);
  std::vector<std::uint8_t> compressed;
  // Packing comes last, the reverse of the order on loading, and its failure also leaves the disk
  // untouched.
  if (!packAs(s.file.packing, content, contentSize, &compressed)) return ENOMEM;
  return writeWholeFile(path, compressed.data(), static_cast<std::uint32_t>(compressed.size()), keptBackup,
                        flags);
}
