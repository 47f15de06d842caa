// The font size choices: a sizeChoice is one of the size codes (kSize8x8,
// kSize8x14, kSize8x16) for those three sizes, and kShapeChoiceBase +
// width * 256 + height for any other shape (width and height 1 to 32),
// which the "Размер знака..." dialog, the -s: option and a PSF file's header
// choose. The history keeps the number as it is. These functions are the
// one mapping.
#pragma once

#include <cstdint>

#include "core/font/view_codes.h"

constexpr std::int32_t kShapeChoiceBase = 0x10000;

// kSize8x14 -> 14, kSize8x16 -> 16, a shape choice -> its height, anything
// else (kSize8x8 included) -> 8.
std::int32_t glyphHeightOfSize(std::int32_t sizeChoice);
// A shape choice -> its width, anything else -> 8.
std::int32_t glyphWidthOfSize(std::int32_t sizeChoice);
// 14 -> kSize8x14, 16 -> kSize8x16, anything else -> kSize8x8.
std::int32_t sizeOfGlyphHeight(std::int32_t glyphHeight);
// The choice of a width x height view: a size code for 8x8, 8x14 and 8x16,
// a shape choice for any other valid shape, kSize8x8 for a shape outside
// 1..32.
std::int32_t sizeChoiceOfShape(std::int32_t width, std::int32_t height);
