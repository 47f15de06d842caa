/*
 * Scans a buffer for positions whose ten bytes pass as a gzip header, and inflates the member at a
 * given offset. The scan checks header fields alone, so a hit may be chance; inflation then gives
 * few bytes or none. The two steps share no state, and either works without the other.
 */
#include "core/finder/gzip_members.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace finder {
namespace {

constexpr std::uint32_t kHeaderBytes = 10;

bool plausibleHeader(const std::uint8_t* h) {
  if (h[0] != 0x1F || h[1] != 0x8B || h[2] != 0x08) return false;
  if ((h[3] & 0xE0) != 0) return false;              // reserved flag bits
  if (h[8] != 0 && h[8] != 2 && h[8] != 4) return false;  // XFL
  return h[9] <= 13 || h[9] == 255;                  // OS
}

}  // namespace

void findGzipHeaders(const std::uint8_t* data, std::uint32_t size, std::uint32_t begin,
                     std::uint32_t end, std::vector<std::uint32_t>& out) {
  if (data == nullptr || size < kHeaderBytes) return;
  // One past the last start that leaves ten bytes; the size test above keeps the subtraction from
  // wrapping. With size 12, stop is at most 3, so offsets 0 to 2 are tried.
  const std::uint32_t stop = end < size - kHeaderBytes + 1 ? end : size - kHeaderBytes + 1;
  std::uint32_t at = begin;
  while (at < stop) {
    const void* hit = std::memchr(data + at, 0x1F, stop - at);
    if (hit == nullptr) return;
    at = static_cast<std::uint32_t>(static_cast<const std::uint8_t*>(hit) - data);
    if (plausibleHeader(data + at)) out.push_back(at);
    ++at;
  }
}

std::vector<std::uint8_t> inflateMember(const std::uint8_t* data, std::uint32_t size,
                                        std::uint32_t offset, std::size_t limit) {
  std::vector<std::uint8_t> out;
  if (data == nullptr || offset >= size || size - offset < kHeaderBytes) return out;
  z_stream stream{};
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return out;  // gzip wrapper only
  stream.next_in = const_cast<Bytef*>(data + offset);
  stream.avail_in = size - offset;
  std::size_t filled = 0;
  for (;;) {
    if (filled == limit) break;
    // Grows by doubling up to the limit; a member seldom reaches it.
    if (out.size() == filled) out.resize(std::min(limit, std::max<std::size_t>(4096, 2 * filled)));
    const std::size_t room = std::min<std::size_t>(out.size() - filled, 1u << 30);
    stream.next_out = out.data() + filled;
    stream.avail_out = static_cast<uInt>(room);
    const int status = inflate(&stream, Z_NO_FLUSH);
    // Counted before the status is tested, so that output of the final or a failing call is kept.
    filled += room - stream.avail_out;
    if (status == Z_STREAM_END) break;
    if (status != Z_OK) break;  // damaged, or the data ended inside the member
  }
  inflateEnd(&stream);
  // Cuts off the unused tail left by the doubling.
  out.resize(filled);
  return out;
}

}  // namespace finder
