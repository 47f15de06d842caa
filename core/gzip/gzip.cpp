#include "core/gzip/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

// 16 + the window size: zlib reads and writes the gzip wrapper itself and
// checks its CRC-32 and length.
constexpr int kGzipWindow = 16 + MAX_WBITS;
constexpr std::size_t kHeaderBytes = 10;
constexpr std::size_t kFirstChunk = std::size_t{1} << 16;
// zlib counts in uInt; feed and fill at most this much at a time.
constexpr std::size_t kMaxStep = std::size_t{1} << 30;

struct Inflated {
  int status = Z_OK;         // zlib's last answer
  bool checkFailed = false;  // Z_DATA_ERROR from the CRC-32 or length
  std::size_t used = 0;      // input bytes taken
};

// deflate makes at most about 1032 bytes of one compressed byte.
constexpr std::size_t kMostInflatedPerByte = 1032;

// The length a stream's last four bytes give (modulo 2^32): for a file of
// one member its content's size, a good first capacity. Only a hint, as the
// bytes come from outside: never more than deflate can make of them.
std::size_t statedLength(const std::uint8_t* data, std::size_t size) {
  if (size < 18) return 0;
  const std::uint8_t* p = data + size - 4;
  const std::size_t stated = static_cast<std::size_t>(p[0]) | (static_cast<std::size_t>(p[1]) << 8) |
                             (static_cast<std::size_t>(p[2]) << 16) |
                             (static_cast<std::size_t>(p[3]) << 24);
  return std::min(stated, size * kMostInflatedPerByte);
}

// Appends the member at the start of the bytes to *out until it ends, the
// input ends or is damaged, or *out holds `cap` bytes; `hint` is room to
// reserve first (reserved, not filled: a false hint costs address space,
// not memory, and a true one saves the copies of growing).
Inflated inflateMember(const std::uint8_t* data, std::size_t size, std::size_t cap,
                       std::size_t hint, std::vector<std::uint8_t>* out) {
  Inflated result;
  if (out->size() < cap) out->reserve(out->size() + std::min(hint, cap - out->size()));
  z_stream z{};
  if (inflateInit2(&z, kGzipWindow) != Z_OK) {
    result.status = Z_MEM_ERROR;
    return result;
  }
  std::size_t fed = 0;
  std::size_t filled = out->size();
  while (result.status == Z_OK) {
    if (z.avail_in == 0 && fed < size) {
      z.next_in = const_cast<Bytef*>(data + fed);
      z.avail_in = static_cast<uInt>(std::min(size - fed, kMaxStep));
      fed += z.avail_in;
    }
    if (filled == cap) break;
    // Grows by doubling up to the cap, within the reserved room while there
    // is some; most streams never reach the cap.
    if (out->size() == filled) {
      std::size_t grown = filled + std::max(kFirstChunk, filled);
      if (out->capacity() > filled) grown = std::min(grown, out->capacity());
      out->resize(std::min(cap, grown));
    }
    const std::size_t room = std::min(out->size() - filled, kMaxStep);
    z.next_out = out->data() + filled;
    z.avail_out = static_cast<uInt>(room);
    result.status = inflate(&z, Z_NO_FLUSH);
    filled += room - z.avail_out;
    // No progress without input: the input ran out inside the member.
    if (result.status == Z_BUF_ERROR && z.avail_in == 0 && fed == size) break;
    if (result.status == Z_BUF_ERROR) result.status = Z_OK;
  }
  result.checkFailed = result.status == Z_DATA_ERROR && z.msg != nullptr &&
                       (std::strstr(z.msg, "data check") != nullptr ||
                        std::strstr(z.msg, "length check") != nullptr);
  result.used = fed - z.avail_in;
  inflateEnd(&z);
  out->resize(filled);
  return result;
}

// The reason of a member that did not end well within `limit`.
Reason refusal(const Inflated& inflated, std::size_t produced, std::size_t limit) {
  if (produced > limit) return Reason(ReasonCode::GzipTooLarge);
  if (inflated.status == Z_MEM_ERROR) return Reason(ReasonCode::GzipNoMemory);
  if (inflated.checkFailed) return Reason(ReasonCode::GzipBadChecksum);
  if (inflated.status == Z_DATA_ERROR || inflated.status == Z_STREAM_ERROR ||
      inflated.status == Z_NEED_DICT)
    return Reason(ReasonCode::GzipDamaged);
  return Reason(ReasonCode::GzipTruncated);
}

}  // namespace

bool looksLikeGzip(const std::uint8_t* data, std::size_t size) {
  return data != nullptr && size >= 2 && data[0] == 0x1F && data[1] == 0x8B;
}

bool isGzipStream(const std::uint8_t* data, std::size_t size) {
  return data != nullptr && size >= kHeaderBytes && data[0] == 0x1F && data[1] == 0x8B &&
         data[2] == 8 && (data[3] & 0xE0) == 0;
}

bool plausibleGzipHeader(const std::uint8_t* h) {
  if (h[0] != 0x1F || h[1] != 0x8B || h[2] != 0x08) return false;
  if ((h[3] & 0xE0) != 0) return false;                   // reserved flag bits
  if (h[8] != 0 && h[8] != 2 && h[8] != 4) return false;  // XFL
  return h[9] <= 13 || h[9] == 255;                       // OS
}

void findGzipHeaders(const std::uint8_t* data, std::uint32_t size, std::uint32_t begin,
                     std::uint32_t end, std::vector<std::uint32_t>& out) {
  if (data == nullptr || size < kHeaderBytes) return;
  const std::uint32_t last = size - static_cast<std::uint32_t>(kHeaderBytes) + 1;
  const std::uint32_t stop = std::min(end, last);
  std::uint32_t at = begin;
  while (at < stop) {
    const void* hit = std::memchr(data + at, 0x1F, stop - at);
    if (hit == nullptr) return;
    at = static_cast<std::uint32_t>(static_cast<const std::uint8_t*>(hit) - data);
    if (plausibleGzipHeader(data + at)) out.push_back(at);
    ++at;
  }
}

Reason gunzipFirst(const std::uint8_t* data, std::size_t size, std::size_t limit,
                   std::vector<std::uint8_t>* out, std::size_t* used) {
  *used = 0;
  out->clear();
  if (!looksLikeGzip(data, size)) return Reason(ReasonCode::GzipNotGzip);
  // One byte past the limit is enough to refuse.
  const Inflated inflated = inflateMember(data, size, limit + 1, statedLength(data, size), out);
  if (inflated.status == Z_STREAM_END && out->size() <= limit) {
    *used = inflated.used;
    return Reason();
  }
  const Reason reason = refusal(inflated, out->size(), limit);
  out->clear();
  return reason;
}

Reason gunzipWhole(const std::uint8_t* data, std::size_t size, GzipMembers members,
                   std::vector<std::uint8_t>* out, std::size_t limit) {
  out->clear();
  if (!looksLikeGzip(data, size)) return Reason(ReasonCode::GzipNotGzip);
  std::size_t at = 0;
  while (at < size) {
    if (at > 0 && (members == GzipMembers::One || !looksLikeGzip(data + at, size - at))) {
      out->clear();
      return Reason(ReasonCode::GzipTrailingBytes, {reasonValue(size - at)});
    }
    const Inflated inflated =
        inflateMember(data + at, size - at, limit + 1, statedLength(data, size), out);
    if (inflated.status != Z_STREAM_END || out->size() > limit) {
      const Reason reason = refusal(inflated, out->size(), limit);
      out->clear();
      return reason;
    }
    at += inflated.used;
  }
  return Reason();
}

std::vector<std::uint8_t> inflateAsFarAsItGoes(const std::uint8_t* data, std::size_t size,
                                               std::size_t offset, std::size_t limit) {
  std::vector<std::uint8_t> out;
  if (data == nullptr || offset >= size || size - offset < kHeaderBytes) return out;
  inflateMember(data + offset, size - offset, limit, 0, &out);
  return out;
}

bool gzipCompress(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>* out) {
  out->clear();
  z_stream z{};
  const int level = size <= kGzipBestUpTo ? Z_BEST_COMPRESSION : Z_DEFAULT_COMPRESSION;
  if (deflateInit2(&z, level, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return false;
  std::size_t fed = 0;
  std::size_t filled = 0;
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    if (z.avail_in == 0 && fed < size) {
      z.next_in = const_cast<Bytef*>(data + fed);
      z.avail_in = static_cast<uInt>(std::min(size - fed, kMaxStep));
      fed += z.avail_in;
    }
    if (out->size() == filled) out->resize(filled + std::max(kFirstChunk, filled / 2));
    const std::size_t room = std::min(out->size() - filled, kMaxStep);
    z.next_out = out->data() + filled;
    z.avail_out = static_cast<uInt>(room);
    status = deflate(&z, fed == size && z.avail_in == 0 ? Z_FINISH : Z_NO_FLUSH);
    filled += room - z.avail_out;
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) break;
  }
  deflateEnd(&z);
  if (status != Z_STREAM_END) {
    out->clear();
    return false;
  }
  out->resize(filled);
  return true;
}
