// The compressed formats the program opens whole and the font finder looks
// into, and how a stream of each is known by its first bytes.
//
// Each stream is known by a header that a real compressor writes, checked
// before anything is decompressed:
//   gzip      1F 8B 08 FLG MTIME[4] XFL OS (core/gzip/gzip.h)
//   xz        FD 37 7A 58 5A 00, two flag bytes (00 0X), their CRC-32
//   lzma      the "alone" header of 13 bytes: the properties byte 5D
//             (lc 3, lp 0, pb 2, what every encoder writes by default), a
//             dictionary size of 2^n or 2^n + 2^(n-1) from 4 KiB to 1.5 GiB,
//             the content's size (FF..FF: not stated), then the range
//             coder's first byte, always 0
//   lzma-raw  LZMA1 data in a UEFI section: the section header (3-byte
//             size, type 02 GUID-defined) names the LZMA GUID
//             EE4E5898-3914-4259-9D6E-DC7BD79403CF; at its data offset the
//             properties byte (any lc, lp, pb), the dictionary size and an
//             8-byte content size, then the raw LZMA1 stream
//   zstd      28 B5 2F FD and a frame header descriptor without its
//             reserved bit
//   bzip2     "BZh" and a block size '1'..'9', then a block's magic
//             31 41 59 26 53 59 or the end-of-stream magic 17 72 45 38 50 90
//   lz4       04 22 4D 18, a flag byte of version 01 without reserved bits,
//             a block descriptor of maximum size 4..7 without reserved bits
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

enum class Packing : std::uint8_t { None, Gzip, Xz, Lzma, LzmaRaw, Zstd, Bzip2, Lz4 };

// "gzip", "xz", "lzma", "lzma-raw", "zstd", "bzip2", "lz4"; "" for None.
const char* packingName(Packing packing);

// The format of the stream whose header starts at `at` (None when no header
// a compressor writes starts there). A UEFI section is named at its section
// header, not at the LZMA data (packedDataOffset gives that).
Packing packedHeaderAt(const std::uint8_t* data, std::size_t size, std::size_t at);

// Where the compressed stream of a header found at `at` begins: the LZMA
// data of a UEFI section, `at` itself for the other formats.
std::size_t packedDataOffset(const std::uint8_t* data, std::size_t size, std::size_t at,
                             Packing packing);

struct PackedMember {
  std::uint32_t offset = 0;  // of the header in the data
  Packing packing = Packing::None;
  bool operator<(const PackedMember& o) const { return offset < o.offset; }
};

// Every header of a compressed stream starting in [begin, end) (its bytes
// inside size), in the order of their offsets. The LZMA data of a UEFI
// section is an LZMA "alone" header of its own too, at the section's data
// offset.
void findPackedHeaders(const std::uint8_t* data, std::uint32_t size, std::uint32_t begin,
                       std::uint32_t end, std::vector<PackedMember>& out);

// The format of a whole file that begins with a stream the program opens as
// its content (gzip, xz, lzma, zstd, bzip2, lz4), else None.
Packing wholeFilePacking(const std::uint8_t* data, std::size_t size);
