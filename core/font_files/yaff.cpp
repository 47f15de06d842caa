// monobit's yaff: the reader and the writer.
#include <cstdio>
#include <string>

#include "core/font_files/text_fonts.h"
#include "core/font_files/text_glyphs.h"
#include "core/text/utf8_code.h"

namespace {

bool isBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::string_view trimmed(std::string_view line) {
  const std::size_t from = line.find_first_not_of(" \t");
  if (from == std::string_view::npos) return {};
  const std::size_t to = line.find_last_not_of(" \t");
  return line.substr(from, to - from + 1);
}

bool isGlyphRow(std::string_view text) {
  // A lone "-" stands for a glyph without any pixels; readYaff accepts it as a row but stores
  // nothing for it.
  if (text == "-") return true;
  if (text.empty()) return false;
  for (char c : text)
    if (c != '.' && c != '@') return false;
  return true;
}

bool parseNumber(std::string_view text, int base, std::uint32_t* value) {
  // Eight digits are the most that cannot overflow 32 bits in base 16, so longer numbers are
  // refused. `value` is left alone on failure.
  if (text.empty() || text.size() > 8) return false;
  std::uint32_t v = 0;
  for (char c : text) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) return false;
    v = v * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(d);
  }
  *value = v;
  return true;
}

// A label: a character, a code, or a tag (ignored).
void applyLabel(std::string_view label, DrawnGlyph* glyph) {
  std::uint32_t v = 0;
  // The prefixes are tried before plain decimal. Characters add up over several labels, while only
  // the first code in range is kept; a label that fits no form changes nothing.
  if (label.size() > 2 && (label[0] == 'u' || label[0] == 'U') && label[1] == '+') {
    if (parseNumber(label.substr(2), 16, &v) && v <= 0x10FFFF) glyph->chars.push_back(v);
  } else if (label.size() > 2 && label[0] == '0' && (label[1] == 'x' || label[1] == 'X')) {
    if (parseNumber(label.substr(2), 16, &v) && v < kMaxGlyphs && glyph->code < 0)
      glyph->code = static_cast<int>(v);
  } else if (parseNumber(label, 10, &v)) {
    if (v < kMaxGlyphs && glyph->code < 0) glyph->code = static_cast<int>(v);
  } else if (label.size() >= 3 && label.front() == '\'' && label.back() == '\'') {
    const auto* p = reinterpret_cast<const std::uint8_t*>(label.data()) + 1;
    const auto* end = reinterpret_cast<const std::uint8_t*>(label.data()) + label.size() - 1;
    std::uint32_t u = 0;
    // The decoded character must fill the quotes exactly, so a label with a sequence such as 'ab'
    // is ignored.
    if (decodeUtf8(p, end, &u) == static_cast<std::size_t>(end - p)) glyph->chars.push_back(u);
  }
}

}  // namespace

bool looksLikeYaff(const std::uint8_t* data, std::size_t size) {
  if (!looksLikeText(data, size)) return false;
  // A label line right above an indented row of '.' and '@', in the first
  // lines.
  const std::vector<std::string_view> lines = textLines(data, size < 65536 ? size : 65536);
  // Only neighbouring lines count here, though readYaff also allows blank lines between a label
  // and its rows.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string_view l = lines[i];
    if (l.empty() || l[0] == ' ' || l[0] == '\t' || l[0] == '#' || l.back() != ':') continue;
    const std::string_view next = lines[i + 1];
    if (!next.empty() && (next[0] == ' ' || next[0] == '\t') && isGlyphRow(trimmed(next)))
      return true;
  }
  return false;
}

bool readYaff(const std::uint8_t* data, std::size_t size, FontGlyphs* font, Reason* error) {
  const std::vector<std::string_view> lines = textLines(data, size);
  std::vector<DrawnGlyph> glyphs;
  // The glyph being gathered. `labels` says that a label was seen and rows may follow, `inRows`
  // that a row has come, `inValue` that the indented lines belong to a property.
  DrawnGlyph current;
  bool labels = false, inRows = false, inValue = false;
  std::size_t width = 0;
  const auto finish = [&]() {
    // Without rows the gathered labels are thrown away. This is how the key of a property with its
    // value on the lines below, first taken for a label, leaves no trace.
    if (inRows) glyphs.push_back(std::move(current));
    current = DrawnGlyph{};
    labels = inRows = inValue = false;
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::string number = reasonValue(i + 1);
    if (!line.empty() && line[0] == '#') continue;
    if (isBlank(line)) {
      // A blank line ends a glyph only once it has rows; between a label and its rows it changes
      // nothing.
      if (inRows) finish();
      continue;
    }
    if (line[0] != ' ' && line[0] != '\t') {
      // Must come before applyLabel, or the label of the next glyph would go to the one just read.
      if (inRows || inValue) finish();
      const std::size_t colon = line.find(':');
      if (colon == std::string_view::npos) {
        *error = Reason(ReasonCode::TextFontBadLine, {"yaff", number});
        return false;
      }
      if (!trimmed(line.substr(colon + 1)).empty()) {  // a property
        labels = false;
        continue;
      }
      applyLabel(trimmed(line.substr(0, colon)), &current);
      labels = true;
      continue;
    }
    const std::string_view text = trimmed(line);
    // Once a property's value has begun, a line of it that looks like a row stays text.
    if (labels && !inValue && isGlyphRow(text)) {
      if (glyphs.size() >= kMaxGlyphs) {
        *error = Reason(ReasonCode::TextFontBadLine, {"yaff", number});
        return false;
      }
      // The first row sets the width for the glyph; after a first "-" it is 0, so a drawn row that
      // follows is an error.
      if (!inRows) width = text == "-" ? 0 : text.size();
      if (text != "-") {
        if (text.size() != width) {
          *error = Reason(ReasonCode::TextFontRowWidth, {"yaff", number});
          return false;
        }
        std::string row(text);
        for (char& c : row) c = c == '@' ? '1' : '0';
        current.rows.push_back(std::move(row));
      }
      inRows = true;
      continue;
    }
    if (inRows) {  // a glyph's own property, after its rows
      // Keeps later lines that look like rows out of the glyph, while `inRows` stays set so that
      // finish() still stores it.
      labels = false;
      continue;
    }
    inValue = true;  // the lines of a property's value
  }
  // Stores the last glyph when no blank line follows it.
  finish();
  return drawnGlyphsToFont(glyphs, FontFormat::Yaff, "yaff", font, error);
}

std::vector<std::uint8_t> writeYaff(const FontGlyphs& font, const char* name) {
  std::string out = "# written by pmVexa\n\n";
  out += "name: " + std::string(name != nullptr && *name != '\0' ? name : "pmVexa") + "\n";
  out += "spacing: character-cell\n";
  out += "cell-size: " + std::to_string(font.shape.width) + "x" + std::to_string(font.shape.height) + "\n";
  char label[24];
  for (std::size_t g = 0; g < font.glyphCount(); ++g) {
    // The blank line ends the glyph before it, as readYaff expects.
    out += "\n";
    for (std::uint32_t u : font.chars[g]) {
      std::snprintf(label, sizeof label, "u+%04x:\n", u);
      out += label;
    }
    // A glyph with neither character nor code is labelled with its index, since rows without a
    // label would not be read back as a glyph.
    if (font.codes[g] >= 0 || font.chars[g].empty()) {
      std::snprintf(label, sizeof label, "0x%02x:\n",
                    static_cast<unsigned>(font.codes[g] >= 0 ? font.codes[g] : static_cast<int>(g)));
      out += label;
    }
    // The indent is needed: readYaff takes a line that starts at the margin for a label or a
    // property.
    for (int r = 0; r < font.shape.height; ++r) out += "    " + drawnRow(font, g, r, '.', '@') + "\n";
  }
  return std::vector<std::uint8_t>(out.begin(), out.end());
}
