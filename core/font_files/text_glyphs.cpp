/*
 * Converts between glyphs drawn as text and packed bitmaps, with helpers to split a file into
 * lines and to tell whether it looks like text. Drawn glyphs arrive as rows in which '1' is ink,
 * and are set into cells of one common size; going back, a row is drawn with whatever paper and
 * ink characters the caller passes.
 */
#include "core/font_files/text_glyphs.h"

#include <algorithm>

// The views point into `data`, which must outlive them. One '\r' before the newline is dropped,
// and a final newline adds no empty line: "a\r\n\nb\n" gives "a", "", "b".
std::vector<std::string_view> textLines(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string_view> lines;
  const char* p = reinterpret_cast<const char*>(data);
  const char* end = p + size;
  while (p < end) {
    const char* nl = std::find(p, end, '\n');
    const char* stop = nl > p && nl[-1] == '\r' ? nl - 1 : nl;
    lines.emplace_back(p, static_cast<std::size_t>(stop - p));
    p = nl == end ? end : nl + 1;
  }
  return lines;
}

// Only the first 4096 bytes are looked at. Bytes from 0x80 up pass, so UTF-8 text is accepted;
// empty input is not.
bool looksLikeText(const std::uint8_t* data, std::size_t size) {
  const std::size_t n = std::min<std::size_t>(size, 4096);
  for (std::size_t i = 0; i < n; ++i)
    if (data[i] < 0x20 && data[i] != '\t' && data[i] != '\n' && data[i] != '\r') return false;
  return n > 0;
}

bool drawnGlyphsToFont(const std::vector<DrawnGlyph>& glyphs, FontFormat format, const char* kind,
                       FontGlyphs* font, Reason* error) {
  *font = FontGlyphs{};
  if (glyphs.empty()) {
    *error = Reason(ReasonCode::TextFontNoGlyphs, {kind});
    return false;
  }
  // The cell size must be known before any glyph is packed, hence a first pass over all rows.
  std::size_t width = 0, height = 0;
  for (const DrawnGlyph& g : glyphs) {
    height = std::max(height, g.rows.size());
    for (const std::string& row : g.rows) width = std::max(width, row.size());
  }
  if (width > kMaxGlyphWidth || height > kMaxGlyphHeight) {
    *error = Reason(ReasonCode::FontTooLarge, {reasonValue(width), reasonValue(height)});
    return false;
  }
  // When no glyph has any ink or paper drawn, the font still gets a cell of 8 by 8.
  if (width == 0) width = 8;
  if (height == 0) height = 8;
  font->format = format;
  font->shape = GlyphShape{static_cast<int>(width), static_cast<int>(height), 0};
  const std::size_t glyphBytes = font->glyphBytes();
  const int rowBytes = font->shape.rowBytes();
  std::vector<std::uint8_t> cell(glyphBytes);
  for (const DrawnGlyph& g : glyphs) {
    // The cell is reused, so without this the ink of the previous glyph would show through a
    // smaller one.
    std::fill(cell.begin(), cell.end(), 0);
    // Column 10 sets bit 0x80 >> 2 = 0x20 of byte 1 in its row.
    for (std::size_t r = 0; r < g.rows.size(); ++r)
      for (std::size_t x = 0; x < g.rows[r].size(); ++x)
        if (g.rows[r][x] == '1')
          cell[r * rowBytes + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    // A single glyph with characters is enough to make the whole font one of characters.
    font->byCharacter = font->byCharacter || !g.chars.empty();
    font->addGlyph(cell.data(), g.chars, g.code);
  }
  return true;
}

// The result is always the full cell width, trailing paper included; `r` is not checked and must
// lie within the cell height.
std::string drawnRow(const FontGlyphs& font, std::size_t glyph, int r, char paper, char ink) {
  std::string row(static_cast<std::size_t>(font.shape.width), paper);
  const std::uint8_t* bits = font.glyph(glyph) + r * font.shape.rowBytes();
  for (int x = 0; x < font.shape.width; ++x)
    if ((bits[x / 8] >> (7 - x % 8)) & 1) row[static_cast<std::size_t>(x)] = ink;
  return row;
}
