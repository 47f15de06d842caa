// Sliding a font offset through the working file with the navigation keys.
// The main window moves fontOffset and the 9xN window nineOffset by the same
// rules: Left/Right by one byte, Up/Down by one glyph, Page Up/Down by a
// column of 16 glyphs, Home/End by a whole font of 256 glyphs.
#pragma once

#include <cstdint>

struct CodePageFonts;  // core/viotbl/vio_chain.h

// Moves `offset` back by `step`: nothing without data or at offset 0; an
// offset not above the step goes to 0. Returns whether it changed.
bool stepBack(std::uint32_t& offset, std::uint32_t step, std::uint32_t fileSize);
// Moves `offset` forward by `step` unless that would reach or pass the end of
// the data; a step that does not fit is refused whole. Returns whether it
// changed.
bool stepForward(std::uint32_t& offset, std::uint32_t step, std::uint32_t fileSize);

// The navigation keys' steps.
enum class OffsetStep {
  kByteBack,     // Left
  kByteOn,       // Right
  kGlyphBack,    // Up
  kGlyphOn,      // Down
  kColumnBack,   // Page Up
  kColumnOn,     // Page Down
  kFontBack,     // Home
  kFontOn,       // End
};

// A step applied to `offset` with glyphs of `glyphBytes` bytes
// (GlyphShape::glyphBytes). Returns whether the offset changed.
bool moveOffset(OffsetStep step, std::uint32_t fileSize, std::uint32_t glyphBytes,
                std::uint32_t& offset);

// The directory row that Insert (forward false) or Delete (forward true)
// shows next: the neighbour of the last row holding `codePage`, wrapping
// around at both ends. When no row holds it, Delete starts at the first row
// and Insert at the last. count >= 1.
unsigned neighbourCodePageRow(const CodePageFonts* table, std::uint16_t count,
                              std::int32_t codePage, bool forward);
