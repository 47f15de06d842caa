// The command-line grammar: seven argument slots (slot 0 the program name,
// slots 1 to 6 the arguments), options taken by prefix, the file argument,
// the leftovers, and decimal values read in the manner of "%ld".
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kArgumentSlotCount = 7;

struct ArgumentSlots {
  const char* slot[kArgumentSlotCount];  // null: empty (taken, or never filled)
  int count;                             // the argument count, program name included
};

// Copies up to seven arguments into the slots and empties slot 0. The
// caller has already refused more than seven.
ArgumentSlots fillArgumentSlots(int argc, char** argv);

// The text behind `prefix` of the first filled slot (1 upward) that begins
// with it, byte for byte; that slot is emptied. Null when nothing matches or
// when there are fewer than two arguments in all.
const char* takeOption(ArgumentSlots& slots, const char* prefix);

// The n-th filled slot (1 upward), emptied; null when n is below 1 or not
// below the argument count, or when there are fewer than two arguments.
const char* takeArgument(ArgumentSlots& slots, int n);

// Each filled slot in order followed by one blank, in out (outSize bytes
// with the zero). What does not fit is left off, cut at a character
// boundary.
void joinLeftovers(const ArgumentSlots& slots, char* out, std::size_t outSize);

// Reads a decimal value: leading white space, an optional sign, then digits
// up to the first other character. Returns false (value untouched) when no
// digit follows; a value beyond the 64-bit range saturates.
bool parseDecimal(const char* text, std::int64_t* value);

// The value narrowed to a 32-bit signed number, saturating.
std::int32_t clampToInt32(std::int64_t value);
// The value as an unsigned byte offset: a negative value or one beyond
// 32 bits becomes the largest offset, which every user clamps to the data.
std::uint32_t toByteOffset(std::int64_t value);
