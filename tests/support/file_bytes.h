// The whole content of a file, for a test to compare what the program or
// the tool wrote. Header only: the tests of core/ and cli/ link no support
// library.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The file's bytes; none for a file that cannot be read, so that a missing
// result fails the comparison with what was wanted.
inline std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The file's bytes as text, unchanged (no line-end translation).
inline std::string readFileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
