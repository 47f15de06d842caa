// Moving the glyphs of an 8xN font from their positions in one code page to
// the positions of the same characters in another.
#pragma once

#include <cstdint>

// The contract of the recoding library's entry: rewrites the NUL-terminated
// string in place, each byte (a character in code page `source`) replaced by
// the byte of the same character in code page `result`, without changing
// its length. The return value is not used.
using ReCodeFunction = int (*)(int source, int result, char* text);

// Position of every character 0..255 in the result code page: the library
// rewrites the string 1, 2, ..., 255; character 0 stays at 0.
void buildRecodeMap(ReCodeFunction reCode, int source, int result, std::uint8_t map[256]);

// Recodes the 256 glyphs of glyphBytes bytes (1 to 128) that start at fontOffset:
// glyph i moves to map[i]; when two glyphs meet, the later one wins; a
// position that nothing reaches becomes blank. Only glyphs that lie wholly
// inside the data take part (a font that runs past the end is recoded among
// its complete glyphs only), and nothing at or past size is read or written.
// Returns the number of glyphs that took part.
unsigned recodeGlyphs(std::uint8_t* data, std::uint32_t size, std::uint32_t fontOffset,
                      int glyphBytes, const std::uint8_t map[256]);
