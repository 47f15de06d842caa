/*
 * Makes the XLFD names of fonts. xlfdFieldsFor takes the naming fields from the font's own name or
 * falls back to a cleaned family, for which wholeFileName can supply the text, and xlfdFontName
 * joins the fields with the sizes taken from the shape.
 */
#include "core/font_files/xlfd_name.h"

#include <vector>

namespace {

bool endsWithNoCase(const std::string& text, const char* suffix) {
  const std::string s = suffix;
  // A text that is nothing but the suffix does not count, so a file called ".bdf" keeps its name.
  // Only `text` is lowered; `suffix` must be in lower case already.
  if (text.size() <= s.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = text[text.size() - s.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != s[i]) return false;
  }
  return true;
}

}  // namespace

std::string xlfdFamily(const std::string& text) {
  std::string word;
  for (char c : text) {
    // A '-' would start a new field, and '*' and '?' are wildcards in font patterns.
    const bool separator = c == '-' || c == '*' || c == '?' || c == ',' || c == '"' ||
                           static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    word += separator ? '_' : c;
  }
  while (!word.empty() && word.back() == ' ') word.pop_back();
  while (!word.empty() && word.front() == ' ') word.erase(word.begin());
  return word.empty() ? std::string("pmVexa") : word;
}

std::string wholeFileName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  static const char* const kCompression[] = {".gz"};
  static const char* const kFonts[] = {".psf", ".psfu", ".bdf", ".pcf", ".hex", ".cpi", ".cp", ".fnt", ".fon",
                                       ".yaff", ".draw", ".c", ".h", ".raw", ".bin", ".png"};
  for (const char* e : kCompression)
    if (endsWithNoCase(name, e)) name.erase(name.size() - std::string(e).size());
  for (const char* e : kFonts)
    if (endsWithNoCase(name, e)) {
      name.erase(name.size() - std::string(e).size());
      // One font extension at most is removed: "a.psf.gz" becomes "a", but "x.c.h" becomes "x.c".
      break;
    }
  return name;
}

XlfdFields xlfdFieldsFor(const FontGlyphs& font, const std::string& fallbackFamily) {
  XlfdFields fields;
  // An XLFD name: 14 fields, each after a '-'.
  if (!font.fontName.empty() && font.fontName[0] == '-') {
    std::vector<std::string> parts;
    std::string part;
    for (std::size_t i = 1; i <= font.fontName.size(); ++i) {
      // Going one step past the end stores the last field, which no '-' follows.
      if (i == font.fontName.size() || font.fontName[i] == '-') {
        parts.push_back(part);
        part.clear();
      } else {
        part += font.fontName[i];
      }
    }
    // A '-' within a field gives more than 14 parts, and the name is then not used. The parts
    // after the sixth are dropped, since xlfdFontName writes its own.
    if (parts.size() == 14 && !parts[1].empty()) {
      fields.foundry = parts[0];
      fields.family = parts[1];
      fields.weight = parts[2];
      fields.slant = parts[3];
      fields.setwidth = parts[4];
      fields.addStyle = parts[5];
      return fields;
    }
  }
  fields.family = xlfdFamily(!font.family.empty() ? font.family : fallbackFamily);
  return fields;
}

std::string xlfdFontName(const XlfdFields& f, const GlyphShape& shape, const char* registry,
                         const char* encoding) {
  const std::string h = std::to_string(shape.height);
  // At 72 dpi a pixel is a point, and the point size is in tenths: 8x16 gives
  // "-16-160-72-72-C-80-".
  return "-" + f.foundry + "-" + f.family + "-" + f.weight + "-" + f.slant + "-" + f.setwidth + "-" +
         f.addStyle + "-" + h + "-" + std::to_string(shape.height * 10) + "-72-72-C-" +
         std::to_string(shape.width * 10) + "-" + registry + "-" + encoding;
}
