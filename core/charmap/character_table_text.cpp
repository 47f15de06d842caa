// The reader of the text form of a font's character table (psfaddtable's
// input, psfxtable's output): see parseCharacterTable.
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "core/charmap/glyph_characters.h"

namespace {

constexpr std::uint32_t kMaxCodePoint = 0x10FFFF;

struct Range {
  std::uint32_t first = 0;
  std::uint32_t last = 0;
};

// A whole number as C writes it: 0x.. hex, 0.. octal, decimal.
bool parseNumber(const std::string& word, std::uint32_t* value) {
  // strtoull would take leading blanks and a sign, and wrap "-1" to a huge number, so the first
  // character must be a digit.
  if (word.empty() || !std::isdigit(static_cast<unsigned char>(word[0]))) return false;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(word.c_str(), &end, 0);
  // Leftover text fails the word: "08" stops at the 8, which is no octal digit. A number too big
  // for strtoull comes back as its maximum and fails the limit.
  if (*end != '\0' || v > 0xFFFFFFFFull) return false;
  *value = static_cast<std::uint32_t>(v);
  return true;
}

// Serves glyph positions and code points alike, through the reader passed as `one`. A single value
// gives first == last; ends in falling order fail. After a failure *range may be half written.
bool parseRange(const std::string& word, bool (*one)(const std::string&, std::uint32_t*),
                Range* range) {
  const std::size_t dash = word.find('-');
  if (dash == std::string::npos) {
    if (!one(word, &range->first)) return false;
    range->last = range->first;
    return true;
  }
  return one(word.substr(0, dash), &range->first) && one(word.substr(dash + 1), &range->last) &&
         range->first <= range->last;
}

// "U+XXXX", any case of 'U', one to six hex digits, a Unicode scalar value.
bool parseCodePoint(const std::string& word, std::uint32_t* value) {
  if (word.size() < 3 || (word[0] != 'U' && word[0] != 'u') || word[1] != '+') return false;
  // At most six digits, so v stays within 24 bits and cannot overflow.
  if (word.size() > 8) return false;
  std::uint32_t v = 0;
  for (std::size_t i = 2; i < word.size(); ++i) {
    const int c = static_cast<unsigned char>(word[i]);
    if (!std::isxdigit(c)) return false;
    v = v * 16 + static_cast<std::uint32_t>(std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
  }
  if (v > kMaxCodePoint || (v >= 0xD800 && v <= 0xDFFF)) return false;
  *value = v;
  return true;
}

// The line without its comment, blanks around ',' taken out, so that
// "U+0041, U+0301" and "U+0041,U+0301" are one word.
std::string normalizedLine(std::string line) {
  const std::size_t hash = line.find('#');
  if (hash != std::string::npos) line.erase(hash);
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      std::size_t j = i;
      while (j < line.size() && std::isspace(static_cast<unsigned char>(line[j]))) ++j;
      // A run of blanks shrinks to one space, or to nothing beside a comma. The carriage return of
      // a CR LF line end is a blank too.
      const bool besideComma = (!out.empty() && out.back() == ',') || (j < line.size() && line[j] == ',');
      if (!besideComma) out += ' ';
      i = j - 1;
      continue;
    }
    out += c;
  }
  return out;
}

// Keeps single characters ahead of sequences, each kind in the order read, repeats included. The
// glyph is not checked here: parseLine has already held it below the table's size.
void addCharacter(GlyphCharacters* characters, std::size_t glyph, CharSequence character) {
  auto& list = characters->glyphs[glyph];
  if (character.size() == 1) {
    std::size_t at = 0;
    while (at < list.size() && list[at].size() == 1) ++at;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(character));
  } else {
    list.push_back(std::move(character));
  }
}

// One word of characters for the glyphs of `glyphs`.
bool addWord(const std::string& word, const Range& glyphs, GlyphCharacters* characters) {
  const std::uint32_t span = glyphs.last - glyphs.first;
  if (word == "idem") {
    // Each glyph gets the code point equal to its own position, the last one included.
    for (std::uint32_t g = glyphs.first;; ++g) {
      addCharacter(characters, g, {g});
      if (g == glyphs.last) break;
    }
    return true;
  }
  if (word.find(',') != std::string::npos) {
    // A sequence goes to one glyph; it cannot be spread over a range.
    if (span != 0) return false;
    CharSequence sequence;
    std::stringstream parts(word);
    std::string part;
    while (std::getline(parts, part, ',')) {
      std::uint32_t u = 0;
      if (!parseCodePoint(part, &u)) return false;
      sequence.push_back(u);
    }
    if (sequence.size() < 2) return false;
    addCharacter(characters, glyphs.first, std::move(sequence));
    return true;
  }
  Range codes;
  // Codes pair with glyphs one to one: 0x41-0x43 with U+0061-U+0063 has span 2 on both sides,
  // while a lone U+0061 fails for those three glyphs.
  if (!parseRange(word, parseCodePoint, &codes) || codes.last - codes.first != span) return false;
  // Both ends are valid by now, but U+D000-U+E000 would still run across the surrogates.
  if (codes.last > kMaxCodePoint || (codes.first <= 0xDFFF && codes.last >= 0xD800)) return false;
  for (std::uint32_t i = 0; i <= span; ++i) addCharacter(characters, glyphs.first + i, {codes.first + i});
  return true;
}

bool parseLine(const std::string& raw, std::size_t count, GlyphCharacters* characters) {
  std::stringstream words(normalizedLine(raw));
  std::string word;
  if (!(words >> word)) return true;  // blank or a comment
  Range glyphs;
  // Checking last is enough, as parseRange ensures first <= last.
  if (!parseRange(word, parseNumber, &glyphs) || glyphs.last >= count) return false;
  while (words >> word)
    if (!addWord(word, glyphs, characters)) return false;
  return true;
}

}  // namespace

// Reads into a local table that replaces *characters only after every line has passed, so a
// failure leaves the caller's table as it was and reports the line, counted from 1. Success gives
// exactly `count` lists, empty for glyphs the text does not name.
bool parseCharacterTable(const std::string& text, std::size_t count, GlyphCharacters* characters,
                         std::size_t* badLine) {
  GlyphCharacters result;
  result.glyphs.resize(count);
  std::stringstream lines(text);
  std::string line;
  std::size_t number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (!parseLine(line, count, &result)) {
      if (badLine != nullptr) *badLine = number;
      return false;
    }
  }
  *characters = std::move(result);
  return true;
}
