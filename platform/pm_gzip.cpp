/*
 * Unpacks and packs gzip data held in memory, with zlib doing the format work. The strict unpacker
 * runs the one that stops at the first stream's end, then refuses the result if any input is left
 * over. Unpacking grows the output chunk by chunk under a caller's limit, while packing sizes its
 * buffer up front and needs a single call. On failure the output vector is left empty.
 */
#include "platform/pm_gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace {
// 16 + the window size: zlib reads and writes the gzip wrapper itself and
// checks its CRC-32 and length.
constexpr int kGzipWindow = 16 + MAX_WBITS;
constexpr std::size_t kChunk = 1u << 16;

// The length the stream's last four bytes give (modulo 2^32), a good first
// size for the output.
std::size_t statedLength(const std::uint8_t* data, std::size_t size) {
  // 18 bytes is a bare 10-byte gzip header plus the 8-byte trailer; anything shorter has no length
  // to read.
  if (size < 18) return 0;
  const std::uint8_t* p = data + size - 4;
  // Little-endian: the bytes 10 27 00 00 (hex) give 10000.
  return static_cast<std::size_t>(p[0]) | (static_cast<std::size_t>(p[1]) << 8) |
         (static_cast<std::size_t>(p[2]) << 16) | (static_cast<std::size_t>(p[3]) << 24);
}
}  // namespace

bool pmGunzip(const std::uint8_t* data, std::size_t size, std::size_t limit,
              std::vector<std::uint8_t>* out, std::string* reason) {
  std::size_t used = 0;
  if (!pmGunzipFirst(data, size, limit, out, reason, &used)) return false;
  if (used == size) return true;
  *reason = "за потоком gzip лишние байты";
  out->clear();
  return false;
}

bool pmGunzipFirst(const std::uint8_t* data, std::size_t size, std::size_t limit,
                   std::vector<std::uint8_t>* out, std::string* reason, std::size_t* used) {
  *used = 0;
  out->clear();
  z_stream z{};
  if (inflateInit2(&z, kGzipWindow) != Z_OK) {
    *reason = "нет памяти для распаковки gzip";
    return false;
  }
  // Only a hint: with bytes after the stream, the last four are not its trailer. The cap keeps a
  // wrong value from reserving more than the limit.
  out->reserve(std::min(statedLength(data, size), limit));
  z.next_in = const_cast<Bytef*>(data);
  std::size_t left = size;
  int rc = Z_OK;
  while (rc == Z_OK) {
    if (z.avail_in == 0 && left > 0) {
      // zlib counts input in a uInt, so larger input is handed over in pieces.
      z.avail_in = static_cast<uInt>(std::min<std::size_t>(left, UINT_MAX));
      left -= z.avail_in;
    }
    const std::size_t used = out->size();
    if (used >= limit + 1) break;  // one byte past the limit is enough to refuse
    const std::size_t room = std::min(kChunk, limit + 1 - used);
    out->resize(used + room);
    z.next_out = out->data() + used;
    z.avail_out = static_cast<uInt>(room);
    rc = inflate(&z, Z_NO_FLUSH);
    // Drops the unfilled tail, so the vector's size is again the next write position.
    out->resize(used + (room - z.avail_out));
    if (rc == Z_BUF_ERROR && z.avail_in == 0 && left == 0) break;  // input ran out
  }
  // Input zlib did not consume: with size 120 and 20 bytes left here, *used becomes 100.
  const std::size_t trailing = z.avail_in + left;
  inflateEnd(&z);
  // Tested before rc, since a stream may end exactly on the extra byte.
  if (out->size() > limit) {
    *reason = "распакованный файл больше 1 ГиБ";
  } else if (rc == Z_STREAM_END) {
    *used = size - trailing;
    return true;
  } else if (rc == Z_DATA_ERROR && z.msg != nullptr &&
             (std::string(z.msg).find("data check") != std::string::npos ||
              std::string(z.msg).find("length check") != std::string::npos)) {
    *reason = "контрольная сумма gzip не сходится";
  } else if (rc == Z_MEM_ERROR) {
    *reason = "нет памяти для распаковки gzip";
  } else if (rc == Z_DATA_ERROR) {
    *reason = "поток gzip повреждён";
  } else {
    *reason = "поток gzip обрывается";
  }
  out->clear();
  return false;
}

bool pmGzip(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>* out) {
  out->clear();
  z_stream z{};
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    return false;
  }
  // Room for the worst case, so one Z_FINISH call can complete the stream.
  out->resize(deflateBound(&z, static_cast<uLong>(size)) + 32);
  z.next_in = const_cast<Bytef*>(data);
  z.avail_in = static_cast<uInt>(size);
  z.next_out = out->data();
  z.avail_out = static_cast<uInt>(out->size());
  const int rc = deflate(&z, Z_FINISH);
  const std::size_t written = out->size() - z.avail_out;
  deflateEnd(&z);
  if (rc != Z_STREAM_END) {
    out->clear();
    return false;
  }
  out->resize(written);
  return true;
}
