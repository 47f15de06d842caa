// Layout of a VIOTBL code-page font file as the directory reads it, and the
// walk over its entries.
//
// All numbers are unsigned little-endian; positions count bytes from the
// start of the file.
//
//   file header   0  u16  position of the first entry (the header's length)
//                 2  ...  not read
//
//   entry at E    0  u16  entry length L: distance from E to the next entry;
//                         usable only when L >= 24
//                 2  u16  not read
//                 4  u16  code page number (0: the entry is skipped)
//                 6  u32  not read
//                10  u8   cell width in pixels (8 and 9 are recognised)
//                11  u8   cell height in pixels (8, 14 and 16 are recognised)
//                12  12   not read
//                24  L-24 font data; its offset E + 24 goes into the directory
//
// Entries follow one another without gaps. The chain is exact when the first
// word plus all entry lengths equals the file size; the walk ends there
// (the working buffer's zero bytes behind the data are not needed).
#pragma once

#include <cstdint>

#include "core/bytes/little_endian.h"

namespace vio {

constexpr std::uint32_t kLengthField = 0;
constexpr std::uint32_t kCodePageField = 4;
constexpr std::uint32_t kCellWidthField = 10;
constexpr std::uint32_t kCellHeightField = 11;
constexpr std::uint32_t kEntryHeaderSize = 24;  // also the shortest usable entry

static_assert(kCodePageField + 2 <= kEntryHeaderSize);
static_assert(kCellHeightField + 1 <= kEntryHeaderSize);

using ::readLe16;  // core/bytes/little_endian.h

// One visited entry of the walk.
struct Entry {
  std::uint16_t codePage;
  std::uint8_t cellWidth;
  std::uint8_t cellHeight;
  std::uint32_t fontOffset;  // entry position + 24
};

// Walks the usable entries in file order and hands each one with a nonzero
// code page to visit, which returns false to stop. The walk ends at the
// first entry that is shorter than its header or runs past the data. It
// reads nothing at or past size.
template <typename Visit>
void walkEntries(const std::uint8_t* data, std::uint32_t size, Visit visit) {
  if (data == nullptr) return;
  if (size < 2) return;
  std::uint32_t pos = readLe16(data + kLengthField);  // the first entry's position
  if (pos == 0 || pos > size) return;
  for (;;) {
    // pos <= size here. An entry needs its header inside the data, so a
    // walk that has fewer bytes left than a header has ended, and nothing
    // at or past size is read.
    if (size - pos < kEntryHeaderSize) return;
    const std::uint32_t length = readLe16(data + pos);
    if (length > size - pos) return;  // runs past the data (size - pos cannot wrap)
    if (length < kEntryHeaderSize) return;  // damaged or the end mark 0
    const Entry entry{readLe16(data + pos + kCodePageField), data[pos + kCellWidthField],
                      data[pos + kCellHeightField], pos + kEntryHeaderSize};
    if (entry.codePage != 0 && !visit(entry)) return;  // code page 0 lists nothing
    pos += length;  // <= size by the check above
  }
}

}  // namespace vio
