// Text handling of the view settings dialog: trimming the entry texts and
// reading offsets from them.
#pragma once

#include <cstdint>

// Trims a NUL-terminated text in place: leading spaces (0x20) are removed by
// moving the rest to the front; then, from the end backwards, characters with
// codes up to 0x20 are cleared until a character above 0x20 is met or only
// the first character is left (the first character is never cleared).
void trimBlanks(char* text);

// Reads one optionally signed decimal integer after optional leading white
// space; whatever follows the digits is ignored. Returns false when the text
// holds no number. Values beyond the 32-bit range are clamped to one past it,
// which every bound below rejects.
bool parseDecimal(const char* text, std::int64_t* value);

// The offset that an entry text gives: trimmed and parsed; no number keeps
// previous; a value that is negative or greater than fileSize becomes 0
// (fileSize itself is accepted). Trims text in place.
std::uint32_t offsetFromEntry(char* text, std::uint32_t previous, std::uint32_t fileSize);
