// Placing a read font into the glyphs of the working font: by character
// through a code page, or by glyph code.
#include <cstring>
#include <map>

#include "core/interchange/font_formats.h"

namespace {

class Placer {
 public:
  Placer(const FontGlyphs& font, std::uint8_t* target, int codes)
      : font_(font), target_(target), placed_(static_cast<std::size_t>(codes), false) {}

  void copy(std::size_t g, int code) {
    if (placed_[static_cast<std::size_t>(code)]) return;
    std::memcpy(target_ + static_cast<std::size_t>(code) * font_.glyphBytes(), font_.glyph(g),
                font_.glyphBytes());
    placed_[static_cast<std::size_t>(code)] = true;
    ++count_;
  }
  unsigned count() const { return count_; }
  // The codes that took a glyph, and the count.
  unsigned finish(std::vector<bool>* placed) {
    if (placed != nullptr) *placed = placed_;
    return count_;
  }

 private:
  const FontGlyphs& font_;
  std::uint8_t* target_;
  std::vector<bool> placed_;
  unsigned count_ = 0;
};

bool encodedByX(const FontGlyphs& font) {
  return font.format == FontFormat::Bdf || font.format == FontFormat::Pcf;
}

// Past the code page's 256 codes (the second page of a 512-glyph font)
// there are no characters: each code takes the glyph that names it, the
// first one of the font.
void placeBeyondCodePage(const FontGlyphs& font, int codes, Placer* placer) {
  for (std::size_t g = 0; g < font.glyphCount(); ++g) {
    const int code = font.codes[g];
    if (code >= 256 && code < codes) placer->copy(g, code);
  }
}

}  // namespace

unsigned placeFontGlyphs(const FontGlyphs& font, const CodePageTable& table,
                         std::uint8_t* target, const GlyphShape& shape, std::vector<bool>* placed) {
  const int codes = shape.count > 0 ? shape.count : 0;
  if (placed != nullptr) placed->assign(static_cast<std::size_t>(codes), false);
  if (font.shape.width != shape.width || font.shape.height != shape.height) return 0;
  Placer placer(font, target, codes);
  const std::size_t glyphs = font.glyphCount();
  const bool x11 = encodedByX(font);
  if (font.byCharacter && !tableIsEmpty(table)) {
    // The glyphs of each character in the font's order, and of each
    // direct-to-font code of an X11 font.
    std::map<std::uint32_t, std::vector<std::size_t>> glyphsOf;
    for (std::size_t g = 0; g < glyphs; ++g)
      for (std::uint32_t u : font.chars[g]) {
        auto& list = glyphsOf[u];
        if (list.empty() || list.back() != g) list.push_back(g);
      }
    // The first glyph without a character that names each byte.
    std::map<int, std::size_t> plainGlyphOf;
    for (std::size_t g = 0; g < glyphs; ++g)
      if (font.chars[g].empty() && font.codes[g] >= 0 && font.codes[g] < 256)
        plainGlyphOf.emplace(font.codes[g], g);
    std::map<std::uint32_t, std::size_t> seen;  // codes so far of each character
    const int pageCodes = codes < 256 ? codes : 256;
    for (int code = 0; code < pageCodes; ++code) {
      if (x11) {
        // A glyph our BDF writer put at U+F000 + code comes back joined to
        // its glyph code without a character: it keeps that code.
        const auto held = plainGlyphOf.find(code);
        if (font.joinedCopies && held != plainGlyphOf.end()) {
          placer.copy(held->second, code);
          if (table.main[code] != 0) ++seen[table.main[code]];
          continue;
        }
        const auto direct = glyphsOf.find(kDirectToFont + static_cast<std::uint32_t>(code));
        if (direct != glyphsOf.end()) {
          placer.copy(direct->second.front(), code);
          if (table.main[code] != 0) ++seen[table.main[code]];
          continue;
        }
      }
      if (table.main[code] == 0) {
        const auto plain = plainGlyphOf.find(code);
        if (plain != plainGlyphOf.end()) placer.copy(plain->second, code);
        continue;
      }
      const std::size_t nth = seen[table.main[code]]++;
      for (std::uint32_t u : {table.main[code], table.second[code]}) {
        const auto found = u != 0 ? glyphsOf.find(u) : glyphsOf.end();
        if (found == glyphsOf.end()) continue;
        const auto& list = found->second;
        placer.copy(nth < list.size() ? list[nth] : list.front(), code);
        break;
      }
    }
    placeBeyondCodePage(font, codes, &placer);
    return placer.finish(placed);
  }
  // By code: the code a glyph names (PSF and C: its index; BDF and PCF:
  // its encoding), else, for a BDF or PCF glyph that names none a target
  // can hold, its place in the file.
  const int named = codes > 256 ? codes : 256;
  for (std::size_t g = 0; g < glyphs; ++g) {
    const int own = font.codes[g];
    const int code = own >= 0 && own < named ? own : (x11 ? static_cast<int>(g) : -1);
    if (code >= 0 && code < codes) placer.copy(g, code);
  }
  return placer.finish(placed);
}
