/*
 * Edits and converts the table that gives each glyph its list of characters, a character being one
 * code point or a sequence of several. Edits go through addGlyphCharacter, which takes a character
 * away from its former glyph and puts singles before sequences. charactersFromLists copies its
 * input without that check, so its result can hold a character twice until dropRepeatedCharacters
 * has run. The remaining functions reorder whole lists, or turn the table into plain lists or
 * text.
 */
#include "core/charmap/glyph_characters.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

bool inRange(const GlyphCharacters& characters, std::size_t glyph) {
  return glyph < characters.glyphs.size();
}

// Where a character goes in a list: singles before sequences.
void insertInOrder(std::vector<CharSequence>* list, CharSequence character) {
  if (character.size() > 1) {
    list->push_back(std::move(character));
    return;
  }
  // With no sequence in the list this is end(), and the single is appended.
  auto firstSequence = std::find_if(list->begin(), list->end(),
                                    [](const CharSequence& c) { return c.size() > 1; });
  list->insert(firstSequence, std::move(character));
}

bool takeFrom(std::vector<CharSequence>* list, const CharSequence& character) {
  auto it = std::find(list->begin(), list->end(), character);
  if (it == list->end()) return false;
  list->erase(it);
  return true;
}

}  // namespace

std::size_t glyphCount(const GlyphCharacters& characters) { return characters.glyphs.size(); }

bool charactersEmpty(const GlyphCharacters& characters) {
  for (const auto& list : characters.glyphs)
    if (!list.empty()) return false;
  return true;
}

bool charactersHaveSequences(const GlyphCharacters& characters) {
  for (const auto& list : characters.glyphs)
    for (const auto& c : list)
      if (c.size() > 1) return true;
  return false;
}

// Searches the glyphs in order, so the lowest holder is found; the whole sequence must match, and
// -1 means no glyph has it.
int glyphOfCharacter(const GlyphCharacters& characters, const CharSequence& character) {
  for (std::size_t g = 0; g < characters.glyphs.size(); ++g) {
    const auto& list = characters.glyphs[g];
    if (std::find(list.begin(), list.end(), character) != list.end()) return static_cast<int>(g);
  }
  return -1;
}

// Gives the character to `glyph`, taking it from the lowest glyph that holds it. *movedFrom is
// reset first, so it is -1 unless a move took place. False means nothing changed: the glyph is out
// of range, the character is empty, or this glyph is the holder found.
bool addGlyphCharacter(GlyphCharacters* characters, std::size_t glyph, CharSequence character,
                       int* movedFrom) {
  if (movedFrom != nullptr) *movedFrom = -1;
  if (!inRange(*characters, glyph) || character.empty()) return false;
  const int owner = glyphOfCharacter(*characters, character);
  if (owner == static_cast<int>(glyph)) return false;
  if (owner >= 0) {
    // Must come before the std::move below, which empties `character`.
    takeFrom(&characters->glyphs[static_cast<std::size_t>(owner)], character);
    if (movedFrom != nullptr) *movedFrom = owner;
  }
  insertInOrder(&characters->glyphs[glyph], std::move(character));
  return true;
}

bool removeGlyphCharacter(GlyphCharacters* characters, std::size_t glyph,
                          const CharSequence& character) {
  return inRange(*characters, glyph) && takeFrom(&characters->glyphs[glyph], character);
}

// Clears the glyph first, then adds one by one, so characters are taken from other glyphs, while
// empty entries and repeats within `list` drop out.
void setGlyphCharacters(GlyphCharacters* characters, std::size_t glyph,
                        std::vector<CharSequence> list) {
  if (!inRange(*characters, glyph)) return;
  characters->glyphs[glyph].clear();
  for (auto& c : list) addGlyphCharacter(characters, glyph, std::move(c));
}

void swapGlyphCharacters(GlyphCharacters* characters, std::size_t a, std::size_t b) {
  if (!inRange(*characters, a) || !inRange(*characters, b)) return;
  std::swap(characters->glyphs[a], characters->glyphs[b]);
}

// target[i] is the new position of glyph i: {1, 0} swaps the first two. A glyph whose target is
// negative or past the end loses its characters, and of two glyphs with one target the later one's
// list stays. A glyph past the target list keeps its place only if nothing was moved into it.
void moveGlyphCharacters(GlyphCharacters* characters, const std::vector<int>& target) {
  // A separate table, so that no list is overwritten before it has been moved.
  std::vector<std::vector<CharSequence>> moved(characters->glyphs.size());
  const std::size_t n = std::min(target.size(), characters->glyphs.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (target[i] < 0 || static_cast<std::size_t>(target[i]) >= moved.size()) continue;
    moved[static_cast<std::size_t>(target[i])] = std::move(characters->glyphs[i]);
  }
  // Glyphs past the target list stay where they are.
  for (std::size_t i = n; i < characters->glyphs.size(); ++i)
    if (moved[i].empty()) moved[i] = std::move(characters->glyphs[i]);
  characters->glyphs = std::move(moved);
}

void resizeGlyphCharacters(GlyphCharacters* characters, std::size_t count) {
  characters->glyphs.resize(count);
}

std::size_t dropRepeatedCharacters(GlyphCharacters* characters) {
  std::set<CharSequence> seen;
  std::size_t dropped = 0;
  for (auto& list : characters->glyphs) {
    const std::size_t before = list.size();
    // insert() reports false in .second for a character already seen, so the first occurrence, by
    // glyph and then by list position, survives.
    std::erase_if(list, [&seen](const CharSequence& c) { return !seen.insert(c).second; });
    dropped += before - list.size();
  }
  return dropped;
}

// Singles are added in a first pass and sequences in a second, which keeps the singles in front.
// The shorter input leaves its missing glyphs without entries of that kind.
GlyphCharacters charactersFromLists(const std::vector<std::vector<std::uint32_t>>& chars,
                                    const std::vector<std::vector<CharSequence>>& sequences) {
  GlyphCharacters result;
  result.glyphs.resize(std::max(chars.size(), sequences.size()));
  for (std::size_t g = 0; g < chars.size(); ++g)
    for (std::uint32_t u : chars[g]) result.glyphs[g].push_back({u});
  for (std::size_t g = 0; g < sequences.size(); ++g)
    for (const auto& s : sequences[g])
      if (!s.empty()) result.glyphs[g].push_back(s);
  return result;
}

// Splits by length, so a one-element sequence given to charactersFromLists comes back among
// `chars`. Both outputs get one list per glyph, and their old content is lost.
void charactersToLists(const GlyphCharacters& characters,
                       std::vector<std::vector<std::uint32_t>>* chars,
                       std::vector<std::vector<CharSequence>>* sequences) {
  const std::size_t count = characters.glyphs.size();
  chars->assign(count, {});
  sequences->assign(count, {});
  for (std::size_t g = 0; g < count; ++g)
    for (const auto& c : characters.glyphs[g]) {
      if (c.size() == 1)
        (*chars)[g].push_back(c[0]);
      else if (c.size() > 1)
        (*sequences)[g].push_back(c);
    }
}

// A 0 in the table means no character. Since adding moves, a character found at two codes ends up
// at the later one. Glyphs from 256 up stay empty.
GlyphCharacters charactersFromCodePage(const CodePageTable& table, std::size_t count) {
  GlyphCharacters result;
  result.glyphs.resize(count);
  const std::size_t codes = std::min<std::size_t>(count, 256);
  for (std::size_t g = 0; g < codes; ++g) {
    if (table.main[g] != 0) addGlyphCharacter(&result, g, {table.main[g]});
    if (table.second[g] != 0) addGlyphCharacter(&result, g, {table.second[g]});
  }
  return result;
}

// Pads to four digits but does not cut: 0x41 gives "U+0041", 0x1F600 "U+1F600".
std::string codePointText(std::uint32_t u) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(u));
  return text;
}

// Writes a line for every glyph, even one without characters, in a form parseCharacterTable reads
// back: glyph 65 holding U+0041 and the sequence U+0041 U+0301 becomes "0x041", a tab, then
// "U+0041 U+0041, U+0301". The comma alone joins a sequence, as the reader drops blanks beside it.
std::string formatCharacterTable(const GlyphCharacters& characters) {
  std::string out = "#\n# Character table extracted from font\n#\n";
  char text[24];
  for (std::size_t g = 0; g < characters.glyphs.size(); ++g) {
    std::snprintf(text, sizeof text, "0x%03zx\t", g);
    out += text;
    bool first = true;
    for (const auto& c : characters.glyphs[g]) {
      if (!first) out += ' ';
      first = false;
      for (std::size_t i = 0; i < c.size(); ++i) {
        std::snprintf(text, sizeof text, "%sU+%04x", i == 0 ? "" : ", ",
                      static_cast<unsigned>(c[i]));
        out += text;
      }
    }
    out += '\n';
  }
  return out;
}
