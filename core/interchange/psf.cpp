// PSF1 and PSF2: the reader and the writers (layouts in font_formats.h).
#include <algorithm>
#include <cstring>

#include "core/bytes/little_endian.h"
#include "core/interchange/font_formats.h"
#include "core/text/utf8_code.h"

namespace {

// Reads both PSF versions into a FontGlyphs and writes one back as either. Reading goes from the
// header to the glyph rows and then, if the header announces one, to the character table, one
// entry per glyph in glyph order. Besides drawings and characters, it keeps the mode or flags,
// extra header bytes and bytes after the last part in font.psf, and the writers use these to
// reproduce the file. writesTable decides for both writers whether a table follows the glyphs.
constexpr std::uint32_t kPsf1Separator = 0xFFFF;
constexpr std::uint32_t kPsf1StartSequence = 0xFFFE;
constexpr std::uint8_t kPsf2Separator = 0xFF;
constexpr std::uint8_t kPsf2StartSequence = 0xFE;

// One glyph's table entry: its single characters, then its sequences, kept
// as the file has them (an empty sequence, or one of one character, too) so
// that the file is written again byte for byte; core/charmap/psf_table.h
// reads the same layout into the glyphs' character lists.
struct Entry {
  std::vector<std::uint32_t>* chars;
  std::vector<std::vector<std::uint32_t>>* sequences;
  // Characters go to the plain list until a start marker opens a sequence, and from then on to the
  // newest sequence. The codes 0041, FFFE, 0041, 0301, FFFF thus give the character U+0041 and the
  // sequence U+0041 U+0301.
  void add(std::uint32_t u) { (sequences->empty() ? *chars : sequences->back()).push_back(u); }
};

// Needs font->chars already sized to the glyph count, since the entries point into it. Entries
// have no index, only separators, so the last glyph needs its separator too; running out of data
// before it is an error.
bool readTable(const PsfHeader& header, const std::uint8_t* p, const std::uint8_t* end,
               FontGlyphs* font, Reason* error) {
  const std::size_t count = static_cast<std::size_t>(header.shape.count);
  font->psf.sequences.assign(count, {});
  for (std::size_t g = 0; g < count; ++g) {
    Entry entry{&font->chars[g], &font->psf.sequences[g]};
    for (;;) {
      std::uint32_t u = 0;
      if (header.kind == PsfKind::Psf1) {
        // A single leftover byte cannot form a code and counts as truncation.
        if (end - p < 2) {
          *error = Reason(ReasonCode::PsfTableTruncated, {"PSF1"});
          return false;
        }
        u = readLe16(p);
        p += 2;
        if (u == kPsf1Separator) break;
        if (u == kPsf1StartSequence) {
          entry.sequences->emplace_back();
          continue;
        }
      } else {
        if (p == end) {
          *error = Reason(ReasonCode::PsfTableTruncated, {"PSF2"});
          return false;
        }
        // 0xFF and 0xFE never occur in UTF-8, so testing for them before decoding cannot mistake
        // part of a character for a marker.
        if (*p == kPsf2Separator) {
          ++p;
          break;
        }
        if (*p == kPsf2StartSequence) {
          ++p;
          entry.sequences->emplace_back();
          continue;
        }
        const std::size_t taken = decodeUtf8(p, end, &u);
        // Stop here, because with nothing consumed p would not advance and the loop would not end.
        if (taken == 0) {
          *error = Reason(ReasonCode::PsfBadUtf8, {reasonValue(g)});
          return false;
        }
        p += taken;
      }
      entry.add(u);
    }
  }
  // What follows the last separator is kept for the writers to append.
  font->psf.trailing.assign(p, end);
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
  // A font with sequences but no single characters still counts, so its table is not dropped.
  return anySequences(font);
}

// Fonts from other formats may have no sequence lists, hence the bounds check and the shared empty
// list. The returned reference is into the font and lasts only while its lists are unchanged.
const std::vector<std::vector<std::uint32_t>>& sequencesOf(const FontGlyphs& font, std::size_t g) {
  static const std::vector<std::vector<std::uint32_t>> kNone;
  return g < font.psf.sequences.size() ? font.psf.sequences[g] : kNone;
}

// A font read from PSF writes its table when its header said so; any other
// font when it has characters.
bool writesTable(const FontGlyphs& font) {
  // The mode bits decide even if all entries are empty; the table then consists of separators
  // alone.
  if (font.format == FontFormat::Psf1)
    return (font.psf.psf1Mode & (kPsf1ModeHasTable | kPsf1ModeHasSequences)) != 0;
  if (font.format == FontFormat::Psf2) return (font.psf.psf2Flags & kPsf2HasTable) != 0;
  return anyChars(font);
}

}  // namespace

// A header error leaves `font` as it was, but an error in the table leaves it partly filled, so
// callers must go by the return value.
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
  // PSF glyphs are identified by position, so each code is the glyph's index.
  for (std::size_t g = 0; g < count; ++g) font->codes[g] = static_cast<int>(g);
  const std::uint8_t* after = data + header.glyphsEnd();
  if (!header.hasTable) {
    font->psf.trailing.assign(after, data + size);
    return true;
  }
  if (!readTable(header, after, data + size, font, error)) return false;
  // Lets placeFontGlyphs match glyphs by character through a code page instead of by index.
  font->byCharacter = true;
  return true;
}

std::vector<std::uint8_t> writePsf2(const FontGlyphs& font) {
  const bool withTable = writesTable(font);
  const std::size_t count = font.glyphCount();
  // Flags read from a PSF2 file are written back whole, including bits not interpreted here. They
  // agree with withTable, which tests the same flag.
  const std::uint32_t flags = font.format == FontFormat::Psf2
                                  ? font.psf.psf2Flags
                                  : (withTable ? kPsf2HasTable : 0);
  std::uint8_t header[kPsf2HeaderSize];
  std::memcpy(header, kPsf2Magic, sizeof kPsf2Magic);
  // In file order after the magic: version, header size, flags, glyph count, bytes per glyph,
  // height, width. The header size includes the kept tail, so readers find the glyphs behind it.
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
  if (withTable) {
    for (std::size_t g = 0; g < count; ++g) {
      for (std::uint32_t u : font.chars[g]) appendUtf8(out, u);
      for (const auto& sequence : sequencesOf(font, g)) {
        out.push_back(kPsf2StartSequence);
        for (std::uint32_t u : sequence) appendUtf8(out, u);
      }
      // Written for glyphs without characters too, or later entries would shift to the wrong
      // glyph. A glyph with U+0041 and the sequence U+0041 U+0301 becomes 41 FE 41 CC 81 FF.
      out.push_back(kPsf2Separator);
    }
  }
  out.insert(out.end(), font.psf.trailing.begin(), font.psf.trailing.end());
  return out;
}

// All checks come before the first write, so on failure `out` is untouched; on success its old
// content is replaced.
bool writePsf1(const FontGlyphs& font, std::vector<std::uint8_t>* out, Reason* error) {
  const std::size_t count = font.glyphCount();
  // The PSF1 header has no width field, gives the height in one byte, and tells 256 from 512
  // glyphs by a mode bit.
  if (font.shape.width != 8 || (count != 256 && count != 512) || font.shape.height > 255) {
    *error = Reason(ReasonCode::Psf1CannotHold,
                    {reasonValue(count), reasonValue(static_cast<std::uint64_t>(font.shape.width)),
                     reasonValue(static_cast<std::uint64_t>(font.shape.height))});
    return false;
  }
  for (std::size_t g = 0; g < count; ++g) {
    bool wide = false;
    // Table codes are 16 bits wide: U+FFFE and U+FFFF would read back as markers, and anything
    // higher would lose its upper bits in the cast.
    for (std::uint32_t u : font.chars[g]) wide = wide || u >= kPsf1StartSequence;
    for (const auto& sequence : sequencesOf(font, g))
      for (std::uint32_t u : sequence) wide = wide || u >= kPsf1StartSequence;
    if (wide) {
      *error = Reason(ReasonCode::Psf1CharacterAbove, {reasonValue(g)});
      return false;
    }
  }
  const bool withTable = writesTable(font);
  // A PSF1 font keeps its mode byte unchanged; for other formats it is built from the glyph count
  // and the table contents.
  std::uint8_t mode = font.format == FontFormat::Psf1 ? font.psf.psf1Mode : 0;
  if (font.format != FontFormat::Psf1) {
    if (count == 512) mode |= kPsf1Mode512;
    if (withTable) mode = psf1ModeWithTable(mode, anySequences(font));
  }
  out->assign(kPsf1Magic, kPsf1Magic + 2);
  out->push_back(mode);
  // At width 8 a row is one byte, so this height is also the number of bytes per glyph.
  out->push_back(static_cast<std::uint8_t>(font.shape.height));
  out->insert(out->end(), font.rows.begin(), font.rows.end());
  if (withTable) {
    for (std::size_t g = 0; g < count; ++g) {
      // Same order as in writePsf2, characters before sequences, because the reader adds whatever
      // follows a start marker to that sequence.
      for (std::uint32_t u : font.chars[g]) appendLe16(*out, static_cast<std::uint16_t>(u));
      for (const auto& sequence : sequencesOf(font, g)) {
        appendLe16(*out, static_cast<std::uint16_t>(kPsf1StartSequence));
        for (std::uint32_t u : sequence) appendLe16(*out, static_cast<std::uint16_t>(u));
      }
      appendLe16(*out, static_cast<std::uint16_t>(kPsf1Separator));
    }
  }
  out->insert(out->end(), font.psf.trailing.begin(), font.psf.trailing.end());
  return true;
}
