// GNU Unifont's .hex: one line a glyph, "<code point in hex>:<rows in hex>",
// 16 rows of 8, 16, 24 or 32 pixels (32, 64, 96 or 128 digits). Blank lines
// and lines that begin with '#' are kept but mean nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/interchange/font_formats.h"

// A first line that means something is code:hex digits.
bool looksLikeHex(const std::uint8_t* data, std::size_t size);
// The glyphs in file order in a cell as wide as the widest, each left-aligned,
// with its code point as its character. Without `characters` only the rows
// (no chars or codes, so that a document of 57,000 glyphs holds little more
// than its glyphs; writeHexOver takes the codes from the original).
bool readHex(const std::uint8_t* data, std::size_t size, FontGlyphs* font, Reason* error,
             bool characters = true);
// `font` (as readHex made it of `original`, glyphs edited) written over the
// original: the glyph lines in code order in the places of the original's
// glyph lines, each as wide as it was unless its ink now needs more; an
// unchanged glyph keeps its line as it was; every other line stays. A font
// without chars takes each glyph's code from its original line. False
// when `original` does not read or holds another number of glyphs.
bool writeHexOver(const std::uint8_t* original, std::size_t size, const FontGlyphs& font,
                  std::vector<std::uint8_t>* out, Reason* error);
// Any font as hex: each glyph once per character (its glyph code where it
// has none), in code order, as wide as the cell rounded up to 8 (glyphs of a
// 16-wide cell with no ink past 8 pixels 8 wide, as Unifont's).
std::vector<std::uint8_t> writeHex(const FontGlyphs& font);
