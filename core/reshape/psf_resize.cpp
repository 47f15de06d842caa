/*
 * Rebuilds a PSF font in a new cell size and glyph count from its parsed header and raw bytes. The
 * characters are read and fitted to the new count, the header is patched or replaced, the kept
 * glyphs are reshaped one by one, and the table is encoded again for the kind the new header has.
 * The result grows in file order in a local buffer. A separate check tells whether the glyphs from
 * a given one on hold anything.
 */
#include "core/reshape/psf_resize.h"

#include "core/bytes/little_endian.h"
#include "core/charmap/psf_characters.h"
#include "core/charmap/psf_table.h"
#include "core/reshape/blank_psf.h"

namespace {

constexpr std::size_t kPsf1ModeAt = 2;
constexpr std::size_t kPsf1HeightAt = 3;
constexpr std::size_t kPsf2FlagsAt = 12;
constexpr std::size_t kPsf2CountAt = 16;
constexpr std::size_t kPsf2GlyphBytesAt = 20;
constexpr std::size_t kPsf2HeightAt = 24;
constexpr std::size_t kPsf2WidthAt = 28;

// PSF1 stores no width, and its mode byte tells only 256 from 512 glyphs; an 8x16 font grown from
// 256 to 300 glyphs therefore becomes a PSF2.
bool staysPsf1(const PsfHeader& header, const GlyphShape& to) {
  return header.kind == PsfKind::Psf1 && to.width == 8 && (to.count == 256 || to.count == 512);
}

// The new header: the old one's bytes with the shape fields changed, or a
// PSF2 header for a PSF1 that cannot stay one.
std::vector<std::uint8_t> newHeader(const std::vector<std::uint8_t>& content,
                                    const PsfHeader& header, const GlyphShape& to,
                                    PsfKind* kind) {
  if (header.kind == PsfKind::Psf1 && !staysPsf1(header, to)) {
    *kind = PsfKind::Psf2;
    return psf2Header(to, header.hasTable);
  }
  *kind = header.kind;
  // Copying headerSize bytes keeps the fields not patched below, also when a PSF2 header is longer
  // than the standard one.
  std::vector<std::uint8_t> out(content.begin(), content.begin() + header.headerSize);
  if (header.kind == PsfKind::Psf1) {
    out[kPsf1ModeAt] = static_cast<std::uint8_t>(
        to.count == 512 ? out[kPsf1ModeAt] | kPsf1Mode512 : out[kPsf1ModeAt] & ~kPsf1Mode512);
    out[kPsf1HeightAt] = static_cast<std::uint8_t>(to.height);
  } else {
    writeLe32(out.data() + kPsf2CountAt, static_cast<std::uint32_t>(to.count));
    writeLe32(out.data() + kPsf2GlyphBytesAt, static_cast<std::uint32_t>(to.glyphBytes()));
    writeLe32(out.data() + kPsf2HeightAt, static_cast<std::uint32_t>(to.height));
    writeLe32(out.data() + kPsf2WidthAt, static_cast<std::uint32_t>(to.width));
  }
  return out;
}

}  // namespace

bool resizePsfContent(const std::vector<std::uint8_t>& content, const PsfHeader& header,
                      const GlyphShape& to, CellAnchor anchor, std::vector<std::uint8_t>* out,
                      Reason* error) {
  GlyphCharacters characters;
  PsfTableSpan span;
  if (!readPsfCharacters(content.data(), content.size(), header, &characters, &span, error))
    return false;
  // Cut before encoding, so a character of a dropped glyph can neither reach the new table nor
  // make it fail.
  resizeGlyphCharacters(&characters, static_cast<std::size_t>(to.count));
  PsfKind kind = header.kind;
  std::vector<std::uint8_t> result = newHeader(content, header, to, &kind);
  const std::size_t glyphsAt = result.size();
  result.resize(glyphsAt + static_cast<std::size_t>(to.fontBytes()), 0);
  const GlyphShape& from = header.shape;
  const int kept = from.count < to.count ? from.count : to.count;
  // Source and target have their own strides: from 8x16 to 9x16, glyph 3 is read at byte 48 of the
  // old bitmaps and written at byte 96 of the new ones.
  for (int g = 0; g < kept; ++g)
    reshapeGlyphAnchored(content.data() + header.headerSize +
                             static_cast<std::size_t>(g) * header.glyphBytes,
                         from,
                         result.data() + glyphsAt + static_cast<std::size_t>(g) * to.glyphBytes(),
                         to, anchor);
  if (header.hasTable) {
    std::vector<std::uint8_t> table;
    if (!encodePsfTable(characters, kind, &table, error)) return false;
    result.insert(result.end(), table.begin(), table.end());
    // The mode is set from the fitted characters, since cutting glyphs may have removed the last
    // sequence.
    if (kind == PsfKind::Psf1)
      result[kPsf1ModeAt] =
          psf1ModeWithTable(result[kPsf1ModeAt], charactersHaveSequences(characters));
    else
      writeLe32(result.data() + kPsf2FlagsAt,
                readLe32(result.data() + kPsf2FlagsAt) | kPsf2HasTable);
  }
  // What follows the old table is copied; a new table, if any, is already in place.
  result.insert(result.end(), content.begin() + static_cast<std::ptrdiff_t>(span.start + span.length),
                content.end());
  *out = std::move(result);
  return true;
}

bool glyphsFromHaveContent(const std::vector<std::uint8_t>& content, const PsfHeader& header,
                           std::size_t first) {
  const std::size_t count = static_cast<std::size_t>(header.shape.count);
  // The bitmaps are tested first, so the table is read only when they are all zero from `first`
  // on.
  for (std::size_t g = first; g < count; ++g) {
    const std::uint8_t* glyph = content.data() + header.headerSize + g * header.glyphBytes;
    for (std::uint32_t i = 0; i < header.glyphBytes; ++i)
      if (glyph[i] != 0) return true;
  }
  GlyphCharacters characters;
  PsfTableSpan span;
  Reason why;
  if (!readPsfCharacters(content.data(), content.size(), header, &characters, &span, &why))
    return true;
  for (std::size_t g = first; g < characters.glyphs.size(); ++g)
    if (!characters.glyphs[g].empty()) return true;
  return false;
}
