#include "core/reason/reason.h"

Reason::Reason(ReasonCode c, std::initializer_list<std::string> v) : code(c) {
  std::size_t i = 0;
  for (const std::string& value : v) {
    if (i == kReasonValues) break;
    values[i++] = value;
  }
}

std::string reasonValue(std::uint64_t number) { return std::to_string(number); }

std::string formatReason(const char* format, const Reason& reason) {
  std::string text;
  if (format == nullptr) return text;
  // Not printf: a value is put in whole, also one with a NUL byte quoted
  // from a file.
  std::size_t next = 0;
  for (const char* p = format; *p != '\0'; ++p) {
    if (p[0] == '%' && p[1] == 's') {
      if (next < kReasonValues) text += reason.values[next++];
      ++p;
    } else if (p[0] == '%' && p[1] == '%') {
      text += '%';
      ++p;
    } else {
      text += *p;
    }
  }
  return text;
}
