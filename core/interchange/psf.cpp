// PSF1 and PSF2: the reader and the writers (layouts in font_formats.h).
#include <algorithm>
#include <cstring>

#include "core/bytes/little_endian.h"
#include "core/charmap/psf_table.h"
#include "core/interchange/font_formats.h"
#include "core/text/utf8_code.h"

namespace {

bool readTable(const PsfHeader& header, const std::uint8_t* p, const std::uint8_t* end,
               FontGlyphs* font, Reason* error) {
  GlyphCharacters characters;
  std::size_t used = 0;
  if (!decodePsfTable(header.kind, static_cast<std::size_t>(header.shape.count), p, end,
                      &characters, &used, error))
    return false;
  charactersToLists(characters, &font->chars, &font->psf.sequences);
  font->psf.trailing.assign(p + used, end);
  return true;
}

// The table of a font's characters, its sequences included.
bool appendTable(const FontGlyphs& font, PsfKind kind, std::vector<std::uint8_t>* out,
                 Reason* error) {
  std::vector<std::uint8_t> table;
  GlyphCharacters characters = charactersFromLists(font.chars, font.psf.sequences);
  resizeGlyphCharacters(&characters, font.glyphCount());
  if (!encodePsfTable(characters, kind, &table, error)) return false;
  out->insert(out->end(), table.begin(), table.end());
  return true;
}

bool anySequences(const FontGlyphs& font) {
  for (const auto& s : font.psf.sequences)
    if (!s.empty()) return true;
  return false;
}

bool anyChars(const FontGlyphs& font) {
  for (const auto& c : font.chars)
    if (!c.empty()) return true;
  return anySequences(font);
}

// A font read from PSF writes its table when its header said so; any other
// font when it has characters.
bool writesTable(const FontGlyphs& font) {
  if (font.format == FontFormat::Psf1)
    return (font.psf.psf1Mode & (kPsf1ModeHasTable | kPsf1ModeHasSequences)) != 0;
  if (font.format == FontFormat::Psf2) return (font.psf.psf2Flags & kPsf2HasTable) != 0;
  return anyChars(font);
}

}  // namespace

bool readPsf(const std::uint8_t* data, std::size_t size, FontGlyphs* font, Reason* error) {
  PsfHeader header;
  if (!parsePsfHeader(data, size, PsfStrictness::File, &header, error)) return false;
  *font = FontGlyphs{};
  font->format = header.kind == PsfKind::Psf1 ? FontFormat::Psf1 : FontFormat::Psf2;
  font->shape = header.shape;
  font->psf.psf1Mode = header.psf1Mode;
  font->psf.psf2Flags = header.psf2Flags;
  if (header.kind == PsfKind::Psf2)
    font->psf.headerTail.assign(data + kPsf2HeaderSize, data + header.headerSize);
  const std::size_t count = static_cast<std::size_t>(header.shape.count);
  const std::uint8_t* glyphs = data + header.headerSize;
  font->rows.assign(glyphs, glyphs + count * header.glyphBytes);
  font->chars.assign(count, {});
  font->codes.resize(count);
  for (std::size_t g = 0; g < count; ++g) font->codes[g] = static_cast<int>(g);
  const std::uint8_t* after = data + header.glyphsEnd();
  if (!header.hasTable) {
    font->psf.trailing.assign(after, data + size);
    return true;
  }
  if (!readTable(header, after, data + size, font, error)) return false;
  font->byCharacter = true;
  return true;
}

std::vector<std::uint8_t> writePsf2(const FontGlyphs& font) {
  const bool withTable = writesTable(font);
  const std::size_t count = font.glyphCount();
  const std::uint32_t flags = font.format == FontFormat::Psf2
                                  ? font.psf.psf2Flags
                                  : (withTable ? kPsf2HasTable : 0);
  std::uint8_t header[kPsf2HeaderSize];
  std::memcpy(header, kPsf2Magic, sizeof kPsf2Magic);
  const std::uint32_t fields[7] = {
      0,
      kPsf2HeaderSize + static_cast<std::uint32_t>(font.psf.headerTail.size()),
      flags,
      static_cast<std::uint32_t>(count),
      static_cast<std::uint32_t>(font.glyphBytes()),
      static_cast<std::uint32_t>(font.shape.height),
      static_cast<std::uint32_t>(font.shape.width)};
  for (std::size_t i = 0; i < 7; ++i) writeLe32(header + 4 + 4 * i, fields[i]);
  // Sized once and copied into: growing a vector whose size the compiler
  // knows trips GCC 12's false -Warray-bounds.
  const std::size_t tail = font.psf.headerTail.size();
  std::vector<std::uint8_t> out(kPsf2HeaderSize + tail + font.rows.size());
  std::memcpy(out.data(), header, kPsf2HeaderSize);
  std::copy(font.psf.headerTail.begin(), font.psf.headerTail.end(), out.begin() + kPsf2HeaderSize);
  std::copy(font.rows.begin(), font.rows.end(), out.begin() + kPsf2HeaderSize + tail);
  Reason unused;
  if (withTable) appendTable(font, PsfKind::Psf2, &out, &unused);  // PSF2 holds every character
  out.insert(out.end(), font.psf.trailing.begin(), font.psf.trailing.end());
  return out;
}

bool writePsf1(const FontGlyphs& font, std::vector<std::uint8_t>* out, Reason* error) {
  const std::size_t count = font.glyphCount();
  if (font.shape.width != 8 || (count != 256 && count != 512) || font.shape.height > 255) {
    *error = Reason(ReasonCode::Psf1CannotHold,
                    {reasonValue(count), reasonValue(static_cast<std::uint64_t>(font.shape.width)),
                     reasonValue(static_cast<std::uint64_t>(font.shape.height))});
    return false;
  }
  const bool withTable = writesTable(font);
  std::uint8_t mode = font.format == FontFormat::Psf1 ? font.psf.psf1Mode : 0;
  if (font.format != FontFormat::Psf1) {
    if (count == 512) mode |= kPsf1Mode512;
    if (withTable) mode = psf1ModeWithTable(mode, anySequences(font));
  }
  out->assign(kPsf1Magic, kPsf1Magic + 2);
  out->push_back(mode);
  out->push_back(static_cast<std::uint8_t>(font.shape.height));
  out->insert(out->end(), font.rows.begin(), font.rows.end());
  if (withTable && !appendTable(font, PsfKind::Psf1, out, error)) return false;
  out->insert(out->end(), font.psf.trailing.begin(), font.psf.trailing.end());
  return true;
}
