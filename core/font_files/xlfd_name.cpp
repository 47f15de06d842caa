#include "core/font_files/xlfd_name.h"

std::string xlfdFamily(const std::string& text) {
  std::string word;
  for (char c : text) {
    const bool separator = c == '-' || c == '*' || c == '?' || c == ',' || c == '"' ||
                           static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    word += separator ? '_' : c;
  }
  while (!word.empty() && word.back() == ' ') word.pop_back();
  while (!word.empty() && word.front() == ' ') word.erase(word.begin());
  return word.empty() ? std::string("pmVexa") : word;
}

std::string xlfdFontName(const std::string& family, const GlyphShape& shape,
                         const char* registry, const char* encoding) {
  const std::string h = std::to_string(shape.height);
  return "-pmVexa-" + family + "-Medium-R-Normal--" + h + "-" + std::to_string(shape.height * 10) +
         "-72-72-C-" + std::to_string(shape.width * 10) + "-" + registry + "-" + encoding;
}
