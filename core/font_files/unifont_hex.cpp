/*
 * Reads, recognises and writes bitmap fonts kept as lines of hexadecimal digits. Reading and
 * rewriting both start with scanHex, which refuses the whole input at the first bad line and
 * otherwise yields HexLine records that point into the caller's bytes, so those bytes must outlive
 * the records. decodeGlyph turns one record into a cell as wide as the widest line. readHex stores
 * these cells, while writeHexOver compares them with the edited font to find which lines can be
 * copied unchanged. writeHex needs no original and builds its lines from the font alone.
 */
#include "core/font_files/unifont_hex.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kHexHeight = 16;

// Gives -1 for a byte that is no hex digit, so callers use it both as a test and as the value.
int hexValue(std::uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One line of the input, glyph or not; all lines are kept so that writeHexOver can put back the
// blank and comment lines. For a line that is no glyph only `begin` and `end` mean anything.
struct HexLine {
  const std::uint8_t* begin;
  const std::uint8_t* end;  // without the line break
  bool glyph = false;
  std::uint32_t code = 0;
  const std::uint8_t* bits = nullptr;  // the digits after ':'
  int width = 0;
};

// Splits the data into lines and parses the glyph lines.
bool scanHex(const std::uint8_t* data, std::size_t size, std::vector<HexLine>* lines, int* widest,
             Reason* error) {
  const std::uint8_t* p = data;
  const std::uint8_t* end = data + size;
  *widest = 0;
  // Counts every line from 1, blank and comment lines too, so that an error names the line an
  // editor shows.
  std::size_t number = 0;
  while (p < end) {
    ++number;
    const std::uint8_t* nl = static_cast<const std::uint8_t*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    const std::uint8_t* stop = nl != nullptr ? nl : end;
    HexLine line{p, stop};
    const std::uint8_t* text = p;
    // A CR before the break is left out of the parsed text but stays inside `line.end`, so a
    // copied line keeps its CRLF ending.
    const std::uint8_t* textEnd = stop > p && stop[-1] == '\r' ? stop - 1 : stop;
    p = nl != nullptr ? nl + 1 : end;
    if (text == textEnd || *text == '#') {
      lines->push_back(line);
      continue;
    }
    const std::uint8_t* colon = text;
    std::uint32_t code = 0;
    // Stops after six digits. A seventh digit is then found where ':' must be, and the check below
    // refuses the line.
    while (colon < textEnd && hexValue(*colon) >= 0 && colon - text < 6)
      code = code << 4 | static_cast<std::uint32_t>(hexValue(*colon++));
    if (colon - text < 2 || colon == textEnd || *colon != ':' || code > 0x10FFFF) {
      *error = Reason(ReasonCode::HexBadLine, {reasonValue(number)});
      return false;
    }
    const std::uint8_t* bits = colon + 1;
    const std::size_t digits = static_cast<std::size_t>(textEnd - bits);
    for (const std::uint8_t* d = bits; d < textEnd; ++d)
      if (hexValue(*d) < 0) {
        *error = Reason(ReasonCode::HexBadLine, {reasonValue(number)});
        return false;
      }
    // Each row takes two digits a byte, so 16 rows take 32 digits for every 8 pixels; 128 digits,
    // 32 pixels, is the most.
    if (digits == 0 || digits % (2 * kHexHeight) != 0 || digits > 4 * 2 * kHexHeight) {
      *error = Reason(ReasonCode::HexBadRows, {reasonValue(number), reasonValue(digits)});
      return false;
    }
    line.glyph = true;
    line.code = code;
    line.bits = bits;
    // For example 64 digits / 32 = 2 bytes a row, which is 16 pixels.
    line.width = static_cast<int>(digits / (2 * kHexHeight)) * 8;
    *widest = std::max(*widest, line.width);
    lines->push_back(line);
  }
  return true;
}

// A glyph's digits into a cell of `shape`, left-aligned.
void decodeGlyph(const HexLine& line, const GlyphShape& shape, std::uint8_t* cell) {
  // `lineBytes` steps through the digits and `rowBytes` through the cell. For an 8-pixel line in a
  // 16-pixel cell they are 1 and 2, and the second byte of every row stays 0 from the memset.
  const int lineBytes = line.width / 8, rowBytes = shape.rowBytes();
  std::memset(cell, 0, static_cast<std::size_t>(shape.glyphBytes()));
  for (int r = 0; r < kHexHeight; ++r)
    for (int b = 0; b < lineBytes; ++b) {
      const std::uint8_t* d = line.bits + 2 * (r * lineBytes + b);
      cell[r * rowBytes + b] = static_cast<std::uint8_t>(hexValue(d[0]) << 4 | hexValue(d[1]));
    }
}

// The width in whole bytes that the glyph's ink needs, at least `atLeast`.
int inkWidth(const std::uint8_t* glyph, const GlyphShape& shape, int atLeast) {
  const int rowBytes = shape.rowBytes();
  // `bytes` only grows. Each row is searched from its right end down to the width already found,
  // so once a row has needed 2 bytes, later rows are searched only beyond them.
  int bytes = atLeast / 8;
  for (int r = 0; r < shape.height; ++r)
    for (int b = rowBytes - 1; b >= bytes; --b)
      if (glyph[r * rowBytes + b] != 0) {
        bytes = b + 1;
        break;
      }
  return bytes * 8;
}

void appendRows(std::vector<std::uint8_t>& out, const std::uint8_t* glyph, const GlyphShape& shape,
                int width) {
  static const char kDigits[] = "0123456789ABCDEF";
  const int rowBytes = shape.rowBytes(), lineBytes = width / 8;
  for (int r = 0; r < kHexHeight; ++r)
    for (int b = 0; b < lineBytes; ++b) {
      // Rows below the glyph and bytes to the right of its cell are written as zeros, so `width`
      // may exceed the cell and the result still has 16 full rows.
      const std::uint8_t v = r < shape.height && b < rowBytes ? glyph[r * rowBytes + b] : 0;
      out.push_back(static_cast<std::uint8_t>(kDigits[v >> 4]));
      out.push_back(static_cast<std::uint8_t>(kDigits[v & 15]));
    }
}

void appendGlyphLine(std::vector<std::uint8_t>& out, std::uint32_t code, const std::uint8_t* glyph,
                     const GlyphShape& shape, int width) {
  char head[16];
  // Four digits at least, and six for a code above FFFF: 0x41 gives "0041:", 0x1F600 gives
  // "01F600:".
  const int n = std::snprintf(head, sizeof head, code > 0xFFFF ? "%06X:" : "%04X:", code);
  out.insert(out.end(), head, head + n);
  appendRows(out, glyph, shape, width);
}

}  // namespace

// Judges by the first line that is neither blank nor a comment and looks no further. It is
// stricter about the code than scanHex, asking for four digits where that takes two, but sets no
// upper limit on the row digits.
bool looksLikeHex(const std::uint8_t* data, std::size_t size) {
  std::size_t i = 0;
  while (i < size) {
    if (data[i] == '\n' || data[i] == '\r') {
      ++i;
      continue;
    }
    if (data[i] == '#') {
      while (i < size && data[i] != '\n') ++i;
      continue;
    }
    // Counts up to seven digits, one more than allowed, so that an overlong code fails the range
    // check.
    std::size_t digits = 0;
    while (i < size && hexValue(data[i]) >= 0 && digits < 7) ++i, ++digits;
    if (digits < 4 || digits > 6 || i >= size || data[i] != ':') return false;
    std::size_t bits = 0;
    for (++i; i < size && hexValue(data[i]) >= 0; ++i) ++bits;
    return bits >= 32 && bits % 32 == 0 && (i == size || data[i] == '\n' || data[i] == '\r');
  }
  return false;
}

bool readHex(const std::uint8_t* data, std::size_t size, FontGlyphs* font, Reason* error,
             bool characters) {
  *font = FontGlyphs{};
  std::vector<HexLine> lines;
  int widest = 0;
  if (!scanHex(data, size, &lines, &widest, error)) return false;
  std::size_t count = 0;
  for (const HexLine& line : lines) count += line.glyph ? 1 : 0;
  if (count == 0) {
    *error = Reason(ReasonCode::TextFontNoGlyphs, {"hex"});
    return false;
  }
  if (count > kMaxGlyphs) {
    std::size_t number = 0, glyphs = 0;
    // Walks the lines again to name the one that holds the first glyph over the limit.
    for (const HexLine& line : lines) {
      ++number;
      if (line.glyph && ++glyphs > kMaxGlyphs) break;
    }
    *error = Reason(ReasonCode::TextFontBadLine, {"hex", reasonValue(number)});
    return false;
  }
  font->format = FontFormat::Hex;
  font->shape = GlyphShape{widest, kHexHeight, 0};
  font->byCharacter = true;
  font->charset = "ISO10646-1";
  const std::size_t glyphBytes = font->glyphBytes();
  font->rows.resize(count * glyphBytes);
  // Without `characters` both lists stay empty, which writeHexOver accepts; writeHex indexes
  // `chars` for each glyph and needs them filled.
  if (characters) {
    font->chars.resize(count);
    font->codes.assign(count, -1);
  }
  std::size_t g = 0;
  for (const HexLine& line : lines) {
    if (!line.glyph) continue;
    decodeGlyph(line, font->shape, font->rows.data() + g * glyphBytes);
    if (characters) font->chars[g].assign(1, line.code);
    ++g;
  }
  font->shape.count = static_cast<int>(count);
  return true;
}

bool writeHexOver(const std::uint8_t* original, std::size_t size, const FontGlyphs& font,
                  std::vector<std::uint8_t>* out, Reason* error) {
  std::vector<HexLine> lines;
  int widest = 0;
  if (!scanHex(original, size, &lines, &widest, error)) return false;
  std::vector<const HexLine*> glyphLines;
  for (const HexLine& line : lines)
    if (line.glyph) glyphLines.push_back(&line);
  const std::size_t glyphs = font.rows.size() / font.glyphBytes();
  // Glyph g of the font is matched to the g-th glyph line, so the counts must agree. The widest
  // line must equal the cell width too, or the decoded cells could not be compared byte by byte.
  if (glyphLines.size() != glyphs || widest != font.shape.width ||
      (!font.chars.empty() && font.chars.size() != glyphs)) {
    *error = Reason(ReasonCode::TextFontNoGlyphs, {"hex"});
    return false;
  }
  // The glyphs in code order; a glyph's code is its first character.
  std::vector<std::size_t> order(glyphLines.size());
  for (std::size_t g = 0; g < order.size(); ++g) order[g] = g;
  const auto codeOf = [&](std::size_t g) {
    return font.chars.empty() || font.chars[g].empty() ? glyphLines[g]->code : font.chars[g][0];
  };
  // Stable, so glyphs that share a code keep their order in the file.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return codeOf(a) < codeOf(b); });
  std::vector<std::uint8_t> before(font.glyphBytes());
  out->clear();
  out->reserve(size + size / 16);
  std::size_t slot = 0;
  for (const HexLine& line : lines) {
    const std::uint8_t* lineEnd = line.end;
    // Only a last line without '\n' ends exactly at the end of the data. The break belongs to the
    // place and not to the glyph, so the output ends as the original did whichever glyph lands
    // there.
    const bool lastWithoutBreak = lineEnd == original + size;
    if (!line.glyph) {
      out->insert(out->end(), line.begin, lineEnd);
    } else {
      // The n-th glyph place takes the n-th glyph in code order. With codes 41, 42, 43 and the
      // first changed to 44, the places receive glyphs 1, 2 and 0.
      const std::size_t g = order[slot++];
      const HexLine& own = *glyphLines[g];
      decodeGlyph(own, font.shape, before.data());
      const bool same = codeOf(g) == own.code &&
                        std::memcmp(before.data(), font.glyph(g), before.size()) == 0;
      if (same) {
        out->insert(out->end(), own.begin, own.end);
      } else {
        // The old width is the lower limit, so erasing ink never narrows a line, while ink drawn
        // past it widens the line by whole bytes.
        const int width = inkWidth(font.glyph(g), font.shape, own.width);
        if (codeOf(g) == own.code) {
          // The code as the file wrote it (its digits and case), new rows.
          out->insert(out->end(), own.begin, own.bits);
          appendRows(*out, font.glyph(g), font.shape, width);
        } else {
          appendGlyphLine(*out, codeOf(g), font.glyph(g), font.shape, width);
        }
        if (own.end > own.begin && own.end[-1] == '\r') out->push_back('\r');
      }
    }
    if (!lastWithoutBreak) out->push_back('\n');
  }
  return true;
}

std::vector<std::uint8_t> writeHex(const FontGlyphs& font) {
  struct Item {
    std::uint32_t code;
    std::size_t glyph;
  };
  std::vector<Item> items;
  for (std::size_t g = 0; g < font.glyphCount(); ++g) {
    // A glyph without characters falls back to its code, and without a code to its index. A glyph
    // with several characters gets a line for each.
    if (font.chars[g].empty()) {
      const int code = font.codes[g] >= 0 ? font.codes[g] : static_cast<int>(g);
      items.push_back({static_cast<std::uint32_t>(code), g});
    }
    for (std::uint32_t u : font.chars[g]) items.push_back({u, g});
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.code < b.code; });
  const int cell = (font.shape.width + 7) / 8 * 8;
  // 16 rows: a shorter font is padded below, a taller one is cut.
  std::vector<std::uint8_t> out;
  std::uint32_t last = 0xFFFFFFFF;
  for (const Item& item : items) {
    // The sort puts equal codes side by side and is stable, so the glyph with the lowest index
    // keeps the code and the others are skipped.
    if (item.code == last || item.code > 0x10FFFF) continue;
    last = item.code;
    const std::uint8_t* glyph = font.glyph(item.glyph);
    // A cell of 9 to 16 pixels rounds up to 16; there each glyph is written 8 or 16 wide by its
    // ink. Other cells give all glyphs one width.
    const int width = cell == 16 ? inkWidth(glyph, font.shape, 8) : cell;
    appendGlyphLine(out, item.code, glyph, font.shape, width);
    out.push_back('\n');
  }
  return out;
}
