// The VIOTBL chain: the chain test, the code-page count and the directory
// build. Layout and walk: core/viotbl/vio_layout.h.
#include "core/viotbl/vio_chain.h"

#include <cstring>

#include "core/viotbl/vio_layout.h"

namespace {

constexpr unsigned kMaxCodePages = 256;

// One bit per 16-bit code page: membership in O(1), so that the count and
// the build stay linear in the number of entries whatever the code pages.
struct CodePageSet {
  std::uint64_t bits[65536 / 64];
};

bool contains(const CodePageSet& set, std::uint16_t codePage) {
  return (set.bits[codePage >> 6] >> (codePage & 63)) & 1u;
}

void insert(CodePageSet& set, std::uint16_t codePage) {
  set.bits[codePage >> 6] |= std::uint64_t{1} << (codePage & 63);
}

// The field of a row that holds the font of a cell size; null for sizes
// the directory does not list.
std::uint32_t* fontField(CodePageFonts& row, std::uint8_t width, std::uint8_t height) {
  if (width == 8) {
    if (height == 8) return &row.font8x8;
    if (height == 14) return &row.font8x14;
    if (height == 16) return &row.font8x16;
  } else if (width == 9) {
    if (height == 8) return &row.font9x8;
    if (height == 14) return &row.font9x14;
    if (height == 16) return &row.font9x16;
  }
  return nullptr;
}

}  // namespace

int isVioChain(const std::uint8_t* data, std::uint32_t size) {
  if (data == nullptr) return 0;
  // pos is the sum of the lengths so far and never exceeds size. A length
  // word that would reach past size reads as if zero bytes followed the
  // data, without reading them: at size itself it is 0 (the end), one
  // byte before it is that byte alone.
  std::uint32_t pos = 0;
  for (;;) {
    const std::uint32_t left = size - pos;
    const std::uint32_t length =
        left >= 2 ? vio::readLe16(data + pos) : (left == 1 ? data[pos] : 0u);
    if (length == 0) return pos == size ? 1 : 0;
    if (length > left) return 0;  // the sum would pass size (no wrap: pos <= size)
    pos += length;
  }
}

unsigned countCodePages(const std::uint8_t* data, std::uint32_t size) {
  if (data == nullptr) return 0;
  CodePageSet seen{};
  unsigned count = 0;
  vio::walkEntries(data, size, [&](const vio::Entry& entry) {
    if (contains(seen, entry.codePage)) return true;
    if (count == kMaxCodePages) return false;
    insert(seen, entry.codePage);
    ++count;
    return true;
  });
  return count;
}

void buildCodePageFonts(const std::uint8_t* data, std::uint32_t size, CodePageFonts* table,
                        std::uint16_t count) {
  if (data == nullptr || table == nullptr) return;
  std::memset(table, 0, sizeof(CodePageFonts) * count);
  // Rows fill in order of first appearance, so a code page is either in
  // rowOf (when seen) or gets the next free row. rowOf is read only where
  // seen says it was written.
  CodePageSet seen{};
  std::uint16_t rowOf[65536];
  std::uint16_t used = 0;
  vio::walkEntries(data, size, [&](const vio::Entry& entry) {
    if (!contains(seen, entry.codePage)) {
      if (used == count) return false;  // no free row left
      insert(seen, entry.codePage);
      rowOf[entry.codePage] = used++;
    }
    CodePageFonts& row = table[rowOf[entry.codePage]];
    row.codePage = entry.codePage;
    if (std::uint32_t* field = fontField(row, entry.cellWidth, entry.cellHeight)) {
      *field = entry.fontOffset;  // a later entry of the same size wins
    }
    return true;
  });
}

