#include "tools/view_settings_logic.h"

#include <cstring>

void trimBlanks(char* text) {
  if (text == nullptr) return;
  std::size_t lead = 0;
  while (text[lead] == ' ') ++lead;
  std::size_t length = std::strlen(text + lead);
  if (lead != 0) std::memmove(text, text + lead, length + 1);
  while (length > 1 && static_cast<unsigned char>(text[length - 1]) <= 0x20) {
    text[--length] = '\0';
  }
}

bool parseDecimal(const char* text, std::int64_t* value) {
  if (text == nullptr) return false;
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = (*p++ == '-');
  if (*p < '0' || *p > '9') return false;
  // Stop growing past the 32-bit range: the caller only needs to know that
  // such a number is too large, and the sum cannot overflow 64 bits.
  constexpr std::int64_t kBeyond = std::int64_t{1} << 32;
  std::int64_t magnitude = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    if (magnitude < kBeyond) magnitude = magnitude * 10 + (*p - '0');
  }
  if (magnitude > kBeyond) magnitude = kBeyond;
  *value = negative ? -magnitude : magnitude;
  return true;
}

std::uint32_t offsetFromEntry(char* text, std::uint32_t previous, std::uint32_t fileSize) {
  trimBlanks(text);
  std::int64_t value = previous;
  parseDecimal(text, &value);  // no number: value keeps previous
  if (value < 0 || value > static_cast<std::int64_t>(fileSize)) return 0;
  return static_cast<std::uint32_t>(value);
}
