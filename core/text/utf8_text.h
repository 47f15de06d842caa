// Texts in UTF-8 cut to a number of characters or bytes without splitting a
// character, and a message text built from a format with one "%s".
#pragma once

#include <cstddef>

// Bytes taken by the first maxChars characters of text (all of it when it
// is shorter). A character is a lead byte with its continuation bytes.
std::size_t utf8PrefixBytes(const char* text, std::size_t maxChars);

// The longest prefix of text of at most maxBytes bytes that ends at a
// character boundary.
std::size_t utf8FitBytes(const char* text, std::size_t maxBytes);

// Copies at most maxChars characters of text into out (outSize bytes with
// the terminating zero), cutting at a character boundary. outSize >= 1.
void copyUtf8Cut(char* out, std::size_t outSize, const char* text, std::size_t maxChars);

// Appends at most maxChars characters of text to the zero-terminated out,
// keeping it within outSize bytes and cutting at a character boundary.
void appendUtf8Cut(char* out, std::size_t outSize, const char* text, std::size_t maxChars);

// out = format with its first "%s" replaced by text and each "%%" by "%";
// everything else is copied as it stands. A result longer than the buffer is
// cut at a character boundary. outSize >= 1.
void formatWithText(char* out, std::size_t outSize, const char* format, const char* text);

// Copies text into out with a line break ("\n") inserted wherever a line
// would pass lineChars characters: after the last "/" of that line when one
// lies in its second half, else after lineChars characters. A result longer
// than the buffer is cut at a character boundary. outSize >= 1.
void wrapLongLines(char* out, std::size_t outSize, const char* text, std::size_t lineChars);
