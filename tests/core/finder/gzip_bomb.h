// Files of gzip headers made to cost inflate work: for the finder's test
// of its bounded work and the benchmark of its time.
#pragma once

#include <cstdint>
#include <vector>

#include "core/gzip/gzip.h"

namespace gzip_bomb {

using Bytes = std::vector<std::uint8_t>;

// `headers` gzip headers back to back, each with a name field (FLG.FNAME)
// that runs over the headers after it to one shared zero byte, and then
// one deflate stream of `inflated` zero bytes: every header leads into the
// same stream.
inline Bytes sharedStream(std::size_t headers, std::size_t inflated) {
  Bytes member;
  gzipCompress(Bytes(inflated, 0).data(), inflated, &member);
  // No zero byte in a header: its name would end there.
  const std::uint8_t header[10] = {0x1F, 0x8B, 0x08, 0x08, 0x01, 0x01, 0x01, 0x01, 0x02, 0x03};
  Bytes file;
  for (std::size_t i = 0; i < headers; ++i) file.insert(file.end(), header, header + 10);
  file.push_back(0);  // the end of every name
  file.insert(file.end(), member.begin() + 10, member.end());  // deflate data, CRC, length
  return file;
}

// `members` whole gzip members one after another, each of `inflated` zero
// bytes: a stream of its own each.
inline Bytes separateStreams(std::size_t members, std::size_t inflated) {
  Bytes member;
  gzipCompress(Bytes(inflated, 0).data(), inflated, &member);
  Bytes file;
  for (std::size_t i = 0; i < members; ++i) file.insert(file.end(), member.begin(), member.end());
  return file;
}

}  // namespace gzip_bomb
