/*
 * Maps both ways between a size choice and a glyph's width and height: the two readers first try
 * to unpack a shape choice and otherwise fall back to the size codes, while sizeChoiceOfShape
 * packs a valid shape so that they give the same sides back.
 */
#include "core/font/font_size.h"

#include "core/font/glyph_shape.h"

namespace {
bool isShapeChoice(std::int32_t choice, std::int32_t& width, std::int32_t& height) {
  if (choice < kShapeChoiceBase) return false;
  const std::int32_t packed = choice - kShapeChoiceBase;
  // A valid height stays below 256, so division and remainder separate the sides: 12 x 20 is
  // packed as 3092, and 3092 / 256 = 12, 3092 % 256 = 20.
  width = packed / 256;
  height = packed % 256;
  // The outputs are already written when a side is out of range, so callers use them only on true.
  return width >= 1 && width <= kMaxGlyphWidth && height >= 1 && height <= kMaxGlyphHeight;
}
}  // namespace

std::int32_t glyphHeightOfSize(std::int32_t sizeChoice) {
  std::int32_t width = 0, height = 0;
  if (isShapeChoice(sizeChoice, width, height)) return height;
  switch (sizeChoice) {
    case kSize8x14: return 14;
    case kSize8x16: return 16;
    default: return 8;
  }
}

std::int32_t glyphWidthOfSize(std::int32_t sizeChoice) {
  std::int32_t width = 0, height = 0;
  return isShapeChoice(sizeChoice, width, height) ? width : 8;
}

std::int32_t sizeOfGlyphHeight(std::int32_t glyphHeight) {
  switch (glyphHeight) {
    case 14: return kSize8x14;
    case 16: return kSize8x16;
    default: return kSize8x8;
  }
}

std::int32_t sizeChoiceOfShape(std::int32_t width, std::int32_t height) {
  if (width < 1 || width > kMaxGlyphWidth || height < 1 || height > kMaxGlyphHeight) {
    return kSize8x8;
  }
  if (width == 8 && (height == 8 || height == 14 || height == 16)) return sizeOfGlyphHeight(height);
  return kShapeChoiceBase + width * 256 + height;
}
