// The font size choices: a sizeChoice is one of the size codes (kSize8x8,
// kSize8x14, kSize8x16), the glyph height the rows per glyph it stands for.
// These two functions are the one mapping.
#pragma once

#include <cstdint>

#include "core/font/view_codes.h"

// kSize8x14 -> 14, kSize8x16 -> 16, anything else (kSize8x8 included) -> 8.
std::int32_t glyphHeightOfSize(std::int32_t sizeChoice);
// 14 -> kSize8x14, 16 -> kSize8x16, anything else -> kSize8x8.
std::int32_t sizeOfGlyphHeight(std::int32_t glyphHeight);
