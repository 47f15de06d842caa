// Byte fixtures of the font finder's tests: files of the build machine's
// Debian packages (read whole, .gz unpacked), PSF glyphs without their
// header, random bytes and the finder's results.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/finder/font_finder.h"

namespace finder_fixtures {

using Bytes = std::vector<std::uint8_t>;

inline Bytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file's bytes, unpacked when it is gzip-compressed (gzread passes other
// files through as they are).
inline Bytes readUnpacked(const std::string& path) {
  Bytes bytes;
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) return bytes;
  std::uint8_t buffer[65536];
  int n;
  while ((n = gzread(file, buffer, sizeof buffer)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
  gzclose(file);
  return bytes;
}

// The glyphs of a PSF1 or PSF2 font file with 8-pixel rows (count glyphs,
// height bytes each); empty for anything else.
struct PsfGlyphs {
  Bytes glyphs;
  unsigned height = 0, count = 0;
};

inline PsfGlyphs psfGlyphs(const std::string& path) {
  const Bytes file = readUnpacked(path);
  PsfGlyphs font;
  auto le32 = [&](std::size_t at) {
    return std::uint32_t{file[at]} | std::uint32_t{file[at + 1]} << 8 |
           std::uint32_t{file[at + 2]} << 16 | std::uint32_t{file[at + 3]} << 24;
  };
  std::size_t start = 0;
  if (file.size() > 4 && file[0] == 0x36 && file[1] == 0x04) {
    font.height = file[3];
    font.count = (file[2] & 1) ? 512 : 256;
    start = 4;
  } else if (file.size() > 32 && file[0] == 0x72 && file[1] == 0xB5 && file[2] == 0x4A &&
             file[3] == 0x86 && le32(28) == 8) {
    start = le32(8);
    font.count = le32(16);
    font.height = le32(24);
  } else {
    return font;
  }
  if (font.height == 0 || file.size() < start + std::size_t{font.count} * font.height) return {};
  font.glyphs.assign(file.begin() + static_cast<long>(start),
                     file.begin() + static_cast<long>(start + std::size_t{font.count} * font.height));
  return font;
}

// A piece of a program, the same on every machine: 8000 bytes of x86-64
// code (the start of the .text of core/finder/glyph_score.cpp as g++ -O2
// built it), checked in as tests/core/finder/samples/program_code.bin.
inline Bytes programSample() {
  return readFile(std::string(PMVEXA_SOURCE_DIR) + "/tests/core/finder/samples/program_code.bin");
}

inline Bytes randomBytes(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  Bytes bytes(count);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

inline void append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }

inline std::vector<finder::Candidate> find(const Bytes& data, unsigned threads = 2) {
  finder::ScanOptions options;
  options.threads = threads;
  return finder::findFonts(data.data(), static_cast<std::uint32_t>(data.size()), options).candidates;
}

// The best candidate of a height and layout, or one of height 0.
inline finder::Candidate best(const std::vector<finder::Candidate>& list, unsigned height,
                              finder::Layout layout) {
  for (const finder::Candidate& c : list)
    if (c.height == height && c.layout == layout) return c;
  return {};
}

}  // namespace finder_fixtures
