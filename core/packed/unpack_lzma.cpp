// xz streams, LZMA "alone" and the raw LZMA1 of UEFI sections, through
// liblzma.
#include <lzma.h>

#include <cstring>

#include "core/bytes/little_endian.h"
#include "core/packed/unpack_parts.h"

namespace packed {
namespace {

// A decoder may ask for this much memory (its dictionary) and no more: xz
// -9 needs 65 MiB, a header that asks for 1.5 GiB is refused.
constexpr std::uint64_t kMemoryLimit = std::uint64_t{256} << 20;
constexpr int kPreset = 6;
constexpr std::size_t kLzmaHeader = 13;
constexpr std::size_t kEfiDataOffsetAt = 20;
const std::uint8_t kEfiF86GuidLead[4] = {0xBD, 0xE6, 0x2A, 0xD4};

// Runs a set-up decoder over all of the input.
Unpacked run(lzma_stream& z, const std::uint8_t* data, std::size_t size, std::size_t cap,
             std::vector<std::uint8_t>* out) {
  Unpacked result;
  z.next_in = data;
  z.avail_in = size;
  std::size_t filled = out->size();
  for (;;) {
    const std::size_t room = makeRoom(*out, filled, cap);
    if (room == 0) {
      result.end = UnpackEnd::Full;
      break;
    }
    z.next_out = out->data() + filled;
    z.avail_out = room;
    const lzma_ret ret = lzma_code(&z, LZMA_FINISH);
    filled += room - z.avail_out;
    if (ret == LZMA_OK) continue;
    if (ret == LZMA_STREAM_END) result.end = UnpackEnd::Ended;
    else if (ret == LZMA_BUF_ERROR) result.end = UnpackEnd::Truncated;
    else if (ret == LZMA_MEM_ERROR) result.end = UnpackEnd::NoMemory;
    else result.end = UnpackEnd::Damaged;  // data, format, options, memory limit
    break;
  }
  result.used = size - z.avail_in;
  lzma_end(&z);
  out->resize(filled);
  return result;
}

Unpacked refused(lzma_ret ret) {
  Unpacked result;
  result.end = ret == LZMA_MEM_ERROR ? UnpackEnd::NoMemory : UnpackEnd::Damaged;
  return result;
}

bool encode(lzma_stream& z, const std::uint8_t* data, std::size_t size,
            std::vector<std::uint8_t>* out) {
  out->resize(lzma_stream_buffer_bound(size));
  z.next_in = data;
  z.avail_in = size;
  z.next_out = out->data();
  z.avail_out = out->size();
  lzma_ret ret = LZMA_OK;
  while (ret == LZMA_OK) ret = lzma_code(&z, LZMA_FINISH);
  out->resize(out->size() - z.avail_out);
  lzma_end(&z);
  if (ret == LZMA_STREAM_END) return true;
  out->clear();
  return false;
}

}  // namespace

Unpacked unpackXz(const std::uint8_t* data, std::size_t size, std::size_t cap,
                  std::vector<std::uint8_t>* out) {
  lzma_stream z = LZMA_STREAM_INIT;
  if (const lzma_ret ret = lzma_stream_decoder(&z, kMemoryLimit, 0); ret != LZMA_OK) return refused(ret);
  return run(z, data, size, cap, out);
}

Unpacked unpackLzmaAlone(const std::uint8_t* data, std::size_t size, std::size_t cap,
                         std::vector<std::uint8_t>* out) {
  lzma_stream z = LZMA_STREAM_INIT;
  if (const lzma_ret ret = lzma_alone_decoder(&z, kMemoryLimit); ret != LZMA_OK) return refused(ret);
  return run(z, data, size, cap, out);
}

// The section header names the data's offset; there the LZMA header (the
// properties byte lc + lp * 9 + pb * 45, the dictionary size, the content's
// size) and the raw LZMA1 data, behind the x86 branch filter for the F86
// GUID.
Unpacked unpackEfiLzma(const std::uint8_t* data, std::size_t size, std::size_t cap,
                       std::vector<std::uint8_t>* out) {
  if (size < kEfiDataOffsetAt + 2) return refused(LZMA_FORMAT_ERROR);
  const std::size_t at = readLe16(data + kEfiDataOffsetAt);
  if (at > size || size - at < kLzmaHeader) return refused(LZMA_FORMAT_ERROR);
  const std::uint8_t* h = data + at;
  unsigned properties = h[0];
  lzma_options_lzma options{};
  options.lc = properties % 9;
  properties /= 9;
  options.lp = properties % 5;
  options.pb = properties / 5;
  options.dict_size = std::max<std::uint32_t>(readLe32(h + 1), LZMA_DICT_SIZE_MIN);
  if (options.dict_size > kMemoryLimit) return refused(LZMA_MEMLIMIT_ERROR);
  options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
  options.ext_size_low = readLe32(h + 5);
  options.ext_size_high = readLe32(h + 9);
  const bool x86 = std::memcmp(data + 4, kEfiF86GuidLead, 4) == 0;
  lzma_filter filters[3] = {};
  unsigned n = 0;
  if (x86) filters[n++] = {LZMA_FILTER_X86, nullptr};
  filters[n++] = {LZMA_FILTER_LZMA1EXT, &options};
  filters[n] = {LZMA_VLI_UNKNOWN, nullptr};
  lzma_stream z = LZMA_STREAM_INIT;
  if (const lzma_ret ret = lzma_raw_decoder(&z, filters); ret != LZMA_OK) return refused(ret);
  Unpacked result = run(z, h + kLzmaHeader, size - at - kLzmaHeader, cap, out);
  result.used += at + kLzmaHeader;
  return result;
}

bool packXz(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>* out) {
  lzma_stream z = LZMA_STREAM_INIT;
  if (lzma_easy_encoder(&z, kPreset, LZMA_CHECK_CRC64) != LZMA_OK) return false;
  return encode(z, data, size, out);
}

bool packLzmaAlone(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>* out) {
  lzma_options_lzma options{};
  if (lzma_lzma_preset(&options, kPreset)) return false;
  lzma_stream z = LZMA_STREAM_INIT;
  if (lzma_alone_encoder(&z, &options) != LZMA_OK) return false;
  return encode(z, data, size, out);
}

}  // namespace packed
