#include "core/nine/nine_records.h"

#include <cstring>

void buildNineIndexFrom(std::uint8_t* data, std::uint32_t size, std::uint32_t glyphHeight,
                        std::uint32_t nineOffset, NineIndex& index) {
  index = NineIndex{};
  if (data == nullptr) return;
  std::uint32_t p = nineOffset;
  if (p >= size || data[p] == 0) return;
  for (;;) {
    const std::uint8_t code = data[p];
    // The record's last glyph byte is p + glyphHeight; written as a
    // difference because p + glyphHeight could wrap near 4 GiB.
    if (glyphHeight >= size - p) return;
    index.glyph[code] = data + p + 1;
    // The next record starts at p + glyphHeight + 1, which is at most size
    // here (p + glyphHeight < size), so the sum cannot wrap.
    const std::uint32_t next = p + glyphHeight + 1;
    if (next >= size || data[next] <= code) return;
    p = next;
  }
}

int moveNineRecord(const NineIndex& index, std::uint32_t glyphHeight, unsigned source,
                   unsigned target) {
  if (source > 255 || target == 0 || target > 255) return 1;
  if (glyphHeight == 0 || glyphHeight > kMaxNineGlyphHeight) return 1;
  if (index.glyph[source] == nullptr || index.glyph[target] != nullptr) return 1;
  const std::uint32_t recordSize = glyphHeight + 1;

  std::uint8_t moved[kMaxNineRecordSize];
  std::memcpy(moved, index.glyph[source] - 1, recordSize);

  // Every record between the two codes takes the place of its neighbour
  // nearer the source, so the gap travels from the source to the target.
  std::uint8_t* freePlace = index.glyph[source] - 1;
  if (target < source) {
    for (unsigned j = source - 1; j > target; --j) {
      if (index.glyph[j] == nullptr) continue;
      std::memcpy(freePlace, index.glyph[j] - 1, recordSize);
      freePlace = index.glyph[j] - 1;
    }
  } else {
    for (unsigned j = source + 1; j < target; ++j) {
      if (index.glyph[j] == nullptr) continue;
      std::memcpy(freePlace, index.glyph[j] - 1, recordSize);
      freePlace = index.glyph[j] - 1;
    }
  }
  std::memcpy(freePlace, moved, recordSize);
  freePlace[0] = static_cast<std::uint8_t>(target);
  return 0;
}
