/*
 * Names the copies of a glyph that is written several times, and puts a font read back with such
 * names together again, one glyph per number. The names carry the glyph number and the copy's
 * rank; joinGlyphCopies takes them apart, groups the copies by number and merges their characters
 * in rank order. The glyph count and the sequences travel as font properties. The result is built
 * apart and moved into the caller's font last, so a refused font stays as it was.
 */
#include "core/interchange/glyph_copies.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "core/charmap/glyph_characters.h"

namespace {

constexpr const char* kPlaceHolder = "glyph";

// "<base>.g<glyph>[.<rank>]" split into its parts; false for other names.
bool splitCopyName(const std::string& name, std::string* base, std::size_t* glyph,
                   std::size_t* rank) {
  // The last ".g" counts, so a base may contain one itself: "a.g1.g65.2" gives base "a.g1", glyph
  // 65, rank 2.
  const std::size_t at = name.rfind(".g");
  if (at == std::string::npos) return false;
  const char* p = name.c_str() + at + 2;
  // strtoul would also accept blanks and a sign, so the first character has to be a digit.
  if (*p < '0' || *p > '9') return false;
  char* end = nullptr;
  const unsigned long g = std::strtoul(p, &end, 10);
  unsigned long r = 0;
  if (*end == '.') {
    const char* q = end + 1;
    if (*q < '0' || *q > '9') return false;
    r = std::strtoul(q, &end, 10);
  }
  // A number too large for strtoul comes back as its maximum and fails these limits too.
  if (*end != '\0' || g >= kMaxGlyphs || r >= kMaxGlyphs) return false;
  *base = name.substr(0, at);
  *glyph = g;
  *rank = r;
  return true;
}

// The pointer goes into font.properties and holds only while they are unchanged; the first of
// several equal names wins.
const std::string* propertyOf(const FontGlyphs& font, const std::string& name) {
  for (const auto& [key, value] : font.properties)
    if (key == name) return &value;
  return nullptr;
}

}  // namespace

// Rank 0 is left out of the name, and splitCopyName reads a missing rank as 0: "A" with glyph 65
// gives "A.g65", and with rank 2 "A.g65.2".
std::string glyphCopyName(const std::string& base, std::size_t glyph, std::size_t rank) {
  std::string name = base + ".g" + std::to_string(glyph);
  if (rank > 0) name += "." + std::to_string(rank);
  return name;
}

// Glyph 7 gives "glyph7.g7"; joinGlyphCopies knows a placeholder by the number appearing in both
// places.
std::string glyphPlaceHolderName(std::size_t glyph) {
  return glyphCopyName(kPlaceHolder + std::to_string(glyph), glyph, 0);
}

std::string sequencesPropertyValue(const std::vector<std::vector<std::uint32_t>>& sequences) {
  std::string value;
  for (const auto& sequence : sequences) {
    if (!value.empty()) value += ' ';
    for (std::size_t i = 0; i < sequence.size(); ++i)
      value += (i == 0 ? "" : ",") + codePointText(sequence[i]);
  }
  return value;
}

bool joinGlyphCopies(FontGlyphs* font) {
  const std::string* countText = propertyOf(*font, kGlyphCountProperty);
  if (countText == nullptr || font->names.size() != font->glyphCount() || font->glyphCount() == 0)
    return false;
  char* end = nullptr;
  const unsigned long count = std::strtoul(countText->c_str(), &end, 10);
  // An empty value parses as 0 and is refused here; the upper limit also bounds the allocation of
  // `copies`.
  if (*end != '\0' || count == 0 || count > kMaxGlyphs) return false;
  struct Copy {
    std::size_t rank;
    std::size_t from;
    bool placeHolder;
  };
  std::vector<std::vector<Copy>> copies(count);
  for (std::size_t i = 0; i < font->glyphCount(); ++i) {
    std::string base;
    std::size_t glyph = 0, rank = 0;
    // One name of another form, or a number past the count, refuses the whole font rather than
    // joining part of it.
    if (!splitCopyName(font->names[i], &base, &glyph, &rank) || glyph >= count) return false;
    const bool placeHolder = base == kPlaceHolder + std::to_string(glyph);
    copies[glyph].push_back({rank, i, placeHolder});
  }
  FontGlyphs joined;
  joined.format = font->format;
  joined.compressed = font->compressed;
  joined.shape = GlyphShape{font->shape.width, font->shape.height, 0};
  joined.charset = font->charset;
  joined.fontName = font->fontName;
  joined.family = font->family;
  joined.byCharacter = font->byCharacter;
  joined.properties = font->properties;
  joined.leftOut = font->leftOut;
  joined.leftOutReason = font->leftOutReason;
  const std::vector<std::uint8_t> blank(font->glyphBytes(), 0);
  for (std::size_t g = 0; g < count; ++g) {
    auto& list = copies[g];
    // Copies may lie in the file in another order than their ranks; a stable sort keeps file order
    // between equal ranks.
    std::stable_sort(list.begin(), list.end(),
                     [](const Copy& a, const Copy& b) { return a.rank < b.rank; });
    std::vector<std::uint32_t> chars;
    // A placeholder's characters are dropped, but its bitmap can still be used below.
    for (const Copy& c : list)
      if (!c.placeHolder) chars.insert(chars.end(), font->chars[c.from].begin(), font->chars[c.from].end());
    // The lowest-ranked copy gives the bitmap. A number without copies gets a blank glyph, so that
    // later glyphs keep their numbers.
    joined.addGlyph(list.empty() ? blank.data() : font->glyph(list.front().from), std::move(chars),
                    static_cast<int>(g));
  }
  joined.shape.count = static_cast<int>(count);
  joined.psf.sequences.assign(count, {});
  for (std::size_t g = 0; g < count; ++g) {
    const std::string* value = propertyOf(*font, kSequencesProperty + std::to_string(g));
    if (value == nullptr) continue;
    GlyphCharacters parsed;
    std::size_t bad = 0;
    // The "0 " makes the value a table of one glyph, read back from parsed.glyphs[0]. Text that
    // does not parse leaves this glyph without sequences and the join goes on.
    if (!parseCharacterTable("0 " + *value, 1, &parsed, &bad)) continue;
    for (const auto& c : parsed.glyphs[0])
      if (c.size() > 1) joined.psf.sequences[g].push_back(c);
  }
  // `names` and `sources` stay empty in the joined font, since they described the single copies.
  joined.joinedCopies = true;
  *font = std::move(joined);
  return true;
}
