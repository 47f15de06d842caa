/*
 * Builds a PSF2 font in memory in file order: the header, zeroed glyph bitmaps and, when a glyph
 * has characters, the Unicode table.
 */
#include "core/reshape/blank_psf.h"

#include "core/bytes/little_endian.h"
#include "core/charmap/psf_table.h"
#include "core/interchange/psf_header.h"

// The result is the header alone; with hasTable its flag promises a table, which the caller must
// append behind the bitmaps.
std::vector<std::uint8_t> psf2Header(const GlyphShape& shape, bool hasTable) {
  std::vector<std::uint8_t> out(kPsf2Magic, kPsf2Magic + 4);
  appendLe32(out, 0);  // version
  appendLe32(out, kPsf2HeaderSize);
  appendLe32(out, hasTable ? kPsf2HasTable : 0);
  appendLe32(out, static_cast<std::uint32_t>(shape.count));
  appendLe32(out, static_cast<std::uint32_t>(shape.glyphBytes()));
  appendLe32(out, static_cast<std::uint32_t>(shape.height));
  appendLe32(out, static_cast<std::uint32_t>(shape.width));
  return out;
}

std::vector<std::uint8_t> blankPsf2(const GlyphShape& shape, const GlyphCharacters& characters) {
  GlyphCharacters fitted = characters;
  // Fitted before the test below, so that characters beyond shape.count alone do not cause a table
  // to be written.
  resizeGlyphCharacters(&fitted, static_cast<std::size_t>(shape.count));
  const bool table = !charactersEmpty(fitted);
  std::vector<std::uint8_t> out = psf2Header(shape, table);
  out.resize(out.size() + static_cast<std::size_t>(shape.fontBytes()), 0);
  if (table) {
    std::vector<std::uint8_t> bytes;
    Reason unused;
    // PSF2 holds every code point: encoding cannot fail.
    encodePsfTable(fitted, PsfKind::Psf2, &bytes, &unused);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}
