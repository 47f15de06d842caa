// Building a FontGlyphs: a reader's glyph at a time, or all of a working
// font's glyphs with a code page's characters; and measuring its descent.
#include "core/interchange/equivalents.h"
#include "core/interchange/font_formats.h"

void FontGlyphs::addGlyph(const std::uint8_t* bitmap, std::vector<std::uint32_t> glyphChars,
                          int code) {
  rows.insert(rows.end(), bitmap, bitmap + glyphBytes());
  chars.push_back(std::move(glyphChars));
  codes.push_back(code);
  shape.count = static_cast<int>(codes.size());
}

FontGlyphs fontFromGlyphs(const std::uint8_t* glyphs, const GlyphShape& shape,
                          const CodePageTable& table, const Equivalents* equivalents) {
  FontGlyphs font;
  font.shape = GlyphShape{shape.width, shape.height, 0};
  for (int g = 0; g < shape.count; ++g) {
    std::vector<std::uint32_t> chars;
    if (g < 256 && table.main[g] != 0) chars.push_back(table.main[g]);
    if (g < 256 && table.second[g] != 0) chars.push_back(table.second[g]);
    font.addGlyph(glyphs + static_cast<std::size_t>(g) * shape.glyphBytes(), chars, g);
  }
  if (equivalents != nullptr) applyEquivalents(*equivalents, &font.chars);
  font.byCharacter = !tableIsEmpty(table);
  return font;
}

int fontDescent(const std::uint8_t* glyphs, const GlyphShape& shape) {
  // Letters that stand on the baseline in every font of these code pages.
  static const char kStanding[] = "ABCDEFGHIKLMNOPRSTUVWXYZ0123456789abcdefhiklmnorstuvwxz";
  const int height = shape.height;
  const int rowBytes = shape.rowBytes();
  int votes[kMaxGlyphHeight] = {};
  for (const char* c = kStanding; *c != '\0'; ++c) {
    const int code = static_cast<unsigned char>(*c);
    if (code >= shape.count) continue;
    const std::uint8_t* glyph = glyphs + static_cast<std::size_t>(code) * shape.glyphBytes();
    for (int r = height - 1; r >= 0; --r) {
      bool ink = false;
      for (int b = 0; b < rowBytes; ++b) ink = ink || glyph[r * rowBytes + b] != 0;
      if (ink) {
        ++votes[r];
        break;
      }
    }
  }
  int best = -1;
  for (int r = 0; r < height && r < kMaxGlyphHeight; ++r)
    if (votes[r] > 0 && (best < 0 || votes[r] >= votes[best])) best = r;
  if (best < 0) return height <= 8 ? 1 : height / 4;  // a blank font: the usual VGA baseline
  return height - 1 - best;
}
