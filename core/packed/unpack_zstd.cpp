// Zstandard frames through libzstd.
#include <zstd.h>
#include <zstd_errors.h>

#include "core/packed/unpack_parts.h"

namespace packed {
namespace {
// The highest level below zstd's "ultra" ones, which need more memory to decompress.
constexpr int kBestLevel = 19;
constexpr int kDefaultLevel = ZSTD_CLEVEL_DEFAULT;
}  // namespace

Unpacked unpackZstd(const std::uint8_t* data, std::size_t size, std::size_t cap,
                    std::vector<std::uint8_t>* out) {
  Unpacked result;
  ZSTD_DCtx* z = ZSTD_createDCtx();
  if (z == nullptr) {
    result.end = UnpackEnd::NoMemory;
    return result;
  }
  ZSTD_inBuffer in{data, size, 0};
  std::size_t filled = out->size();
  for (;;) {
    const std::size_t room = makeRoom(*out, filled, cap);
    if (room == 0) {
      result.end = UnpackEnd::Full;
      break;
    }
    // The output buffer is new on each pass and its pos counts from filled, while in lives across
    // passes and its pos counts from the start of data.
    ZSTD_outBuffer o{out->data() + filled, room, 0};
    const std::size_t before = in.pos;
    const std::size_t ret = ZSTD_decompressStream(z, &o, &in);
    filled += o.pos;
    if (ZSTD_isError(ret)) {
      // Only a failed allocation counts as NoMemory. A frame whose window is larger than libzstd
      // accepts by default ends as Damaged.
      result.end = ZSTD_getErrorCode(ret) == ZSTD_error_memory_allocation ? UnpackEnd::NoMemory
                                                                          : UnpackEnd::Damaged;
      break;
    }
    // A value above 0 that is no error means there is more to decode or to flush. At 0, in.pos
    // stands right behind the frame, so a following frame is left unread.
    if (ret == 0) {  // the frame is complete
      result.end = UnpackEnd::Ended;
      break;
    }
    // Without input left and no output made, the frame is cut short.
    if (in.pos == in.size && in.pos == before && o.pos == 0) {
      result.end = UnpackEnd::Truncated;
      break;
    }
  }
  result.used = in.pos;
  ZSTD_freeDCtx(z);
  // makeRoom grows the vector ahead of the output; this cuts off the part that was never filled.
  out->resize(filled);
  return result;
}

bool packZstd(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>* out) {
  out->resize(ZSTD_compressBound(size));
  // Content of exactly kBestUpTo bytes still gets level 19, one byte more gets the default. The
  // bound above leaves room even for content that does not shrink.
  const std::size_t n = ZSTD_compress(out->data(), out->size(), data, size,
                                      size <= kBestUpTo ? kBestLevel : kDefaultLevel);
  if (ZSTD_isError(n)) {
    out->clear();
    return false;
  }
  out->resize(n);
  return true;
}

}  // namespace packed
