// Decompressing the streams of core/packed/packing.h through Debian's
// libraries (zlib, liblzma, libzstd, libbz2, liblz4). The bytes come from
// outside and may be a bomb: every call stops at the limit it is given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/packed/packing.h"
#include "core/reason/reason.h"

enum class UnpackEnd : std::uint8_t {
  Ended,      // the stream ended well
  Full,       // the output reached its cap first
  Truncated,  // the input ran out inside the stream
  Damaged,    // the decoder refused the data (or its checksum)
  NoMemory,   // the decoder could not have its memory
};

struct Unpacked {
  UnpackEnd end = UnpackEnd::Damaged;
  std::size_t used = 0;  // input bytes the stream took (its length when Ended)
};

// The one stream of `packing` that starts at data (for LzmaRaw: the UEFI
// section header), appended to *out until it ends or *out holds cap bytes.
Unpacked unpackStream(Packing packing, const std::uint8_t* data, std::size_t size,
                      std::size_t cap, std::vector<std::uint8_t>* out);

// The contents of the stream whose header is at offset, as far as they go:
// at most limit bytes, and for a stream damaged after some output, what
// came before; *used (when given) is the input it took. For searching,
// where part of a stream is worth having.
std::vector<std::uint8_t> unpackAsFarAsItGoes(Packing packing, const std::uint8_t* data,
                                              std::size_t size, std::size_t offset,
                                              std::size_t limit, std::size_t* used = nullptr);

// Streams of one format one after another at the start of the bytes (as
// `cat a.xz b.xz` makes them, and while the next one's header follows), at
// most limit bytes in all; *used is where the last one ended. Refused
// (PackedTruncated, PackedDamaged, PackedTooLarge, PackedNoMemory, each
// with the format's name) with *out empty. Gzip goes through core/gzip.
Reason unpackStreams(Packing packing, const std::uint8_t* data, std::size_t size,
                     std::size_t limit, std::vector<std::uint8_t>* out, std::size_t* used);

// The bytes as one stream of `packing` (not LzmaRaw), the same bytes for the
// same data. False only when the library cannot have its memory.
bool packAs(Packing packing, const std::uint8_t* data, std::size_t size,
            std::vector<std::uint8_t>* out);
