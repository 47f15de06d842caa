/*
 * Turns the encoding numbers of X11 bitmap fonts into Unicode characters and glyph codes while
 * glyphs are added to a FontGlyphs. addEncodedGlyph goes by font->byCharacter and font->charset,
 * so both must be set before the first glyph. Without byCharacter a glyph gets only a code;
 * codePageForCharset can then name a code page, and giveCharsetCharacters fills in the characters
 * from its table. That pass belongs after the last glyph, because it sets byCharacter and so
 * changes how later encodings are read.
 */
#include "core/interchange/x11_fonts.h"

namespace {

std::string upper(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

bool isLatin1(const std::string& charset) { return upper(charset) == "ISO8859-1"; }

}  // namespace

bool charsetGivesCharacters(const std::string& registry, const std::string& encoding) {
  const std::string charset = registry + "-" + encoding;
  return isUnicodeCharset(charset) || isLatin1(charset);
}

bool isUnicodeCharset(const std::string& charset) {
  // rfind from position 0 tests the prefix alone, so any ISO10646 revision matches.
  return upper(charset).rfind("ISO10646-", 0) == 0;
}

// Every charset that is not ISO10646 is read as ISO 8859-1: 0xC1 under KOI8-R would give U+00C1.
// Ask charsetGivesCharacters first.
std::uint32_t charsetCharacter(const std::string& charset, long encoding) {
  if (encoding < 0) return 0;
  if (isUnicodeCharset(charset)) return encoding <= 0x10FFFF ? static_cast<std::uint32_t>(encoding) : 0;
  // ISO 8859-1: bytes are code points; controls carry no character.
  if (encoding > 255 || encoding < 0x20 || (encoding >= 0x7F && encoding < 0xA0)) return 0;
  return static_cast<std::uint32_t>(encoding);
}

bool codePageForCharset(const std::string& charset, CodePage* page) {
  // Names must be upper case here, since they are compared with the upper-cased charset.
  static const struct {
    const char* name;
    CodePage page;
  } kCharsets[] = {
      {"KOI8-R", CodePage::Koi8r},          {"ISO8859-5", CodePage::Iso88595},
      {"MICROSOFT-CP1251", CodePage::Cp1251}, {"WINDOWS-1251", CodePage::Cp1251},
      {"IBM-CP866", CodePage::Cp866},       {"IBM-CP437", CodePage::Cp437},
      {"IBM-CP850", CodePage::Cp850},       {"IBM-CP855", CodePage::Cp855},
      {"MAC-CYRILLIC", CodePage::MacCyrillic},
  };
  const std::string name = upper(charset);
  for (const auto& c : kCharsets)
    if (name == c.name) {
      if (page != nullptr) *page = c.page;
      return true;
    }
  return false;
}

void giveCharsetCharacters(const CodePageTable& table, FontGlyphs* font) {
  for (std::size_t g = 0; g < font->glyphCount(); ++g) {
    const int code = font->codes[g];
    // Glyphs without a byte code keep the characters they had.
    if (code < 0 || code > 255) continue;
    font->chars[g].clear();
    if (table.main[code] != 0) font->chars[g].push_back(table.main[code]);
  }
  font->byCharacter = true;
}

Reason leftOutReason(unsigned wider, unsigned outside, const GlyphShape& shape) {
  const std::string width = std::to_string(shape.width), height = std::to_string(shape.height);
  if (wider > 0 && outside > 0)
    return Reason(ReasonCode::LeftOutBoth,
                  {std::to_string(wider), width, std::to_string(outside), width, height});
  if (wider > 0) return Reason(ReasonCode::LeftOutWider, {std::to_string(wider), width});
  if (outside > 0) return Reason(ReasonCode::LeftOutOutside, {std::to_string(outside), width, height});
  return Reason();
}

void addEncodedGlyph(FontGlyphs* font, const std::uint8_t* cell, long encoding, long byteCode,
                     const std::string& name) {
  std::vector<std::uint32_t> chars;
  int code = -1;
  if (font->byCharacter && encoding >= 0) {
    const std::uint32_t u = charsetCharacter(font->charset, encoding);
    // U+0000 is a character of its own in Unicode fonts (console fonts map it).
    if (u != 0 || (encoding == 0 && isUnicodeCharset(font->charset))) chars.push_back(u);
    // A direct-to-font character names a glyph position: kDirectToFont + 5 gives code 5.
    if (u >= kDirectToFont && u < kDirectToFont + kDirectToFontGlyphs)
      code = static_cast<int>(u - kDirectToFont);
    else if (!isUnicodeCharset(font->charset) && encoding <= 255)
      code = static_cast<int>(encoding);
  } else if (encoding >= 0 && encoding < static_cast<long>(kMaxGlyphs)) {
    // FontSpecific: the encoding is the glyph code, past 255 too (the
    // second page of a 512-glyph font).
    code = static_cast<int>(encoding);
  }
  // Both branches above need encoding >= 0, so this never replaces a code they set.
  if (encoding < 0 && byteCode >= 0 && byteCode <= 255) code = static_cast<int>(byteCode);
  font->addGlyph(cell, std::move(chars), code);
  // names stays empty until the first named glyph; the resize then pads the earlier glyphs with
  // empty names, keeping names[i] in step with glyph i.
  if (!name.empty() || !font->names.empty()) {
    font->names.resize(font->glyphCount());
    font->names.back() = name;
  }
}
