// The font size choices: a sizeChoice is the id of the view dialog's size
// button (IDC_SIZE_8X8, IDC_SIZE_8X14, IDC_SIZE_8X16), the glyph height the
// rows per glyph it stands for. These two functions are the one mapping.
#pragma once

#include <cstdint>

// IDC_SIZE_8X14 -> 14, IDC_SIZE_8X16 -> 16, anything else (IDC_SIZE_8X8
// included) -> 8.
std::int32_t glyphHeightOfSize(std::int32_t sizeChoice);
// 14 -> IDC_SIZE_8X14, 16 -> IDC_SIZE_8X16, anything else -> IDC_SIZE_8X8.
std::int32_t sizeOfGlyphHeight(std::int32_t glyphHeight);
