// The font size choices: a sizeChoice is the id of the view dialog's size
// button (IDC_SIZE_8X8, IDC_SIZE_8X14, IDC_SIZE_8X16) for those three
// sizes, and kShapeChoiceBase + width * 256 + height for any other shape
// (width and height 1 to 32), which the "Размер знака..." dialog, the -s:
// option and a PSF file's header choose. The history keeps the number as it
// is. These functions are the one mapping.
#pragma once

#include <cstdint>

constexpr std::int32_t kShapeChoiceBase = 0x10000;

// IDC_SIZE_8X14 -> 14, IDC_SIZE_8X16 -> 16, a shape choice -> its height,
// anything else (IDC_SIZE_8X8 included) -> 8.
std::int32_t glyphHeightOfSize(std::int32_t sizeChoice);
// A shape choice -> its width, anything else -> 8.
std::int32_t glyphWidthOfSize(std::int32_t sizeChoice);
// 14 -> IDC_SIZE_8X14, 16 -> IDC_SIZE_8X16, anything else -> IDC_SIZE_8X8.
std::int32_t sizeOfGlyphHeight(std::int32_t glyphHeight);
// The choice of a width x height view: a size button for 8x8, 8x14 and
// 8x16, a shape choice for any other valid shape, IDC_SIZE_8X8 for a shape
// outside 1..32.
std::int32_t sizeChoiceOfShape(std::int32_t width, std::int32_t height);
