// hexdraw's .draw: the reader and the writer.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/font_files/text_fonts.h"
#include "core/font_files/text_glyphs.h"

namespace {

// An empty text is no row, so callers that allow a bare key test for that first.
bool isRow(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c != '-' && c != '#') return false;
  return true;
}

// "<hex>:" and the rest of the line; false when the line is no such key.
bool splitKey(std::string_view line, std::uint32_t* code, std::string_view* rest) {
  // At most seven digits are taken, which fit 32 bits; an eighth stands where the colon must be
  // and fails the line. "0041:" followed by a tab and "--#" gives 0x41 and "--#".
  std::size_t i = 0;
  std::uint32_t v = 0;
  for (; i < line.size() && i < 7; ++i) {
    const char c = line[i];
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) break;
    v = v << 4 | static_cast<std::uint32_t>(d);
  }
  if (i == 0 || i >= line.size() || line[i] != ':' || v > 0x10FFFF) return false;
  *code = v;
  *rest = line.substr(i + 1);
  while (!rest->empty() && (rest->front() == '\t' || rest->front() == ' ')) rest->remove_prefix(1);
  return true;
}

}  // namespace

bool looksLikeDraw(const std::uint8_t* data, std::size_t size) {
  if (!looksLikeText(data, size)) return false;
  for (std::string_view line : textLines(data, size < 4096 ? size : 4096)) {
    // The first line that is neither empty nor a comment decides. It needs a row behind the key,
    // whereas readDraw also accepts a key alone.
    if (line.empty() || line[0] == '%') continue;
    std::uint32_t code = 0;
    std::string_view rest;
    return splitKey(line, &code, &rest) && isRow(rest);
  }
  return false;
}

bool readDraw(const std::uint8_t* data, std::size_t size, FontGlyphs* font, Reason* error) {
  const std::vector<std::string_view> lines = textLines(data, size);
  std::vector<DrawnGlyph> glyphs;
  bool inGlyph = false;
  std::size_t width = 0;
  // A glyph's first row sets its width and the later ones must match it; another glyph may have a
  // different width here.
  const auto addRow = [&](std::string_view text, std::size_t line) {
    if (glyphs.back().rows.empty()) width = text.size();
    if (text.size() != width) {
      *error = Reason(ReasonCode::TextFontRowWidth, {"draw", reasonValue(line)});
      return false;
    }
    std::string row(text);
    for (char& c : row) c = c == '#' ? '1' : '0';
    glyphs.back().rows.push_back(std::move(row));
    return true;
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.empty()) {
      // An empty line closes the glyph: an indented row after it is an error until the next key.
      inGlyph = false;
      continue;
    }
    if (line[0] == '%') continue;
    if (line[0] == '\t' || line[0] == ' ') {
      std::string_view text = line;
      while (!text.empty() && (text.front() == '\t' || text.front() == ' ')) text.remove_prefix(1);
      while (!text.empty() && (text.back() == '\t' || text.back() == ' ')) text.remove_suffix(1);
      if (!inGlyph || !isRow(text)) {
        *error = Reason(ReasonCode::TextFontBadLine, {"draw", reasonValue(i + 1)});
        return false;
      }
      if (!addRow(text, i + 1)) return false;
      continue;
    }
    std::uint32_t code = 0;
    std::string_view rest;
    // Reaching the glyph limit is reported as a bad line too.
    if (!splitKey(line, &code, &rest) || (!rest.empty() && !isRow(rest)) || glyphs.size() >= kMaxGlyphs) {
      *error = Reason(ReasonCode::TextFontBadLine, {"draw", reasonValue(i + 1)});
      return false;
    }
    // Added before its first row, because addRow writes to the last glyph in the list.
    DrawnGlyph glyph;
    glyph.chars.push_back(code);
    glyphs.push_back(std::move(glyph));
    inGlyph = true;
    if (!rest.empty() && !addRow(rest, i + 1)) return false;
  }
  return drawnGlyphsToFont(glyphs, FontFormat::Draw, "draw", font, error);
}

std::vector<std::uint8_t> writeDraw(const FontGlyphs& font) {
  struct Item {
    std::uint32_t code;
    std::size_t glyph;
  };
  // One item per character, so a glyph with several characters is drawn once under each. A glyph
  // without any goes under its code, or its index when the code is negative.
  std::vector<Item> items;
  for (std::size_t g = 0; g < font.glyphCount(); ++g) {
    if (font.chars[g].empty())
      items.push_back({static_cast<std::uint32_t>(font.codes[g] >= 0 ? font.codes[g] : static_cast<int>(g)), g});
    for (std::uint32_t u : font.chars[g]) items.push_back({u, g});
  }
  // Stable, so that among equal codes the glyph that comes first in the font leads; the loop below
  // writes that one and skips the others.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.code < b.code; });
  std::string out;
  char key[16];
  // Not a code point, so the first item is not mistaken for a repeat.
  std::uint32_t last = 0xFFFFFFFF;
  for (const Item& item : items) {
    if (item.code == last) continue;
    last = item.code;
    if (!out.empty()) out += "\n";
    std::snprintf(key, sizeof key, "%04X:", item.code);
    out += key;
    for (int r = 0; r < font.shape.height; ++r) out += "\t" + drawnRow(font, item.glyph, r, '-', '#') + "\n";
  }
  return std::vector<std::uint8_t>(out.begin(), out.end());
}
