// Byte fixtures for the compressed formats: streams made by the system's
// own compressors (xz, zstd, bzip2, lz4), decompressed by them, and the
// UEFI section around raw LZMA1 data.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/packed/packing.h"

namespace packed_fixtures {

using Bytes = std::vector<std::uint8_t>;

// A scratch path named after the running test and `tag` (ctest runs the
// cases side by side).
inline std::string scratch(const std::string& tag) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name() + "." + tag;
  for (char& ch : name)
    if (ch == '/') ch = '_';
  return testing::TempDir() + "packed_" + name;
}

inline Bytes readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The bytes through a shell command (a filter from stdin to stdout); empty
// when it fails.
inline Bytes through(const std::string& command, const Bytes& input) {
  const std::string in = scratch("in"), out = scratch("out");
  writeBytes(in, input);
  const std::string line = command + " < '" + in + "' > '" + out + "' 2>/dev/null";
  if (std::system(line.c_str()) != 0) return {};
  return readBytes(out);
}

// The compressor and decompressor commands of a format, as their tools
// write and read files of it.
struct Tool {
  Packing packing;
  const char* pack;
  const char* unpack;
};

inline const Tool kTools[] = {
    {Packing::Gzip, "gzip -9 -n -c", "gzip -dc"},
    {Packing::Xz, "xz -6 -c", "xz -dc"},
    {Packing::Lzma, "xz --format=lzma -c", "xz --format=lzma -dc"},
    {Packing::Zstd, "zstd -q -19 -c", "zstd -q -dc"},
    {Packing::Bzip2, "bzip2 -9 -c", "bzip2 -dc"},
    {Packing::Lz4, "lz4 -q -9 -c", "lz4 -q -dc"},
};

inline const Tool& toolOf(Packing packing) {
  for (const Tool& t : kTools)
    if (t.packing == packing) return t;
  return kTools[0];
}

inline void appendLe(Bytes& to, std::uint64_t value, unsigned bytes) {
  for (unsigned i = 0; i < bytes; ++i) to.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A UEFI GUID-defined section of LZMA data as the firmware's tools lay it
// out: the section header (size, type 02, the GUID, data offset 24,
// attributes 1), the properties byte, the dictionary size, the content's
// size, then the raw LZMA1 stream that `xz --format=raw` writes with the
// same lc, lp and pb (and the x86 filter for the F86 GUID).
inline Bytes efiLzmaSection(const Bytes& content, unsigned lc, unsigned lp, unsigned pb, bool x86) {
  const std::string filters = std::string(x86 ? "--x86 " : "") + "--lzma1=preset=6,lc=" +
                              std::to_string(lc) + ",lp=" + std::to_string(lp) + ",pb=" +
                              std::to_string(pb);
  const Bytes raw = through("xz --format=raw " + filters + " -c", content);
  if (raw.empty()) return {};
  static const std::uint8_t plain[16] = {0x98, 0x58, 0x4E, 0xEE, 0x14, 0x39, 0x59, 0x42,
                                         0x9D, 0x6E, 0xDC, 0x7B, 0xD7, 0x94, 0x03, 0xCF};
  static const std::uint8_t f86[16] = {0xBD, 0xE6, 0x2A, 0xD4, 0x52, 0x13, 0xFB, 0x4B,
                                       0x90, 0x9A, 0xCA, 0x72, 0xA6, 0xEA, 0xE8, 0x89};
  Bytes s;
  appendLe(s, 24 + 13 + raw.size(), 3);
  s.push_back(0x02);
  s.insert(s.end(), x86 ? f86 : plain, (x86 ? f86 : plain) + 16);
  appendLe(s, 24, 2);
  appendLe(s, 1, 2);
  s.push_back(static_cast<std::uint8_t>((pb * 5 + lp) * 9 + lc));
  appendLe(s, 8u << 20, 4);
  appendLe(s, content.size(), 8);
  s.insert(s.end(), raw.begin(), raw.end());
  return s;
}

}  // namespace packed_fixtures
