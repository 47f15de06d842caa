/*
 * Hands out the program's arguments and reads numbers. fillArgumentSlots stores argv's pointers,
 * takeOption and takeArgument each give one out and empty its slot, and joinLeftovers lists what
 * remains. Options have to be taken before the file argument, or takeArgument counts them too. The
 * pointers handed out point into argv's strings and last only as long as those do. parseDecimal
 * yields 64 bits, which clampToInt32 and toByteOffset narrow.
 */
#include "core/text/command_line.h"

#include <cstring>
#include <limits>

#include "core/text/utf8_text.h"

ArgumentSlots fillArgumentSlots(int argc, char** argv) {
  ArgumentSlots slots{};
  slots.count = argc;
  for (int i = 0; i < argc && i < kArgumentSlotCount; ++i) slots.slot[i] = argv[i];
  slots.slot[0] = nullptr;  // the program name is never an argument
  return slots;
}

const char* takeOption(ArgumentSlots& slots, const char* prefix) {
  if (slots.count < 2) return nullptr;
  std::size_t length = std::strlen(prefix);
  for (int i = 1; i < kArgumentSlotCount; ++i) {
    const char* text = slots.slot[i];
    if (text != nullptr && std::strncmp(text, prefix, length) == 0) {
      slots.slot[i] = nullptr;
      return text + length;
    }
  }
  return nullptr;
}

const char* takeArgument(ArgumentSlots& slots, int n) {
  // Emptying a slot does not lower count, while n counts filled slots only: once slot 1 is taken,
  // n = 1 finds slot 2.
  if (slots.count < 2 || n < 1 || n >= slots.count) return nullptr;
  int seen = 0;
  for (int i = 1; i < kArgumentSlotCount; ++i) {
    if (slots.slot[i] == nullptr) continue;
    if (++seen == n) {
      const char* text = slots.slot[i];
      slots.slot[i] = nullptr;
      return text;
    }
  }
  return nullptr;
}

void joinLeftovers(const ArgumentSlots& slots, char* out, std::size_t outSize) {
  // Needs outSize of at least 1, for this byte and for outSize - 1 below.
  out[0] = '\0';
  std::size_t used = 0;
  for (int i = 1; i < kArgumentSlotCount; ++i) {
    if (slots.slot[i] == nullptr) continue;
    const std::size_t length = std::strlen(slots.slot[i]);
    // The argument and its blank must fit behind what is there; otherwise
    // as much of it as fits ends the list.
    if (length + 1 > outSize - 1 - used) {
      // An argument that lacks room only for its blank comes here too: "abc" with 3 bytes left.
      std::size_t fits = utf8FitBytes(slots.slot[i], outSize - 1 - used);
      std::memcpy(out + used, slots.slot[i], fits);
      out[used + fits] = '\0';
      return;
    }
    std::memcpy(out + used, slots.slot[i], length);
    out[used + length] = ' ';
    // The check above keeps used at or below outSize - 1, so the room left never wraps below zero.
    used += length + 1;
    out[used] = '\0';
  }
}

bool parseDecimal(const char* text, std::int64_t* value) {
  const char* p = text;
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r') ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  if (*p < '0' || *p > '9') return false;
  // Accumulate the magnitude as unsigned so that no step can overflow.
  const std::uint64_t limit =
      negative ? static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1
               : static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  std::uint64_t magnitude = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    unsigned digit = static_cast<unsigned>(*p - '0');
    // Tests magnitude * 10 + digit > limit without forming the product. Once at limit, the
    // magnitude stays there, as limit is above the quotient for any further digit.
    if (magnitude > (limit - digit) / 10) {
      magnitude = limit;  // saturate, then skip the remaining digits
    } else {
      magnitude = magnitude * 10 + digit;
    }
  }
  // The lowest value has no positive counterpart in 64 signed bits, so it is assigned directly
  // instead of negated.
  if (negative) {
    *value = magnitude == limit ? std::numeric_limits<std::int64_t>::min()
                                : -static_cast<std::int64_t>(magnitude);
  } else {
    *value = static_cast<std::int64_t>(magnitude);
  }
  return true;
}

std::int32_t clampToInt32(std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

std::uint32_t toByteOffset(std::int64_t value) {
  // Both -1 and 4294967296 give 4294967295.
  if (value < 0 || value > std::numeric_limits<std::uint32_t>::max()) {
    return std::numeric_limits<std::uint32_t>::max();
  }
  return static_cast<std::uint32_t>(value);
}
