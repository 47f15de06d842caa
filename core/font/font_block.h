// How many bytes of a font file meet the font block of the working file.
#pragma once

#include <cstdint>

// 256 glyphs of glyphBytes bytes (GlyphShape::glyphBytes, 1 to 128).
std::uint32_t fontBlockBytes(std::int32_t glyphBytes);

// The bytes to copy between a font of `available` bytes and the font block
// at fontOffset: at most one block, and never past the end of the data
// (none when no data is loaded or the offset lies at or past its end).
std::uint32_t bytesToCopy(std::uint32_t available, std::int32_t glyphBytes, bool dataLoaded,
                          std::uint32_t fileSize, std::uint32_t fontOffset);
