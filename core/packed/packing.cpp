#include "core/packed/packing.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "core/bytes/little_endian.h"
#include "core/gzip/gzip.h"

namespace {

const std::uint8_t kXzMagic[6] = {0xFD, 0x37, 0x7A, 0x58, 0x5A, 0x00};
const std::uint8_t kZstdMagic[4] = {0x28, 0xB5, 0x2F, 0xFD};
const std::uint8_t kLz4Magic[4] = {0x04, 0x22, 0x4D, 0x18};
const std::uint8_t kBzipBlock[6] = {0x31, 0x41, 0x59, 0x26, 0x53, 0x59};
const std::uint8_t kBzipEnd[6] = {0x17, 0x72, 0x45, 0x38, 0x50, 0x90};
// The GUIDs of UEFI's LZMA sections as they lie in the file, plain and with
// the x86 branch filter.
const std::uint8_t kEfiLzmaGuid[16] = {0x98, 0x58, 0x4E, 0xEE, 0x14, 0x39, 0x59, 0x42,
                                       0x9D, 0x6E, 0xDC, 0x7B, 0xD7, 0x94, 0x03, 0xCF};
const std::uint8_t kEfiLzmaF86Guid[16] = {0xBD, 0xE6, 0x2A, 0xD4, 0x52, 0x13, 0xFB, 0x4B,
                                          0x90, 0x9A, 0xCA, 0x72, 0xA6, 0xEA, 0xE8, 0x89};

constexpr std::size_t kXzHeader = 12;
constexpr std::size_t kLzmaHeader = 13;
constexpr std::size_t kEfiSectionHeader = 24;  // common header, GUID, data offset, attributes
constexpr std::uint8_t kEfiGuidDefined = 0x02;
constexpr std::uint8_t kLzmaDefaultProperties = 0x5D;
// lc + lp + pb in one byte: (pb * 5 + lp) * 9 + lc.
constexpr std::uint8_t kLzmaPropertiesEnd = 9 * 5 * 5;

bool has(std::size_t size, std::size_t at, std::size_t need) {
  return at <= size && size - at >= need;
}

bool xzHeader(const std::uint8_t* h) {
  if (std::memcmp(h, kXzMagic, 6) != 0 || h[6] != 0 || (h[7] & 0xF0) != 0) return false;
  return static_cast<std::uint32_t>(crc32(0, h + 6, 2)) == readLe32(h + 8);
}

// A dictionary size that xz and the LZMA SDK write: 2^n or 2^n + 2^(n-1).
bool lzmaDictionary(std::uint32_t d) {
  if (d < (1u << 12) || d > (3u << 29)) return false;
  const std::uint32_t top = std::uint32_t{1} << (31 - __builtin_clz(d));
  return d == top || d == top + top / 2;
}

bool lzmaAloneHeader(const std::uint8_t* h) {
  if (h[0] != kLzmaDefaultProperties || !lzmaDictionary(readLe32(h + 1))) return false;
  const std::uint32_t low = readLe32(h + 5), high = readLe32(h + 9);
  // Not stated, or a size below 256 GiB (liblzma refuses larger ones).
  const bool unknown = low == 0xFFFFFFFFu && high == 0xFFFFFFFFu;
  return (unknown || high < 64) && h[13] == 0;
}

bool efiGuid(const std::uint8_t* g) {
  return std::memcmp(g, kEfiLzmaGuid, 16) == 0 || std::memcmp(g, kEfiLzmaF86Guid, 16) == 0;
}

// A GUID-defined section naming LZMA, whose LZMA header fits inside it.
bool efiLzmaSection(const std::uint8_t* data, std::size_t size, std::size_t at) {
  if (!has(size, at, kEfiSectionHeader)) return false;
  const std::uint8_t* s = data + at;
  if (s[3] != kEfiGuidDefined || !efiGuid(s + 4)) return false;
  const std::uint32_t length = s[0] | (s[1] << 8) | (s[2] << 16);
  const unsigned dataOffset = readLe16(s + 20);
  if (dataOffset < kEfiSectionHeader || length < dataOffset + kLzmaHeader + 1) return false;
  if (!has(size, at + dataOffset, kLzmaHeader + 1)) return false;
  return data[at + dataOffset] < kLzmaPropertiesEnd;
}

bool zstdHeader(const std::uint8_t* h) {
  return std::memcmp(h, kZstdMagic, 4) == 0 && (h[4] & 0x08) == 0;
}

bool bzipHeader(const std::uint8_t* h) {
  return h[0] == 'B' && h[1] == 'Z' && h[2] == 'h' && h[3] >= '1' && h[3] <= '9' &&
         (std::memcmp(h + 4, kBzipBlock, 6) == 0 || std::memcmp(h + 4, kBzipEnd, 6) == 0);
}

bool lz4Header(const std::uint8_t* h) {
  const unsigned flags = h[4], block = h[5];
  return std::memcmp(h, kLz4Magic, 4) == 0 && (flags & 0xC0) == 0x40 && (flags & 0x02) == 0 &&
         (block & 0x8F) == 0 && (block >> 4) >= 4;
}

// The bytes each header test reads: gzip's header, xz's, LZMA's and the
// range coder's first byte, zstd's magic and descriptor, bzip2's magic and
// the first block's (an empty stream's end mark is as long), LZ4's magic
// and descriptor bytes.
constexpr std::size_t kGzipTest = 10, kXzTest = kXzHeader, kLzmaTest = kLzmaHeader + 1,
                      kZstdTest = 5, kBzipTest = 10, kLz4Test = 6;

// The header at h, with `available` bytes from h on.
Packing streamHeader(const std::uint8_t* h, std::size_t available) {
  auto test = [&](std::size_t need, bool (*header)(const std::uint8_t*), Packing packing) {
    return available >= need && header(h) ? packing : Packing::None;
  };
  if (available == 0) return Packing::None;
  switch (h[0]) {
    case 0x1F: return test(kGzipTest, plausibleGzipHeader, Packing::Gzip);
    case 0xFD: return test(kXzTest, xzHeader, Packing::Xz);
    case kLzmaDefaultProperties: return test(kLzmaTest, lzmaAloneHeader, Packing::Lzma);
    case 0x28: return test(kZstdTest, zstdHeader, Packing::Zstd);
    case 'B': return test(kBzipTest, bzipHeader, Packing::Bzip2);
    case 0x04: return test(kLz4Test, lz4Header, Packing::Lz4);
    default: return Packing::None;
  }
}

}  // namespace

const char* packingName(Packing packing) {
  switch (packing) {
    case Packing::None: return "";
    case Packing::Gzip: return "gzip";
    case Packing::Xz: return "xz";
    case Packing::Lzma: return "lzma";
    case Packing::LzmaRaw: return "lzma-raw";
    case Packing::Zstd: return "zstd";
    case Packing::Bzip2: return "bzip2";
    case Packing::Lz4: return "lz4";
  }
  return "";
}

Packing packedHeaderAt(const std::uint8_t* data, std::size_t size, std::size_t at) {
  if (data == nullptr) return Packing::None;
  if (efiLzmaSection(data, size, at)) return Packing::LzmaRaw;
  if (at >= size) return Packing::None;
  return streamHeader(data + at, size - at);
}

std::size_t packedDataOffset(const std::uint8_t* data, std::size_t size, std::size_t at,
                             Packing packing) {
  if (packing != Packing::LzmaRaw || !has(size, at, kEfiSectionHeader)) return at;
  return at + readLe16(data + at + 20);
}

void findPackedHeaders(const std::uint8_t* data, std::uint32_t size, std::uint32_t begin,
                       std::uint32_t end, std::vector<PackedMember>& out) {
  if (data == nullptr) return;
  const std::size_t first = out.size();
  // Streams: by their first byte, each through memchr (most of the data
  // holds none of them).
  const std::uint32_t stop = std::min(end, size);
  for (std::uint8_t lead : {0x1F, 0xFD, 0x5D, 0x28, 0x42, 0x04}) {
    for (std::uint32_t at = begin; at < stop; ++at) {
      const void* hit = std::memchr(data + at, lead, stop - at);
      if (hit == nullptr) break;
      at = static_cast<std::uint32_t>(static_cast<const std::uint8_t*>(hit) - data);
      if (const Packing p = streamHeader(data + at, size - at); p != Packing::None) out.push_back({at, p});
    }
  }
  // UEFI sections: by their GUID, four bytes into the section.
  for (const std::uint8_t* guid : {kEfiLzmaGuid, kEfiLzmaF86Guid}) {
    const std::uint64_t last = std::min<std::uint64_t>(std::uint64_t{end} + 4, size);
    for (std::uint64_t at = std::uint64_t{begin} + 4; at < last; ++at) {
      const void* hit = std::memchr(data + at, guid[0], last - at);
      if (hit == nullptr) break;
      at = static_cast<std::uint64_t>(static_cast<const std::uint8_t*>(hit) - data);
      if (efiLzmaSection(data, size, at - 4))
        out.push_back({static_cast<std::uint32_t>(at - 4), Packing::LzmaRaw});
    }
  }
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

Packing wholeFilePacking(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr) return Packing::None;
  if (isGzipStream(data, size)) return Packing::Gzip;
  const Packing p = streamHeader(data, size);
  return p == Packing::Gzip ? Packing::None : p;
}
