// The decoders and encoders of core/packed/unpack.h, one source file per
// library.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/packed/unpack.h"

namespace packed {

// Output grows by doubling from this, up to the cap.
constexpr std::size_t kFirstChunk = std::size_t{1} << 16;
// Libraries that count in unsigned int are fed at most this much at a time.
constexpr std::size_t kMaxStep = std::size_t{1} << 30;

// Room behind the `filled` bytes of out for more output, growing out up to
// cap; 0 once cap bytes are filled.
inline std::size_t makeRoom(std::vector<std::uint8_t>& out, std::size_t filled, std::size_t cap) {
  if (filled >= cap) return 0;
  if (out.size() <= filled) out.resize(std::min(cap, filled + std::max(kFirstChunk, filled)));
  return std::min(out.size() - filled, kMaxStep);
}

// liblzma: xz streams, LZMA "alone" and raw LZMA1 (UEFI sections).
Unpacked unpackXz(const std::uint8_t* data, std::size_t size, std::size_t cap,
                  std::vector<std::uint8_t>* out);
Unpacked unpackLzmaAlone(const std::uint8_t* data, std::size_t size, std::size_t cap,
                         std::vector<std::uint8_t>* out);
Unpacked unpackEfiLzma(const std::uint8_t* data, std::size_t size, std::size_t cap,
                       std::vector<std::uint8_t>* out);
bool packXz(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>* out);
bool packLzmaAlone(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>* out);

Unpacked unpackZstd(const std::uint8_t* data, std::size_t size, std::size_t cap,
                    std::vector<std::uint8_t>* out);
bool packZstd(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>* out);

Unpacked unpackBzip2(const std::uint8_t* data, std::size_t size, std::size_t cap,
                     std::vector<std::uint8_t>* out);
bool packBzip2(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>* out);

Unpacked unpackLz4(const std::uint8_t* data, std::size_t size, std::size_t cap,
                   std::vector<std::uint8_t>* out);
bool packLz4(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>* out);

// Up to this much content is packed at the formats' best levels; beyond,
// at their default ones (the best costs seconds for a few bytes less).
constexpr std::size_t kBestUpTo = std::size_t{1} << 20;

}  // namespace packed
