#include "core/font/font_size.h"

#include "resources/ids.h"

std::int32_t glyphHeightOfSize(std::int32_t sizeChoice) {
  switch (sizeChoice) {
    case IDC_SIZE_8X14: return 14;
    case IDC_SIZE_8X16: return 16;
    default: return 8;
  }
}

std::int32_t sizeOfGlyphHeight(std::int32_t glyphHeight) {
  switch (glyphHeight) {
    case 14: return IDC_SIZE_8X14;
    case 16: return IDC_SIZE_8X16;
    default: return IDC_SIZE_8X8;
  }
}
