// gzip streams (RFC 1952) through zlib, for font files kept compressed.
// Display-free: part of pm_system, which the command-line tool links too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Decompresses one whole gzip stream into *out. False, with the reason in
// Russian in *reason, for a stream that is truncated or damaged, whose
// CRC-32 or length does not match, that is followed by further bytes, or
// that would decompress to more than `limit` bytes.
bool pmGunzip(const std::uint8_t* data, std::size_t size, std::size_t limit,
              std::vector<std::uint8_t>* out, std::string* reason);
// The same for the gzip stream at the start of the bytes, whatever follows
// it: *used is the stream's length (the bytes behind it are left to the
// caller).
bool pmGunzipFirst(const std::uint8_t* data, std::size_t size, std::size_t limit,
                   std::vector<std::uint8_t>* out, std::string* reason, std::size_t* used);

// Compresses the bytes into one gzip stream (best compression, no name, no
// time stamp). False only when zlib cannot have its memory.
bool pmGzip(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>* out);
