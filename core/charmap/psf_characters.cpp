/*
 * Finds the Unicode table behind a PSF font's glyphs, decodes it into per-glyph lists, and splices
 * a newly encoded table into the same place. Replacing reads the old table first, since only
 * decoding tells where it ends. The result is built in a separate buffer and moved into *content
 * last, so a failed step leaves the caller's bytes as they were.
 */
#include "core/charmap/psf_characters.h"

#include "core/bytes/little_endian.h"
#include "core/charmap/psf_table.h"

namespace {

constexpr std::size_t kPsf1ModeAt = 2;
constexpr std::size_t kPsf2FlagsAt = 12;

}  // namespace

bool readPsfCharacters(const std::uint8_t* data, std::size_t size, const PsfHeader& header,
                       GlyphCharacters* characters, PsfTableSpan* span, Reason* error) {
  const std::size_t count = static_cast<std::size_t>(header.shape.count);
  // The header parser has checked that the glyphs lie inside the data.
  const std::size_t start = static_cast<std::size_t>(header.glyphsEnd());
  *span = PsfTableSpan{start, 0};
  // The zero-length span set above stays, so a replacement inserts its table right behind the
  // glyphs and removes nothing.
  if (!header.hasTable) {
    characters->glyphs.assign(count, {});
    return true;
  }
  return decodePsfTable(header.kind, count, data + start, data + size, characters, &span->length,
                        error);
}

bool replacePsfCharacters(std::vector<std::uint8_t>* content, const PsfHeader& header,
                          const GlyphCharacters& characters, Reason* error) {
  GlyphCharacters old;
  PsfTableSpan span;
  if (!readPsfCharacters(content->data(), content->size(), header, &old, &span, error))
    return false;
  GlyphCharacters fitted = characters;
  // The table carries no count of its own: a list more or fewer than the header's glyphs would
  // misplace its end.
  resizeGlyphCharacters(&fitted, static_cast<std::size_t>(header.shape.count));
  std::vector<std::uint8_t> table;
  if (!encodePsfTable(fitted, header.kind, &table, error)) return false;
  std::vector<std::uint8_t> out(content->begin(),
                                content->begin() + static_cast<std::ptrdiff_t>(span.start));
  out.insert(out.end(), table.begin(), table.end());
  // With glyphs ending at 4100 and an old table of 600 bytes, the tail is copied from 4700.
  out.insert(out.end(), content->begin() + static_cast<std::ptrdiff_t>(span.start + span.length),
             content->end());
  if (header.kind == PsfKind::Psf1) {
    out[kPsf1ModeAt] = psf1ModeWithTable(out[kPsf1ModeAt], charactersHaveSequences(fitted));
  } else {
    writeLe32(out.data() + kPsf2FlagsAt, readLe32(out.data() + kPsf2FlagsAt) | kPsf2HasTable);
  }
  *content = std::move(out);
  return true;
}
