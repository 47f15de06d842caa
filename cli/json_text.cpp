/*
 * Turns arbitrary bytes into JSON text that a strict parser accepts. Both the escaping and the
 * validity test step through the string with one UTF-8 decoder, so they agree on which bytes are
 * bad. A name that fails the test gets its raw bytes listed as numbers after the readable text.
 */
#include "cli/json_text.h"

#include <cstdint>
#include <cstdio>

namespace tool {
namespace {

// The length of the UTF-8 sequence at text[i], 0 when it is none (a stray
// continuation byte, an overlong form, a surrogate, past U+10FFFF, cut).
std::size_t utf8SequenceAt(const std::string& text, std::size_t i) {
  // Where char is signed, a byte such as 0xE2 is negative and would pass the ASCII test below,
  // hence the cast.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length;
  std::uint32_t low;  // the smallest code point of that length
  std::uint32_t code;
  if ((lead & 0xE0) == 0xC0) { length = 2; low = 0x80; code = lead & 0x1F; }
  else if ((lead & 0xF0) == 0xE0) { length = 3; low = 0x800; code = lead & 0x0F; }
  else if ((lead & 0xF8) == 0xF0) { length = 4; low = 0x10000; code = lead & 0x07; }
  else return 0;
  // Checked before the loop, so a sequence cut off by the end of the text is never read past it.
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  // E2 82 AC gives 2, then 0x82, then 0x20AC, which is at least 0x800 and passes. C0 80 gives 0,
  // below 0x80, and is refused as overlong.
  if (code < low || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

bool isUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = utf8SequenceAt(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

}  // namespace

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const unsigned char b = static_cast<unsigned char>(c);
    const std::size_t length = utf8SequenceAt(text, i);
    if (length == 0) {
      out += "\\ufffd";
      // Skips one byte only, so a good character right after a broken lead byte is kept.
      ++i;
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
      ++i;
    } else if (b < 0x20 || b == 0x7F) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", b);
      out += esc;
      ++i;
    } else {
      out.append(text, i, length);
      i += length;
    }
  }
  return out + "\"";
}

// The key is inserted without escaping, so it must need none.
std::string jsonNameField(const char* key, const std::string& name) {
  std::string field = "\"";
  field.append(key).append("\": ").append(jsonString(name));
  if (isUtf8(name)) return field;
  field.append(", \"").append(key).append("_bytes\": [");
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (i > 0) field += ", ";
    field += std::to_string(static_cast<unsigned char>(name[i]));
  }
  return field + "]";
}

}  // namespace tool
