/*
 * Swaps two glyph drawings and, in a PSF font whose Unicode table can be read and encoded again at
 * the same length, their table entries too. The new table is prepared before any byte changes, so
 * a failed check can still fall back to the plain byte exchange. Drawings and table then go
 * through one change.
 */
#include "document/glyph_exchange.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/charmap/psf_characters.h"
#include "core/charmap/psf_table.h"
#include "core/document/font_document.h"
#include "state/editor_state.h"
#include "document/file_changes.h"

namespace {

// The index of the glyph at `offset` of the header's glyphs; -1 when the
// bytes are not exactly one of them.
long glyphAt(const PsfHeader& header, std::uint32_t offset, std::uint32_t length) {
  // The offset is tested before the unsigned subtraction, which would wrap. With a 32-byte header
  // and 16-byte glyphs, offset 64 is glyph 2, while offset 70 falls inside a glyph and gives -1.
  if (length != header.glyphBytes || offset < header.headerSize) return -1;
  const std::uint64_t inside = offset - header.headerSize;
  if (inside % header.glyphBytes != 0) return -1;
  const std::uint64_t g = inside / header.glyphBytes;
  return g < static_cast<std::uint64_t>(header.shape.count) ? static_cast<long>(g) : -1;
}

}  // namespace

int exchangeGlyphs(std::uint32_t a, std::uint32_t b, std::uint32_t length) {
  EditorState& s = editorState();
  if (s.file.bytes.data() == nullptr || s.file.psfKind == PsfKind::None)
    return exchangeFileBytes(a, b, length);
  const PsfHeader header = documentLayout(s.file.bytes.data(), s.file.bytes.size());
  const long ga = glyphAt(header, a, length), gb = glyphAt(header, b, length);
  if (!header.hasTable || ga < 0 || gb < 0 || ga == gb) return exchangeFileBytes(a, b, length);
  GlyphCharacters characters;
  PsfTableSpan span;
  Reason reason;
  if (!readPsfCharacters(s.file.bytes.data(), s.file.bytes.size(), header, &characters, &span, &reason))
    return exchangeFileBytes(a, b, length);  // a damaged table: the drawings only
  swapGlyphCharacters(&characters, static_cast<std::size_t>(ga), static_cast<std::size_t>(gb));
  std::vector<std::uint8_t> table;
  // A table of another length would not fit the span it overwrites.
  if (!encodePsfTable(characters, header.kind, &table, &reason) || table.size() != span.length)
    return exchangeFileBytes(a, b, length);
  // One step from the first glyph to the end of the table.
  const std::uint32_t from = std::min(a, b);
  const std::uint32_t to = static_cast<std::uint32_t>(span.start + span.length);
  // at stands for file offset from, which is subtracted from each position: with a = 96 and b =
  // 64, glyph a lies at + 32.
  return changeFileSpan(from, to - from, [&](std::uint8_t* at) {
    std::vector<std::uint8_t> first(at + (a - from), at + (a - from) + length);
    std::memcpy(at + (a - from), at + (b - from), length);
    std::memcpy(at + (b - from), first.data(), length);
    std::memcpy(at + (span.start - from), table.data(), table.size());
  });
}
