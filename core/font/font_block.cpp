#include "core/font/font_block.h"

std::uint32_t fontBlockBytes(std::int32_t glyphHeight) {
  // glyphHeight is 8, 14 or 16; anything else counts as no block at all.
  if (glyphHeight <= 0 || glyphHeight > 16) return 0;
  return 256u * static_cast<std::uint32_t>(glyphHeight);
}

std::uint32_t bytesToCopy(std::uint32_t available, std::int32_t glyphHeight, bool dataLoaded,
                          std::uint32_t fileSize, std::uint32_t fontOffset) {
  if (!dataLoaded || fontOffset >= fileSize) return 0;
  std::uint32_t count = fontBlockBytes(glyphHeight);
  if (available < count) count = available;
  // fontOffset < fileSize, so the room behind it cannot wrap around.
  const std::uint32_t room = fileSize - fontOffset;
  if (room < count) count = room;
  return count;
}
