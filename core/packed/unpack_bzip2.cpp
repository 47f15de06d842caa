// bzip2 streams through libbz2.
#include <bzlib.h>

#include "core/packed/unpack_parts.h"

namespace packed {
namespace {
constexpr int kBlockSize = 9;  // 900 kB blocks, bzip2's default and best
}  // namespace

Unpacked unpackBzip2(const std::uint8_t* data, std::size_t size, std::size_t cap,
                     std::vector<std::uint8_t>* out) {
  Unpacked result;
  bz_stream z{};
  // The zeros ask for no messages and for the faster decoder, not the one that saves memory.
  if (const int ret = BZ2_bzDecompressInit(&z, 0, 0); ret != BZ_OK) {
    result.end = ret == BZ_MEM_ERROR ? UnpackEnd::NoMemory : UnpackEnd::Damaged;
    return result;
  }
  std::size_t fed = 0;
  // Output goes behind what the caller already has in *out, and those bytes count towards cap.
  std::size_t filled = out->size();
  for (;;) {
    // avail_in is an unsigned int, so the input is handed over in pieces, the next one only when
    // the last is used up. fed counts bytes handed over, not bytes decoded.
    if (z.avail_in == 0 && fed < size) {
      z.next_in = const_cast<char*>(reinterpret_cast<const char*>(data + fed));
      z.avail_in = static_cast<unsigned>(std::min(size - fed, kMaxStep));
      fed += z.avail_in;
    }
    const std::size_t room = makeRoom(*out, filled, cap);
    if (room == 0) {
      result.end = UnpackEnd::Full;
      break;
    }
    z.next_out = reinterpret_cast<char*>(out->data() + filled);
    z.avail_out = static_cast<unsigned>(room);
    const unsigned inBefore = z.avail_in;
    const int ret = BZ2_bzDecompress(&z);
    filled += room - z.avail_out;
    if (ret == BZ_STREAM_END) {
      result.end = UnpackEnd::Ended;
      break;
    }
    if (ret != BZ_OK) {
      result.end = ret == BZ_MEM_ERROR ? UnpackEnd::NoMemory : UnpackEnd::Damaged;
      break;
    }
    // libbz2 answers BZ_OK even when it can do nothing more, so this test is what ends the loop on
    // a cut stream. inBefore must be 0 as well: a call that takes the last input may make no
    // output yet and still have some to give on the next.
    if (fed == size && z.avail_in == 0 && inBefore == 0 && z.avail_out == room) {
      result.end = UnpackEnd::Truncated;
      break;
    }
  }
  // What libbz2 left untouched belongs to whatever follows: with 100 bytes fed and 20 left over,
  // the stream took 80.
  result.used = fed - z.avail_in;
  BZ2_bzDecompressEnd(&z);
  out->resize(filled);
  return result;
}

bool packBzip2(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>* out) {
  // bzip2's own bound: 1% and 600 bytes more than the input.
  const std::size_t bound = size + size / 100 + 600;
  // Both lengths are passed as unsigned int; at the largest size allowed, 2^30, the bound is
  // 1084479842 and still fits.
  if (size > kMaxStep) return false;
  out->resize(bound);
  // libbz2 takes no null source, even for no bytes.
  static char nothing = 0;
  char* source = size == 0 ? &nothing : const_cast<char*>(reinterpret_cast<const char*>(data));
  auto length = static_cast<unsigned>(bound);
  // length goes in as the room in *out and comes back as the bytes written, which the final resize
  // relies on.
  const int ret = BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(out->data()), &length,
                                           source, static_cast<unsigned>(size), kBlockSize, 0, 0);
  if (ret != BZ_OK) {
    out->clear();
    return false;
  }
  out->resize(length);
  return true;
}

}  // namespace packed
