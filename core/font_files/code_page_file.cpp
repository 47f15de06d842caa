/*
 * Locates the screen fonts in CPI files and in single code-page entries, and returns for each its
 * code page, its shape and the file offset of every glyph, without copying glyph data.
 * findCpiFonts follows the chain of entries, findCodePageEntryFonts takes the one entry at offset
 * 0, and both leave the font header to readFontHeader, which appends to the shared result. Input
 * that is not recognised ends as NoHeader, a recognised file with broken contents as Refused with
 * the reason.
 */
#include "core/font_files/code_page_file.h"

#include <cstring>

#include "core/bytes/little_endian.h"

namespace {

constexpr std::size_t kEntrySize = 28;
constexpr std::uint32_t kMaxCodePages = 256;
constexpr std::uint32_t kMaxFontsPerPage = 16;

// The readers u16 and u32 do not check the range themselves; has must have covered it before.
struct Bytes {
  const std::uint8_t* data;
  std::size_t size;
  // Subtracting instead of adding at + n keeps huge offsets from wrapping: size 100, at 90, n 20
  // compares 10 with 20 and fails.
  bool has(std::uint64_t at, std::uint64_t n) const { return at <= size && size - at >= n; }
  std::uint16_t u16(std::size_t at) const { return readLe16(data + at); }
  std::uint32_t u32(std::size_t at) const { return readLe32(data + at); }
};

// Assigning this to a result also discards the fonts gathered so far.
FileFonts refused(Reason why) {
  FileFonts out;
  out.status = FileFonts::Refused;
  out.error = std::move(why);
  return out;
}

// DR-DOS's glyph data per cell height.
struct DrData {
  // Parallel arrays: offsets[d] is where the glyph data of cell height heights[d] begins.
  std::uint8_t heights[kMaxFontsPerPage] = {};
  std::uint32_t offsets[kMaxFontsPerPage] = {};
  unsigned count = 0;
};

// The screen fonts of the font header at `at`, for `codePage`. `dr` is set
// for DRFONT.
bool readFontHeader(const Bytes& file, std::size_t at, int codePage, const DrData* dr,
                    FileFonts* out) {
  // False means that the header does not parse and the caller words the error. True can also mean
  // that *out was replaced by a refusal, so callers have to look at its status as well.
  if (!file.has(at, 6)) return false;
  const unsigned fonts = file.u16(at + 2);
  if (fonts > kMaxFontsPerPage) return false;
  std::size_t p = at + 6;
  // Fonts of earlier code pages are already in the list; the DRFONT pass below must start behind
  // them.
  std::size_t firstFont = out->fonts.size();
  for (unsigned f = 0; f < fonts; ++f) {
    if (!file.has(p, 6)) return false;
    const int height = file.data[p], width = file.data[p + 1];
    const unsigned count = file.u16(p + 4);
    p += 6;
    if (width < 1 || height < 1 || count == 0) return false;
    if (width > kMaxGlyphWidth || height > kMaxGlyphHeight) {
      *out = refused(Reason(ReasonCode::FontTooLarge, {reasonValue(static_cast<unsigned>(width)),
                                                        reasonValue(static_cast<unsigned>(height))}));
      return true;
    }
    PlacedFont font;
    font.codePage = codePage;
    font.shape = GlyphShape{width, height, static_cast<int>(count)};
    const std::size_t glyphBytes = static_cast<std::size_t>(font.shape.glyphBytes());
    if (dr == nullptr) {
      if (!file.has(p, glyphBytes * count)) {
        *out = refused(Reason(ReasonCode::CpiFontPastEnd, {reasonValue(static_cast<unsigned>(codePage)),
                                                            reasonValue(static_cast<unsigned>(height))}));
        return true;
      }
      for (unsigned g = 0; g < count; ++g)
        font.glyphOffsets.push_back(static_cast<std::uint32_t>(p + g * glyphBytes));
      // The next font's header follows the glyphs: 256 glyphs of 8x16 move p by 4096 bytes.
      p += glyphBytes * count;
    }
    out->fonts.push_back(std::move(font));
  }
  if (dr == nullptr) return true;
  // DRFONT: one index table for the code page's fonts, into the data of
  // each height.
  for (std::size_t i = firstFont; i < out->fonts.size(); ++i) {
    // p is not advanced in this loop, so each font of the page reads the same index table, and
    // only the base and the glyph size differ.
    PlacedFont& font = out->fonts[i];
    const unsigned count = static_cast<unsigned>(font.shape.count);
    if (!file.has(p, 2u * count)) return false;
    std::uint32_t base = 0;
    bool found = false;
    for (unsigned d = 0; d < dr->count && !found; ++d)
      if (dr->heights[d] == font.shape.height) {
        base = dr->offsets[d];
        found = true;
      }
    if (!found) return false;
    const std::size_t glyphBytes = static_cast<std::size_t>(font.shape.glyphBytes());
    for (unsigned g = 0; g < count; ++g) {
      // Computed in 64 bits so that a large base cannot wrap past the range check. Base 1000,
      // index 65 and 16 bytes per glyph give 2040.
      const std::uint64_t at = base + std::uint64_t{file.u16(p + 2 * g)} * glyphBytes;
      if (!file.has(at, glyphBytes)) {
        *out = refused(Reason(ReasonCode::CpiFontPastEnd,
                              {reasonValue(static_cast<unsigned>(codePage)),
                               reasonValue(static_cast<unsigned>(font.shape.height))}));
        return true;
      }
      font.glyphOffsets.push_back(static_cast<std::uint32_t>(at));
    }
  }
  return true;
}

}  // namespace

CpiKind cpiKind(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return CpiKind::None;
  // The literals are split because the hex escape would otherwise take the following F, or the D
  // of DRFONT, as another digit.
  if (std::memcmp(data, "\xFF" "FONT   ", 8) == 0) return CpiKind::Font;
  if (std::memcmp(data, "\xFF" "FONT.NT", 8) == 0) return CpiKind::FontNt;
  if (std::memcmp(data, "\x7F" "DRFONT ", 8) == 0) return CpiKind::DrFont;
  return CpiKind::None;
}

bool looksLikeCodePageEntry(const std::uint8_t* data, std::size_t size) {
  const Bytes file{data, size};
  // 40 bytes: the entry, the font header and the first font's own header, which covers all reads
  // below.
  if (!file.has(0, kEntrySize + 6 + 6)) return false;
  // console-data's files give the entry 28 or 32 bytes and the font
  // header version 1 or 0; the header lies at 28 in all of them.
  if ((file.u16(0) != kEntrySize && file.u16(0) != 32) || file.u16(6) != 1) return false;
  const unsigned version = file.u16(kEntrySize), fonts = file.u16(kEntrySize + 2);
  if (version > 1 || fonts == 0 || fonts > kMaxFontsPerPage) return false;
  // The first font: a sane cell and glyph count.
  const std::uint8_t* font = data + kEntrySize + 6;
  return font[0] >= 1 && font[1] >= 1 && readLe16(font + 4) >= 1 && readLe16(font + 4) <= 1024;
}

FileFonts findCodePageEntryFonts(const std::uint8_t* data, std::size_t size) {
  FileFonts out;
  if (!looksLikeCodePageEntry(data, size)) {
    out.error = Reason(ReasonCode::CpiNoHeader, {"CP"});
    return out;
  }
  const Bytes file{data, size};
  const int codePage = file.u16(16);
  if (!readFontHeader(file, kEntrySize, codePage, nullptr, &out)) {
    // Drops fonts appended before the failure and sets the status back to NoHeader.
    out = FileFonts{};
    out.error = Reason(ReasonCode::CpiNoHeader, {"CP"});
    return out;
  }
  if (out.status != FileFonts::Refused) out.status = FileFonts::Found;
  return out;
}

FileFonts findCpiFonts(const std::uint8_t* data, std::size_t size) {
  FileFonts out;
  const CpiKind kind = cpiKind(data, size);
  const Bytes file{data, size};
  // Set in advance for the plain returns below, which all mean NoHeader; cleared once fonts are
  // found.
  out.error = Reason(ReasonCode::CpiNoHeader, {"CPI"});
  if (kind == CpiKind::None || !file.has(0, 23)) return out;
  DrData dr;
  if (kind == CpiKind::DrFont) {
    if (!file.has(23, 1)) return out;
    dr.count = data[23];
    // Five bytes per height: one for the height and four for its offset. With three heights the
    // offsets start at 24 + 3 = 27.
    if (dr.count == 0 || dr.count > kMaxFontsPerPage || !file.has(24, dr.count * 5u)) return out;
    for (unsigned d = 0; d < dr.count; ++d) {
      dr.heights[d] = data[24 + d];
      dr.offsets[d] = file.u32(24 + dr.count + 4 * d);
    }
  }
  const std::uint32_t info = file.u32(19);
  if (!file.has(info, 2)) return out;
  const unsigned pages = file.u16(info);
  if (pages == 0 || pages > kMaxCodePages) return out;
  std::size_t entry = info + 2;
  for (unsigned i = 0; i < pages; ++i) {
    const std::string number = reasonValue(i + 1);
    if (!file.has(entry, kEntrySize)) return refused(Reason(ReasonCode::CpiBadEntry, {number}));
    const std::uint32_t next = file.u32(entry + 2);
    const unsigned device = file.u16(entry + 6);
    const int codePage = file.u16(entry + 16);
    std::uint64_t header = file.u32(entry + 24);
    // 64-bit, so that adding the entry's position for FONT.NT cannot wrap before has checks the
    // sum.
    std::uint64_t following = next;
    if (kind == CpiKind::FontNt) {
      header += entry;
      following += entry;
    }
    // Entries for other devices are passed over, but their link to the next entry is still
    // followed.
    if (device == 1) {
      if (!readFontHeader(file, static_cast<std::size_t>(header), codePage,
                          kind == CpiKind::DrFont ? &dr : nullptr, &out))
        return refused(Reason(ReasonCode::CpiBadEntry, {number}));
      if (out.status == FileFonts::Refused) return out;
    }
    // The last entry's link is not read. The others must point forward, so the walk cannot run in
    // a circle; the error names the entry that could not be reached.
    if (i + 1 < pages) {
      if (following <= entry || !file.has(following, kEntrySize))
        return refused(Reason(ReasonCode::CpiBadEntry, {reasonValue(i + 2)}));
      entry = static_cast<std::size_t>(following);
    }
  }
  // Reached when no entry was for a screen or their headers listed no fonts.
  if (out.fonts.empty()) return refused(Reason(ReasonCode::CpiBadEntry, {"1"}));
  out.status = FileFonts::Found;
  out.error = Reason();
  return out;
}
