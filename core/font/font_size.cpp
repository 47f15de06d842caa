#include "core/font/font_size.h"

std::int32_t glyphHeightOfSize(std::int32_t sizeChoice) {
  switch (sizeChoice) {
    case kSize8x14: return 14;
    case kSize8x16: return 16;
    default: return 8;
  }
}

std::int32_t sizeOfGlyphHeight(std::int32_t glyphHeight) {
  switch (glyphHeight) {
    case 14: return kSize8x14;
    case 16: return kSize8x16;
    default: return kSize8x8;
  }
}
