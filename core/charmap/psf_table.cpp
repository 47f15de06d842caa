/*
 * Converts between the bytes of a PSF Unicode table and per-glyph character lists. Decoding is one
 * pass over `count` entries, each ended by a separator; PSF1 is read in 16-bit units, PSF2 as
 * UTF-8, and both feed the same Entry. Encoding walks each list twice, singles and then sequences.
 * Both directions build their result locally and hand it over only on success.
 */
#include "core/charmap/psf_table.h"

#include "core/bytes/little_endian.h"
#include "core/text/utf8_code.h"

namespace {

constexpr std::uint32_t kPsf1Separator = 0xFFFF;
constexpr std::uint32_t kPsf1StartSequence = 0xFFFE;
constexpr std::uint8_t kPsf2Separator = 0xFF;
constexpr std::uint8_t kPsf2StartSequence = 0xFE;

// One glyph's entry as it is read: single characters until the first
// sequence mark, then one sequence after each mark.
struct Entry {
  std::vector<CharSequence>* list;
  bool inSequence = false;
  void startSequence() {
    // Opens an empty sequence that the following code points fill; only another mark or the
    // glyph's separator ends it.
    list->emplace_back();
    inSequence = true;
  }
  void add(std::uint32_t u) {
    if (inSequence)
      list->back().push_back(u);
    else
      list->push_back({u});
  }
  // A mark with nothing behind it leaves no empty character.
  void finish() {
    std::erase_if(*list, [](const CharSequence& c) { return c.empty(); });
  }
};

}  // namespace

bool decodePsfTable(PsfKind kind, std::size_t count, const std::uint8_t* p,
                    const std::uint8_t* end, GlyphCharacters* characters, std::size_t* used,
                    Reason* error) {
  const std::uint8_t* start = p;
  GlyphCharacters result;
  result.glyphs.resize(count);
  for (std::size_t g = 0; g < count; ++g) {
    // The pointer into result.glyphs stays valid because the outer vector got its full size before
    // the loop.
    Entry entry{&result.glyphs[g]};
    for (;;) {
      std::uint32_t u = 0;
      if (kind == PsfKind::Psf1) {
        if (end - p < 2) {
          *error = Reason(ReasonCode::PsfTableTruncated, {"PSF1"});
          return false;
        }
        // The bytes 41 00 FE FF 41 00 01 03 FF FF give the single U+0041 and the sequence U+0041
        // U+0301.
        u = readLe16(p);
        p += 2;
        if (u == kPsf1Separator) break;
        if (u == kPsf1StartSequence) {
          entry.startSequence();
          continue;
        }
      } else {
        if (p == end) {
          *error = Reason(ReasonCode::PsfTableTruncated, {"PSF2"});
          return false;
        }
        // 0xFF and 0xFE never occur in UTF-8, so testing for them before decoding cannot split a
        // character.
        if (*p == kPsf2Separator) {
          ++p;
          break;
        }
        if (*p == kPsf2StartSequence) {
          ++p;
          entry.startSequence();
          continue;
        }
        const std::size_t taken = decodeUtf8(p, end, &u);
        if (taken == 0) {
          *error = Reason(ReasonCode::PsfBadUtf8, {reasonValue(g)});
          return false;
        }
        p += taken;
      }
      entry.add(u);
    }
    entry.finish();
  }
  *characters = std::move(result);
  *used = static_cast<std::size_t>(p - start);
  return true;
}

bool encodePsfTable(const GlyphCharacters& characters, PsfKind kind,
                    std::vector<std::uint8_t>* out, Reason* error) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t g = 0; g < characters.glyphs.size(); ++g) {
    const auto& list = characters.glyphs[g];
    // Singles first: the format has no way back from a sequence.
    for (int pass = 0; pass < 2; ++pass) {
      for (const auto& c : list) {
        // Pass 0 takes characters of one code point, pass 1 longer ones. A marked sequence of one
        // code point thus counts as a single and is written back without its mark.
        if (c.empty() || (pass == 0) != (c.size() == 1)) continue;
        if (kind == PsfKind::Psf1) {
          // Checked before the casts below: 0xFFFE and 0xFFFF would read back as marks, and
          // U+1F600 would be cut to 0xF600.
          for (std::uint32_t u : c)
            if (u >= kPsf1StartSequence) {
              *error = Reason(ReasonCode::Psf1CharacterAbove, {reasonValue(g)});
              return false;
            }
          if (pass == 1) appendLe16(bytes, static_cast<std::uint16_t>(kPsf1StartSequence));
          for (std::uint32_t u : c) appendLe16(bytes, static_cast<std::uint16_t>(u));
        } else {
          if (pass == 1) bytes.push_back(kPsf2StartSequence);
          for (std::uint32_t u : c) appendUtf8(bytes, u);
        }
      }
    }
    // A glyph without characters gets its separator too, which keeps later entries on their own
    // glyphs.
    if (kind == PsfKind::Psf1)
      appendLe16(bytes, static_cast<std::uint16_t>(kPsf1Separator));
    else
      bytes.push_back(kPsf2Separator);
  }
  *out = std::move(bytes);
  return true;
}
