/*
 * Gives glyphs further characters so that text using a near relative of a drawn character still
 * finds a glyph. loadInstalledEquivalents fetches the data files through the caller's reader, and
 * the two parsers collect their lines in an Equivalents. applyEquivalents later merges that into
 * the character lists of a font. The CodePageTable must be finished before loading, because map
 * lines are checked against it.
 */
#include "core/interchange/equivalents.h"

#include "core/gzip/gzip.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace {

// The whole word must be "U+" and hexadecimal digits. Zero is refused because the tables use it
// for "no character". On failure *u is unchanged.
bool parseCodePoint(const std::string& word, std::uint32_t* u) {
  if (word.size() < 3 || (word[0] != 'U' && word[0] != 'u') || word[1] != '+') return false;
  std::uint32_t value = 0;
  for (std::size_t i = 2; i < word.size(); ++i) {
    const char c = word[i];
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10
          : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    // Testing value before it grows keeps the next step within 32 bits, however many digits
    // follow.
    if (d < 0 || value > 0x10FFFF) return false;
    value = value * 16 + static_cast<std::uint32_t>(d);
  }
  if (value == 0 || value > 0x10FFFF) return false;
  *u = value;
  return true;
}

// Accepts 0x00 to 0xFF. A range such as "0x00-0x7f" fails at the '-', which is how range lines get
// skipped.
bool parseByte(const std::string& word, int* code) {
  if (word.size() < 3 || word[0] != '0' || (word[1] != 'x' && word[1] != 'X')) return false;
  int value = 0;
  for (std::size_t i = 2; i < word.size(); ++i) {
    const char c = word[i];
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10
          : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (d < 0 || value > 255) return false;
    value = value * 16 + d;
  }
  // Catches an excess from the last digit, which the test inside the loop does not see: "0x100"
  // leaves the loop with 256.
  if (value > 255) return false;
  *code = value;
  return true;
}

// The words of each line before its comment.
template <typename Each>
void eachLine(const std::string& text, Each each) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> list;
    for (std::string w; words >> w;) list.push_back(w);
    // Callbacks can use words[0] unchecked, since blank and comment-only lines do not reach them.
    if (!list.empty()) each(list);
  }
}

// Keeps a list free of duplicates when several lines or maps name the same character.
void addOnce(std::vector<std::uint32_t>& list, std::uint32_t u) {
  if (std::find(list.begin(), list.end(), u) == list.end()) list.push_back(u);
}

}  // namespace

void addUnicodeMapEquivalents(const std::string& text, const CodePageTable& table,
                              Equivalents* equivalents) {
  eachLine(text, [&](const std::vector<std::string>& words) {
    int code = 0;
    if (!parseByte(words[0], &code)) return;  // ranges and the like
    std::vector<std::uint32_t> chars;
    // Words that are no code point, such as "idem", are ignored; a line with nothing else leaves
    // chars empty and is dropped below.
    for (std::size_t i = 1; i < words.size(); ++i) {
      std::uint32_t u = 0;
      if (parseCodePoint(words[i], &u)) chars.push_back(u);
    }
    const std::uint32_t main = table.main[code];
    // A line that does not name the table's own character describes another glyph, so its
    // characters are not taken. For the Cp437 table "0x10 U+25B6 U+25BA" passes but adds nothing,
    // as both are already main and second.
    if (main == 0 || std::find(chars.begin(), chars.end(), main) == chars.end()) return;
    for (std::uint32_t u : chars)
      if (u != main && u != table.second[code]) addOnce(equivalents->perCode[code], u);
  });
}

void addEquivalentClasses(const std::string& text, Equivalents* equivalents) {
  eachLine(text, [&](const std::vector<std::string>& words) {
    std::vector<std::uint32_t> members;
    for (const std::string& w : words) {
      std::uint32_t u = 0;
      if (parseCodePoint(w, &u)) members.push_back(u);
    }
    // A single member has no partner to lend it a glyph. The order of members is kept because
    // applyEquivalents picks the last one drawn.
    if (members.size() >= 2) equivalents->classes.push_back(members);
  });
}

const char* unicodeMapName(CodePage page) {
  switch (page) {
    case CodePage::Cp437: return "cp437";
    case CodePage::Cp850: return "cp850";
    case CodePage::Cp866: return "cp866";
    case CodePage::Koi8r: return "koi8-r";
    case CodePage::Iso88595: return "iso05";
    default: return nullptr;
  }
}

void applyEquivalents(const Equivalents& equivalents,
                      std::vector<std::vector<std::uint32_t>>* chars) {
  // perCode has 256 entries, so in a larger font only the first 256 glyphs can gain from it.
  const std::size_t codes = std::min<std::size_t>(chars->size(), 256);
  // Maps each character to the glyph that draws it. emplace keeps the first entry, so a character
  // listed twice belongs to the lower glyph.
  std::map<std::uint32_t, std::size_t> glyphOf;
  for (std::size_t g = 0; g < chars->size(); ++g)
    for (std::uint32_t u : (*chars)[g]) glyphOf.emplace(u, g);
  // A character is added only if no glyph has it yet, so existing assignments do not move. Codes
  // go first so that the classes below can build on what they add.
  for (std::size_t code = 0; code < codes; ++code)
    for (std::uint32_t u : equivalents.perCode[code])
      if (glyphOf.emplace(u, code).second) (*chars)[code].push_back(u);
  for (const auto& members : equivalents.classes) {
    // The glyph count stands for "no member drawn".
    std::size_t drawnBy = chars->size();
    for (std::uint32_t u : members) {
      const auto found = glyphOf.find(u);
      // There is no break, so the last member found wins. With U+25B6 at glyph 0x10 and U+2192 at
      // 0x1A, the class "U+25B8 U+25B6 U+2192" gives U+25B8 to glyph 0x1A.
      if (found != glyphOf.end()) drawnBy = found->second;
    }
    if (drawnBy == chars->size()) continue;
    // Additions go into glyphOf as well, so a later class can build on them and the order of
    // classes matters.
    for (std::uint32_t u : members)
      if (glyphOf.emplace(u, drawnBy).second) (*chars)[drawnBy].push_back(u);
  }
}

namespace {

bool readText(const FileReader& read, const std::string& path, std::string* text) {
  std::vector<std::uint8_t> bytes;
  if (!read(path, &bytes)) return false;
  // Compression is told by content, not by suffix. Data that fails to unpack counts as unreadable,
  // and the caller moves on to its next path.
  if (looksLikeGzip(bytes.data(), bytes.size())) {
    std::vector<std::uint8_t> plain;
    if (!gunzipWhole(bytes.data(), bytes.size(), GzipMembers::All, &plain).ok()) return false;
    bytes.swap(plain);
  }
  text->assign(bytes.begin(), bytes.end());
  return true;
}

}  // namespace

std::vector<std::string> loadInstalledEquivalents(CodePage page, const CodePageTable& table,
                                                  const FileReader& read,
                                                  Equivalents* equivalents) {
  std::vector<std::string> used;
  std::string text;
  // Pages without a map skip this search but still get the classes below.
  if (const char* map = unicodeMapName(page)) {
    for (const char* folder : {"/usr/share/kbd/unimaps/", "/usr/share/consoletrans/"}) {
      bool found = false;
      for (const char* suffix : {".uni", ".sfm", ".uni.gz", ".sfm.gz"}) {
        const std::string path = std::string(folder) + map + suffix;
        // The first readable file ends the search in both folders, so two copies of a map are not
        // merged.
        if (!readText(read, path, &text)) continue;
        addUnicodeMapEquivalents(text, table, equivalents);
        used.push_back(path);
        found = true;
        break;
      }
      if (found) break;
    }
  }
  const std::string standard = "/usr/share/bdf2psf/standard.equivalents";
  if (readText(read, standard, &text)) {
    addEquivalentClasses(text, equivalents);
    used.push_back(standard);
  }
  return used;
}
