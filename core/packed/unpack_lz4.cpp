// LZ4 frames through liblz4.
#include <lz4frame.h>
#include <lz4hc.h>

#include "core/packed/unpack_parts.h"

namespace packed {

Unpacked unpackLz4(const std::uint8_t* data, std::size_t size, std::size_t cap,
                   std::vector<std::uint8_t>* out) {
  Unpacked result;
  LZ4F_dctx* z = nullptr;
  if (LZ4F_isError(LZ4F_createDecompressionContext(&z, LZ4F_VERSION))) {
    result.end = UnpackEnd::NoMemory;
    return result;
  }
  std::size_t used = 0;
  std::size_t filled = out->size();
  for (;;) {
    const std::size_t room = makeRoom(*out, filled, cap);
    if (room == 0) {
      result.end = UnpackEnd::Full;
      break;
    }
    // Both are read and written by the call: room and input available going in, bytes written and
    // bytes consumed coming out. They must be set afresh on each pass.
    std::size_t made = room, taken = size - used;
    const std::size_t ret = LZ4F_decompress(z, out->data() + filled, &made, data + used, &taken, nullptr);
    filled += made;
    used += taken;
    if (LZ4F_isError(ret)) {
      result.end = UnpackEnd::Damaged;
      break;
    }
    // Any other value that is no error is only a hint of how much input to pass next. Decoding
    // stops at the frame's end, so used does not count bytes behind it.
    if (ret == 0) {  // the frame is complete
      result.end = UnpackEnd::Ended;
      break;
    }
    // All input is taken and nothing came out, so another call could not get further.
    if (used == size && made == 0) {
      result.end = UnpackEnd::Truncated;
      break;
    }
  }
  result.used = used;
  LZ4F_freeDecompressionContext(z);
  out->resize(filled);
  return result;
}

bool packLz4(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>* out) {
  LZ4F_preferences_t preferences{};
  // liblz4 leaves this checksum out by default; with it, a decoder can notice damaged content.
  preferences.frameInfo.contentChecksumFlag = LZ4F_contentChecksumEnabled;
  preferences.compressionLevel = size <= kBestUpTo ? LZ4HC_CLEVEL_MAX : 0;
  // The bound depends on the preferences, so they have to be filled in first.
  out->resize(LZ4F_compressFrameBound(size, &preferences));
  const std::size_t n = LZ4F_compressFrame(out->data(), out->size(), data, size, &preferences);
  if (LZ4F_isError(n)) {
    out->clear();
    return false;
  }
  out->resize(n);
  return true;
}

}  // namespace packed
