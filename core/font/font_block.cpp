#include "core/font/font_block.h"

std::uint32_t fontBlockBytes(std::int32_t glyphBytes) {
  // A glyph takes 1 to 128 bytes (32 rows of 4); anything else counts as no
  // block at all.
  if (glyphBytes <= 0 || glyphBytes > 128) return 0;
  return 256u * static_cast<std::uint32_t>(glyphBytes);
}

std::uint32_t bytesToCopy(std::uint32_t available, std::int32_t glyphBytes, bool dataLoaded,
                          std::uint32_t fileSize, std::uint32_t fontOffset) {
  if (!dataLoaded || fontOffset >= fileSize) return 0;
  std::uint32_t count = fontBlockBytes(glyphBytes);
  if (available < count) count = available;
  // fontOffset < fileSize, so the room behind it cannot wrap around.
  const std::uint32_t room = fileSize - fontOffset;
  if (room < count) count = room;
  return count;
}
