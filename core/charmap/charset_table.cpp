/*
 * Prepares 8-bit fonts of an X11 charset for use by byte value: names to look the charset up
 * under, a character table from the decoded bytes, and a 256-glyph layout. fontIsByteCoded must
 * hold before glyphsAtTheirBytes is called, since that uses the codes as array indexes unchecked.
 */
#include "core/charmap/charset_table.h"

#include "core/interchange/x11_fonts.h"

namespace {

std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

std::vector<std::string> iconvNamesForCharset(const std::string& charset) {
  const std::string name = upper(charset);
  if (name.empty() || isUnicodeCharset(name)) return {};
  std::vector<std::string> names = {name};
  // 8 is the length of "ISO8859-": "ISO8859-2" leaves "2".
  if (name.rfind("ISO8859-", 0) == 0) names.push_back("ISO-8859-" + name.substr(8));
  for (const char* vendor : {"MICROSOFT-", "IBM-", "ADOBE-", "PARATYPE-"})
    if (name.rfind(vendor, 0) == 0) names.push_back(name.substr(std::string(vendor).size()));
  if (name.rfind("ISO646", 0) == 0) names.push_back("ISO646-US");
  return names;
}

void charsetTableFromChars(const std::uint32_t iconvChars[256], CodePageTable* table) {
  for (int b = 0; b < 256; ++b) {
    const bool control = b < 0x20 || (b >= 0x7F && b < 0xA0);
    table->main[b] = control ? 0 : iconvChars[b];
    table->second[b] = 0;
  }
}

bool fontIsByteCoded(const FontGlyphs& font) {
  if (font.glyphCount() == 0) return false;
  for (int code : font.codes)
    if (code < 0 || code > 255) return false;
  return true;
}

FontGlyphs glyphsAtTheirBytes(const FontGlyphs& font) {
  FontGlyphs placed = font;
  placed.rows.clear();
  placed.chars.clear();
  placed.codes.clear();
  placed.names.clear();
  placed.shape.count = 0;
  std::vector<long> glyphOf(256, -1);
  // Runs from the last glyph to the first, so the lowest one wins: if glyphs 3 and 7 both name 65,
  // 3 overwrites 7.
  for (std::size_t g = font.glyphCount(); g-- > 0;) glyphOf[static_cast<std::size_t>(font.codes[g])] = static_cast<long>(g);
  const std::vector<std::uint8_t> blank(font.glyphBytes(), 0);
  for (int b = 0; b < 256; ++b) {
    const long g = glyphOf[static_cast<std::size_t>(b)];
    if (g < 0)
      placed.addGlyph(blank.data(), {}, b);
    else
      placed.addGlyph(font.glyph(static_cast<std::size_t>(g)), font.chars[static_cast<std::size_t>(g)], b);
  }
  // Sequences copied from `font` follow its old glyph order, so 256 empty lists replace them.
  placed.psf.sequences.assign(256, {});
  return placed;
}
