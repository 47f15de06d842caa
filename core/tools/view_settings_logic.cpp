/*
 * Trims dialog entry texts in place and turns them into file offsets limited to the file's size.
 */
#include "core/tools/view_settings_logic.h"

#include <cstring>

#include "core/text/command_line.h"

void trimBlanks(char* text) {
  if (text == nullptr) return;
  std::size_t lead = 0;
  while (text[lead] == ' ') ++lead;
  std::size_t length = std::strlen(text + lead);
  if (lead != 0) std::memmove(text, text + lead, length + 1);
  // Without the unsigned cast, bytes from 0x80 up could compare as negative and be trimmed.
  while (length > 1 && static_cast<unsigned char>(text[length - 1]) <= 0x20) {
    text[--length] = '\0';
  }
}

std::uint32_t offsetFromEntry(char* text, std::uint32_t previous, std::uint32_t fileSize) {
  trimBlanks(text);
  // 64 bits wide, so that 4294967297 reaches the range check instead of wrapping to 1.
  std::int64_t value = previous;
  parseDecimal(text, &value);  // no number: value keeps previous; saturates at 64 bits
  if (value < 0 || value > static_cast<std::int64_t>(fileSize)) return 0;
  return static_cast<std::uint32_t>(value);
}
