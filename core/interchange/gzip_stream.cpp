/*
 * Turns gzip data into plain bytes and back by running zlib's streaming calls over a 64 KiB buffer
 * and appending each filled part to a vector. Decompression checks the magic, then gives each
 * member of the file its own zlib stream, all adding to one output. Compression makes a single
 * member. Both keep an index of the input handed to zlib so far, and no state outlives a call.
 */
#include "core/interchange/gzip_stream.h"

#include <zlib.h>

#include <algorithm>

namespace {

constexpr int kGzipWindow = 15 + 16;  // zlib's way of saying "gzip wrapper only"
constexpr std::size_t kChunk = 64 * 1024;

// zlib counts in uInt; feed it at most this much at a time.
constexpr std::size_t kMaxFeed = 1u << 30;

}  // namespace

bool looksLikeGzip(const std::uint8_t* data, std::size_t size) {
  return size >= 2 && data[0] == 0x1F && data[1] == 0x8B;
}

bool gunzip(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>* out,
            std::string* error, std::size_t limit) {
  out->clear();
  if (!looksLikeGzip(data, size)) {
    *error = "not a gzip stream";
    return false;
  }
  std::size_t at = 0;
  while (at < size) {
    // This matters from the second member on: even one stray byte after a complete member fails
    // here.
    if (!looksLikeGzip(data + at, size - at)) {
      *error = "gzip: " + std::to_string(size - at) + " bytes of garbage after the stream";
      return false;
    }
    z_stream z{};
    if (inflateInit2(&z, kGzipWindow) != Z_OK) {
      *error = "gzip: zlib could not start";
      return false;
    }
    int status = Z_OK;
    std::uint8_t buffer[kChunk];
    while (status != Z_STREAM_END) {
      if (z.avail_in == 0) {
        const std::size_t left = size - at;
        if (left == 0) break;
        z.next_in = const_cast<Bytef*>(data + at);
        z.avail_in = static_cast<uInt>(std::min(left, kMaxFeed));
        // Counts the whole feed as used before zlib reads it. With members of 100 and 50 bytes, at
        // goes to 150, then back to 100 when the first ends with 50 bytes unread.
        at += z.avail_in;
      }
      z.next_out = buffer;
      z.avail_out = sizeof buffer;
      status = inflate(&z, Z_NO_FLUSH);
      if (status != Z_OK && status != Z_STREAM_END) break;
      const std::size_t produced = sizeof buffer - z.avail_out;
      // Tested before the append and against the sum of all members, so out never exceeds limit.
      if (out->size() + produced > limit) {
        inflateEnd(&z);
        *error = "gzip: the content is larger than " + std::to_string(limit >> 20) + " MiB";
        return false;
      }
      out->insert(out->end(), buffer, buffer + produced);
    }
    // Whatever zlib did not take belongs after this member.
    at -= z.avail_in;
    const char* message = z.msg;
    inflateEnd(&z);
    // Input that runs out leaves status at Z_OK, which is reported as truncation.
    if (status != Z_STREAM_END) {
      if (status == Z_DATA_ERROR)
        *error = std::string("gzip: damaged stream (") +
                 (message != nullptr ? message : "bad data") + ")";
      else
        *error = "gzip: the stream is truncated";
      return false;
    }
  }
  return true;
}

std::vector<std::uint8_t> gzipCompress(const std::uint8_t* data, std::size_t size) {
  z_stream z{};
  std::vector<std::uint8_t> out;
  // On failure the caller gets an empty vector, which no successful call returns.
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, 9, Z_DEFAULT_STRATEGY) !=
      Z_OK)
    return out;
  std::size_t at = 0;
  std::uint8_t buffer[kChunk];
  int status = Z_OK;
  do {
    if (z.avail_in == 0 && at < size) {
      z.next_in = const_cast<Bytef*>(data + at);
      z.avail_in = static_cast<uInt>(std::min(size - at, kMaxFeed));
      at += z.avail_in;
    }
    z.next_out = buffer;
    z.avail_out = sizeof buffer;
    // Z_FINISH is repeated until the stream ends, as the remaining output may need several
    // buffers. Empty input starts with it and still gives a complete gzip file.
    status = deflate(&z, at == size ? Z_FINISH : Z_NO_FLUSH);
    out.insert(out.end(), buffer, buffer + (sizeof buffer - z.avail_out));
  } while (status != Z_STREAM_END && status != Z_STREAM_ERROR);
  deflateEnd(&z);
  return out;
}
