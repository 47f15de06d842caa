// Damaged font files that the program and pmvexa-tool both refuse, each
// with the English text of its reason: a truncated PSF, a PSF whose glyphs
// the file does not hold, a gzip stream with a bad CRC, one with bytes after
// it, and one whose content is larger than the 1 GiB either reads.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "core/gzip/gzip.h"

namespace damaged_fonts {

using Bytes = std::vector<std::uint8_t>;

inline void put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A PSF2 font of 256 glyphs 8x16 without a table.
inline Bytes psf2() {
  Bytes b(32 + 256 * 16, 0x5A);
  const std::uint8_t magic[4] = {0x72, 0xB5, 0x4A, 0x86};
  std::memcpy(b.data(), magic, 4);
  for (auto [at, v] : {std::pair{4, 0u}, {8, 32u}, {12, 0u}, {16, 256u}, {20, 16u}, {24, 16u}, {28, 8u}})
    put32(b, static_cast<std::size_t>(at), v);
  return b;
}

inline Bytes psf2Cut(std::size_t length) {
  const Bytes whole = psf2();
  return Bytes(whole.begin(), whole.begin() + static_cast<long>(length));
}

inline Bytes gzipOf(const Bytes& plain) {
  Bytes out;
  gzipCompress(plain.data(), plain.size(), &out);
  return out;
}

// One gzip member of `count` zero bytes, compressed a block at a time (the
// content is never in memory whole).
inline Bytes gzipOfZeros(std::size_t count) {
  Bytes out;
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return out;
  const Bytes zeros(1u << 20, 0);
  std::uint8_t buffer[1u << 16];
  std::size_t left = count;
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    if (z.avail_in == 0 && left > 0) {
      const std::size_t take = left < zeros.size() ? left : zeros.size();
      z.next_in = const_cast<Bytef*>(zeros.data());
      z.avail_in = static_cast<uInt>(take);
      left -= take;
    }
    z.next_out = buffer;
    z.avail_out = sizeof buffer;
    status = deflate(&z, left == 0 && z.avail_in == 0 ? Z_FINISH : Z_NO_FLUSH);
    out.insert(out.end(), buffer, buffer + (sizeof buffer - z.avail_out));
    if (status == Z_STREAM_ERROR) break;
  }
  deflateEnd(&z);
  return out;
}

struct Case {
  const char* name;
  Bytes (*make)();
  const char* english;  // the reason as pmvexa-tool and the English program give it
};

inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

inline std::vector<Case> cases() {
  return {
      {"TruncatedPsf", [] { return psf2Cut(20); },
       "PSF2: the header is truncated"},
      {"PsfGlyphsPastTheEnd", [] { return psf2Cut(32 + 16 * 100); },
       "PSF2: the glyphs (256 of 16 bytes) run past the end of the file"},
      {"GzipBadCrc",
       [] {
         Bytes z = gzipOf(psf2());
         z[z.size() - 8] ^= 0x01;
         return z;
       },
       "gzip: damaged stream, the checksum does not match"},
      {"GzipTrailingGarbage",
       [] {
         Bytes z = gzipOf(psf2());
         z.push_back(0);
         return z;
       },
       "gzip: garbage bytes after the stream"},
      {"GzipTooLarge", [] { return gzipOfZeros(kGzipMaxOutput + 1); },
       "gzip: the content is larger than 1 GiB"},
  };
}

}  // namespace damaged_fonts
