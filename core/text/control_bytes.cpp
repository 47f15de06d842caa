/*
 * Writes control bytes as visible hex, so that a line feed becomes \x0A.
 */
#include "core/text/control_bytes.h"

std::string escapeControlBytes(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // As a signed char, a UTF-8 byte from 0x80 up would test below 0x20.
    const unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}
