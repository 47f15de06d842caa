// gzip streams (RFC 1952) through zlib: the compressed console and X11
// fonts (.psf.gz, .pcf.gz, .bdf.gz) are read and written with these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A decompressed stream never grows past this: a small file cannot make
// the reader allocate without bound.
constexpr std::size_t kGzipMaxOutput = std::size_t{1} << 30;  // 1 GiB

// True when the data begins with the gzip magic 0x1F 0x8B.
bool looksLikeGzip(const std::uint8_t* data, std::size_t size);

// The content of a gzip file: one member, or several members one after
// another as `cat a.gz b.gz` makes. False with a reason in `error` for a
// damaged stream, a bad CRC or length, bytes after the last member that are
// not another member, or more than `limit` bytes of output; `out` is then
// unspecified.
bool gunzip(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>* out,
            std::string* error, std::size_t limit = kGzipMaxOutput);

// A gzip file holding `data`, at the best compression; no name and no time
// in the header, so the same data always gives the same bytes.
std::vector<std::uint8_t> gzipCompress(const std::uint8_t* data, std::size_t size);
