// The exchange of two glyphs (a button-1 drag) in the working file.
#pragma once

#include <cstdint>

// Exchanges the `length` bytes at a and b. In a PSF font with a Unicode
// table, when both are whole glyphs of its header, the glyphs move with
// their characters: the two glyphs' table entries swap too, so every
// character still names the same drawing (the table keeps its length, so
// the change is one step in place). Elsewhere (raw data, ROMs, a PSF
// without a table or viewed in another shape) the code page gives each
// position its character, and only the drawings are exchanged. 0, or
// nonzero when nothing changed (exchangeFileBytes's rules).
int exchangeGlyphs(std::uint32_t a, std::uint32_t b, std::uint32_t length);
