// What the font-file tests share: files in a folder of the running test,
// shell commands run there, and glyphs drawn as text.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/interchange/font_formats.h"

namespace font_files_test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }
inline std::string textOf(const Bytes& b) { return std::string(b.begin(), b.end()); }

inline Bytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const Bytes& data) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

inline bool exists(const std::string& path) { return std::ifstream(path).good(); }

// A folder of the running test's own (ctest runs cases side by side).
inline std::string testFolder() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  for (char& c : name)
    if (c == '/') c = '_';
  const std::string folder = testing::TempDir() + "font_files_" + name;
  std::system(("mkdir -p '" + folder + "'").c_str());
  return folder;
}

// A shell command in the test's folder; true when it ends with 0.
inline bool run(const std::string& command) {
  return std::system(("cd '" + testFolder() + "' && " + command).c_str()) == 0;
}

inline std::string at(const std::string& name) { return testFolder() + "/" + name; }

// Pixel (x, y) of glyph g.
inline bool pixel(const FontGlyphs& font, std::size_t g, int x, int y) {
  return ((font.glyph(g)[y * font.shape.rowBytes() + x / 8] >> (7 - x % 8)) & 1) != 0;
}

inline void setPixel(FontGlyphs* font, std::size_t g, int x, int y, bool on) {
  std::uint8_t& byte = font->rows[g * font->glyphBytes() + static_cast<std::size_t>(y * font->shape.rowBytes() + x / 8)];
  const auto bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
  byte = static_cast<std::uint8_t>(on ? byte | bit : byte & ~bit);
}

}  // namespace font_files_test
