/*
 * Picks the library routine for a Packing and builds two ways of reading on that one-stream
 * dispatch. unpackAsFarAsItGoes keeps whatever was decoded, however the stream ended, while
 * unpackStreams accepts only streams that end well and empties the output otherwise. packAs is the
 * way back, one call for one stream. Nothing is kept between calls: the only state is the caller's
 * output vector, which the decoders append to.
 */
#include "core/packed/unpack.h"

#include "core/gzip/gzip.h"
#include "core/packed/unpack_parts.h"

Unpacked unpackStream(Packing packing, const std::uint8_t* data, std::size_t size,
                      std::size_t cap, std::vector<std::uint8_t>* out) {
  switch (packing) {
    case Packing::Xz: return packed::unpackXz(data, size, cap, out);
    case Packing::Lzma: return packed::unpackLzmaAlone(data, size, cap, out);
    case Packing::LzmaRaw: return packed::unpackEfiLzma(data, size, cap, out);
    case Packing::Zstd: return packed::unpackZstd(data, size, cap, out);
    case Packing::Bzip2: return packed::unpackBzip2(data, size, cap, out);
    case Packing::Lz4: return packed::unpackLz4(data, size, cap, out);
    // Neither is decoded here; both give the default result, Damaged with no input used, and leave
    // *out as it was.
    case Packing::Gzip:
    case Packing::None: break;
  }
  return Unpacked{};
}

std::vector<std::uint8_t> unpackAsFarAsItGoes(Packing packing, const std::uint8_t* data,
                                              std::size_t size, std::size_t offset,
                                              std::size_t limit, std::size_t* used) {
  if (used != nullptr) *used = 0;
  if (data == nullptr || offset >= size) return {};
  if (packing == Packing::Gzip) return inflateAsFarAsItGoes(data, size, offset, limit);
  std::vector<std::uint8_t> out;
  // offset is below size here, so at least one byte is passed on. The count that comes back starts
  // at offset, not at data.
  const Unpacked unpacked = unpackStream(packing, data + offset, size - offset, limit, &out);
  if (used != nullptr) *used = unpacked.used;
  return out;
}

Reason unpackStreams(Packing packing, const std::uint8_t* data, std::size_t size,
                     std::size_t limit, std::vector<std::uint8_t>* out, std::size_t* used) {
  out->clear();
  *used = 0;
  const char* name = packingName(packing);
  // Each pass appends to the same vector and the cap counts what it already holds, so the limit
  // covers all streams together: with limit 100, a stream of 60 bytes and one of 50 stop at 101
  // and are refused.
  do {
    // One byte past the limit is enough to refuse.
    const Unpacked unpacked = unpackStream(packing, data + *used, size - *used, limit + 1, out);
    // The last byte of a stream may land exactly on limit + 1 and still report Ended, so the size
    // is checked besides Full.
    const bool tooLarge = unpacked.end == UnpackEnd::Full || out->size() > limit;
    if (unpacked.end != UnpackEnd::Ended || tooLarge) {
      out->clear();
      *used = 0;
      if (tooLarge) return Reason(ReasonCode::PackedTooLarge, {name});
      if (unpacked.end == UnpackEnd::Truncated) return Reason(ReasonCode::PackedTruncated, {name});
      if (unpacked.end == UnpackEnd::NoMemory) return Reason(ReasonCode::PackedNoMemory, {name});
      return Reason(ReasonCode::PackedDamaged, {name});
    }
    *used += unpacked.used;
  } while (*used < size && packedHeaderAt(data, size, *used) == packing);
  // Bytes behind the last stream that do not start another of the same format are no error; *used
  // tells the caller where they begin.
  return Reason();
}

bool packAs(Packing packing, const std::uint8_t* data, std::size_t size,
            std::vector<std::uint8_t>* out) {
  out->clear();
  switch (packing) {
    case Packing::Gzip: return gzipCompress(data, size, out);
    case Packing::Xz: return packed::packXz(data, size, out);
    case Packing::Lzma: return packed::packLzmaAlone(data, size, out);
    case Packing::Zstd: return packed::packZstd(data, size, out);
    case Packing::Bzip2: return packed::packBzip2(data, size, out);
    case Packing::Lz4: return packed::packLz4(data, size, out);
    case Packing::LzmaRaw:
    case Packing::None: break;
  }
  return false;
}
