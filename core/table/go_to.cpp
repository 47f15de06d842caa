/*
 * Reads typed text as a character or a number, and turns a glyph number into a view position.
 * parseGoTo trims blanks, then tries U+ hex, 0x hex, decimal and one UTF-8 character in that
 * order. Text behind either prefix is never retried as a later form.
 */
#include "core/table/go_to.h"

#include "core/text/utf8_code.h"

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool number(const std::string& text, std::size_t from, int base, std::uint32_t* value) {
  if (from >= text.size()) return false;
  std::uint64_t v = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    const int d = hexDigit(text[i]);
    if (d < 0 || d >= base) return false;
    v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
    // Checked after each digit, so the 64-bit v cannot wrap; *value stays untouched on failure.
    if (v > 0xFFFFFFFFu) return false;
  }
  *value = static_cast<std::uint32_t>(v);
  return true;
}

}  // namespace

GoToRequest parseGoTo(const std::string& typed) {
  const std::size_t from = typed.find_first_not_of(" \t");
  if (from == std::string::npos) return {};
  const std::size_t to = typed.find_last_not_of(" \t");
  const std::string text = typed.substr(from, to - from + 1);
  GoToRequest out;
  if (text.size() > 2 && (text[0] == 'U' || text[0] == 'u') && text[1] == '+') {
    // Eight characters allow six digits. U+110000 stays Invalid although value is already set.
    if (text.size() <= 8 && number(text, 2, 16, &out.value) && out.value <= 0x10FFFF)
      out.kind = GoToRequest::Character;
    return out;
  }
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    if (number(text, 2, 16, &out.value)) out.kind = GoToRequest::Number;
    return out;
  }
  // Tried before the character form, so "5" is a number.
  if (number(text, 0, 10, &out.value)) {
    out.kind = GoToRequest::Number;
    return out;
  }
  // One character, as typed.
  const auto* p = reinterpret_cast<const std::uint8_t*>(text.data());
  std::uint32_t u = 0;
  if (decodeUtf8(p, p + text.size(), &u) == text.size()) {
    out.kind = GoToRequest::Character;
    out.value = u;
  }
  return out;
}

GoToPlace placeOfGlyph(std::uint32_t glyph, std::uint32_t glyphStart, std::uint32_t glyphBytes) {
  GoToPlace place;
  // Dividing first rounds down to a multiple of 256: glyph 700 gives 512, cell 188.
  place.offset = glyphStart + glyph / 256 * 256 * glyphBytes;
  place.cell = static_cast<int>(glyph % 256);
  return place;
}
