// Text handling of the view settings dialog: trimming the entry texts and
// reading offsets from them.
#pragma once

#include <cstdint>

// Trims a NUL-terminated text in place: leading spaces (0x20) are removed by
// moving the rest to the front; then, from the end backwards, characters with
// codes up to 0x20 are cleared until a character above 0x20 is met or only
// the first character is left (the first character is never cleared).
void trimBlanks(char* text);

// The offset that an entry text gives: trimmed and read as a decimal number
// the way the command line reads numbers (parseDecimal); no number keeps
// previous; a value that is negative or greater than fileSize becomes 0
// (fileSize itself is accepted). Trims text in place.
std::uint32_t offsetFromEntry(char* text, std::uint32_t previous, std::uint32_t fileSize);
