// BDF 2.1: the reader and the writer. The reader accepts what X11 and
// FontForge write for cell fonts: glyphs with any bounding box. Those whose
// advance is wider than the cell or whose ink lies outside it are left out
// and counted (Unifont's 16-wide glyphs in an 8-wide cell).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "core/interchange/font_formats.h"
#include "core/font_files/xlfd_name.h"
#include "core/interchange/glyph_copies.h"
#include "core/interchange/x11_fonts.h"

namespace {

constexpr long kMaxNumber = 1000000;  // no sane BDF number comes near this
// These bound a glyph's own box, not the cell. A box larger than the cell is still read, so its
// glyph is left out and counted, or kept if its ink falls inside, instead of failing the whole
// file.
constexpr int kMaxBoxWidth = 256;
constexpr int kMaxBoxHeight = 256;

struct Line {
  std::size_t number = 0;  // 1-based, for messages
  std::vector<std::string> words;
  std::string rest;  // everything after the first word and its blanks
};

// Cuts the bytes into lines and words. It keeps only pointers, so the bytes must outlive it. A
// last line without a newline is still returned, while a newline at the very end adds no empty
// line.
class LineReader {
 public:
  LineReader(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}

  // False at the end of the data or on a line over the limit (*tooLong).
  bool next(Line* line, bool* tooLong) {
    *tooLong = false;
    if (p_ == end_) return false;
    const std::uint8_t* start = p_;
    while (p_ != end_ && *p_ != '\n') {
      // Tested before each byte is passed, so data without newlines cannot build a huge string. p_
      // then stays in the middle of the line, and reading must end there, as nextLine() makes it
      // do by failing.
      if (static_cast<std::size_t>(p_ - start) >= kBdfMaxLine) {
        *tooLong = true;
        line->number = ++number_;
        return false;
      }
      ++p_;
    }
    std::string text(reinterpret_cast<const char*>(start), static_cast<std::size_t>(p_ - start));
    if (p_ != end_) ++p_;  // the newline
    // A CRLF file leaves a carriage return here; kept, it would become part of the last word and
    // no one-word keyword would match.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    line->number = ++number_;
    // Callers pass the same Line again and again, so the previous line's words must go. A blank
    // line ends with no words, which callers test before they use words[0].
    line->words.clear();
    line->rest.clear();
    std::size_t i = 0;
    while (i < text.size()) {
      while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
      if (i == text.size()) break;
      const std::size_t from = i;
      while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
      line->words.push_back(text.substr(from, i - from));
      if (line->words.size() == 1) {
        // The rest keeps its inner blanks, so names and quoted values with spaces stay whole,
        // which the split words could not give back.
        std::size_t r = i;
        while (r < text.size() && (text[r] == ' ' || text[r] == '\t')) ++r;
        line->rest = text.substr(r);
      }
    }
    return true;
  }

 private:
  const std::uint8_t* p_;
  const std::uint8_t* end_;
  std::size_t number_ = 0;
};

// Takes an optional sign and decimal digits; an empty word or a lone sign is refused. *value is
// written only on success.
bool parseNumber(const std::string& word, long* value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < word.size() && (word[i] == '-' || word[i] == '+')) negative = word[i++] == '-';
  if (i == word.size()) return false;
  long v = 0;
  for (; i < word.size(); ++i) {
    if (word[i] < '0' || word[i] > '9') return false;
    v = v * 10 + (word[i] - '0');
    // Tested after each digit, so v is at most 10 * 1000000 + 9 when it is refused and cannot
    // overflow even a 32-bit long.
    if (v > kMaxNumber) return false;
  }
  *value = negative ? -v : v;
  return true;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes off one pair of outer quotes and returns other text unchanged. The length test keeps a
// single quote mark from counting as both ends.
std::string unquote(const std::string& text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    return text.substr(1, text.size() - 2);
  return text;
}

struct Glyph {
  std::string name;    // STARTCHAR's word
  long encoding = -2;  // -2: no ENCODING line yet
  long byteCode = -1;  // the second number after ENCODING -1
  long advance = -1;   // DWIDTH's first number
  // boxWidth -1 means no BBX line yet: glyph() accepts widths from 0 up, so no box that was read
  // looks like that. boxX and boxY place the box's lower-left corner relative to the origin on the
  // baseline.
  long boxWidth = -1, boxHeight = 0, boxX = 0, boxY = 0;
};

// Reads a font in one pass at one cell width. run() calls header(), which ends in cell() at the
// CHARS line, then glyph() for each STARTCHAR, which ends in bitmap(). A false from any of them
// means *error_ is set. The counters stay readable after run(), and readBdf() decides by them
// whether a second reader must go through the data again.
class BdfReader {
 public:
  BdfReader(const std::uint8_t* data, std::size_t size, int cellWidth, FontGlyphs* font,
            Reason* error)
      : lines_(data, size), cellWidth_(cellWidth), font_(font), error_(error) {}

  bool run();
  // The advance most glyphs have, 0 when no glyph gave one.
  long commonAdvance() const {
    long best = 0;
    unsigned most = 0;
    // The map runs in rising order and only a larger count replaces the best, so on a tie the
    // smaller advance wins: ten glyphs each at 8 and 16 give 8.
    for (const auto& [advance, n] : advances_)
      if (n > most) best = advance, most = n;
    return best;
  }
  unsigned wider() const { return wider_; }
  long glyphsRead() const { return glyphsRead_; }

 private:
  // The reason at the line: its number, then the values.
  bool fail(const Line& line, ReasonCode code, std::initializer_list<std::string> values = {}) {
    *error_ = Reason(code, {});
    // The line number takes values[0], so the caller's values start at 1; those beyond
    // kReasonValues are dropped.
    error_->values[0] = std::to_string(line.number);
    std::size_t i = 1;
    for (const std::string& v : values)
      if (i < kReasonValues) error_->values[i++] = v;
    return false;
  }
  // Demands exactly `count` numbers after the keyword, so "DWIDTH 8" fails for want of the second.
  // The line must have at least one word. On failure `out` may be partly filled.
  bool numbers(const Line& line, std::size_t count, long* out) {
    if (line.words.size() != count + 1)
      return fail(line, ReasonCode::BdfNeedsNumbers, {line.words[0], std::to_string(count)});
    for (std::size_t i = 0; i < count; ++i)
      if (!parseNumber(line.words[i + 1], &out[i]))
        return fail(line, ReasonCode::BdfBadNumber, {line.words[i + 1]});
    return true;
  }
  // On false *error_ is already set, either for an overlong line or for data that ends before
  // ENDFONT, so callers just return false.
  bool nextLine(Line* line) {
    bool tooLong = false;
    if (lines_.next(line, &tooLong)) return true;
    if (tooLong)
      return fail(*line, ReasonCode::BdfLineTooLong, {std::to_string(kBdfMaxLine)});
    *error_ = Reason(ReasonCode::BdfNoEndFont);
    return false;
  }
  bool header();
  bool cell(const Line& line);
  bool glyph(const Line& startChar);
  bool bitmap(const Line& at, const Glyph& g);

  LineReader lines_;
  int cellWidth_;
  FontGlyphs* font_;
  Reason* error_;
  // Width, height, x offset and y offset, in the order of the FONTBOUNDINGBOX line.
  long boundingBox_[4] = {0, 0, 0, 0};
  bool haveBox_ = false;
  long ascent_ = -1, descent_ = -1;
  std::string registry_, encoding_;
  long declaredChars_ = -1;
  long glyphsRead_ = 0;
  // Cell rows above the baseline; bitmap() places each glyph row by it.
  int ascentRows_ = 0;
  // No glyph counts in both: bitmap() looks for ink outside the cell only when the advance fits.
  unsigned wider_ = 0, outside_ = 0;
  std::map<long, unsigned> advances_;  // how many glyphs advance by how much
};

// Reads up to the CHARS line and fixes the cell there, because by then the ascent, descent and
// bounding box have been met and no glyph can be placed without them. Unknown keywords are passed
// over, but a STARTCHAR or ENDFONT before CHARS is an error.
bool BdfReader::header() {
  Line line;
  do {
    if (!nextLine(&line)) return false;
  } while (line.words.empty());
  if (line.words[0] != "STARTFONT") return fail(line, ReasonCode::BdfNotBdf);
  bool inProperties = false;
  for (;;) {
    if (!nextLine(&line)) return false;
    if (line.words.empty()) continue;
    const std::string& key = line.words[0];
    if (inProperties) {
      // Properties are kept in file order, including those the branches below also pick out.
      if (key != "ENDPROPERTIES") font_->properties.emplace_back(key, unquote(line.rest));
      if (key == "ENDPROPERTIES") {
        inProperties = false;
      } else if (key == "FONT_ASCENT" || key == "FONT_DESCENT") {
        long v = 0;
        if (!numbers(line, 1, &v)) return false;
        if (v < 0 || v > kMaxGlyphHeight)
          return fail(line, ReasonCode::BdfNonsenseValue, {key, std::to_string(v)});
        (key == "FONT_ASCENT" ? ascent_ : descent_) = v;
      } else if (key == "FAMILY_NAME") {
        font_->family = unquote(line.rest);
      } else if (key == "CHARSET_REGISTRY") {
        registry_ = unquote(line.rest);
      } else if (key == "CHARSET_ENCODING") {
        encoding_ = unquote(line.rest);
      }
      continue;
    }
    if (key == "COMMENT") continue;
    if (key == "FONT") font_->fontName = line.rest;
    if (key == "STARTPROPERTIES") {
      inProperties = true;
    } else if (key == "FONTBOUNDINGBOX") {
      if (!numbers(line, 4, boundingBox_)) return false;
      haveBox_ = true;
    } else if (key == "CHARS") {
      long n = 0;
      if (!numbers(line, 1, &n)) return false;
      // run() accepts no more glyphs than declared, so this bound also caps how many the font can
      // hold.
      if (n < 0 || n > static_cast<long>(kMaxGlyphs))
        return fail(line, ReasonCode::BdfNonsenseValue, {"CHARS", std::to_string(n)});
      declaredChars_ = n;
      return cell(line);
    } else if (key == "STARTCHAR" || key == "ENDFONT") {
      return fail(line, ReasonCode::BdfBeforeChars, {key});
    }
  }
}

// The cell: FONT_ASCENT + FONT_DESCENT when both are given, else the
// font's bounding box; as wide as asked, else as the bounding box (at most
// 32 pixels).
bool BdfReader::cell(const Line& line) {
  int height = 0;
  if (ascent_ >= 0 && descent_ >= 0) {
    // FONT_ASCENT 12 and FONT_DESCENT 4 give 16 rows, 12 of them above the baseline.
    height = static_cast<int>(ascent_ + descent_);
    ascentRows_ = static_cast<int>(ascent_);
  } else if (haveBox_ && boundingBox_[1] > 0 && boundingBox_[1] <= kMaxBoxHeight) {
    height = static_cast<int>(boundingBox_[1]);
    // The y offset is the box's lower edge, negative below the baseline: "8 16 0 -4" gives 16 - 4
    // = 12 rows above it.
    ascentRows_ = static_cast<int>(boundingBox_[1] + boundingBox_[3]);
  } else {
    return fail(line, ReasonCode::BdfNoCell);
  }
  // Ascent and descent are each at most kMaxGlyphHeight, but their sum can exceed it, and both can
  // be 0.
  if (height <= 0 || height > kMaxGlyphHeight)
    return fail(line, ReasonCode::BdfCellHeight, {std::to_string(height)});
  int width = cellWidth_;
  if (width <= 0) {
    width = haveBox_ && boundingBox_[0] > 0 ? static_cast<int>(boundingBox_[0]) : 8;
    if (width > kMaxGlyphWidth) width = kMaxGlyphWidth;
  }
  font_->format = FontFormat::Bdf;
  font_->shape = GlyphShape{width, height, 0};
  font_->charset = registry_ + "-" + encoding_;
  font_->byCharacter = charsetGivesCharacters(registry_, encoding_);
  return true;
}

// Left-out glyphs count as read, so CHARS is compared with the number of STARTCHAR blocks and not
// with the glyphs kept. Reading stops at ENDFONT; whatever follows is not looked at.
bool BdfReader::run() {
  if (!header()) return false;
  Line line;
  for (;;) {
    if (!nextLine(&line)) return false;
    if (line.words.empty() || line.words[0] == "COMMENT") continue;
    if (line.words[0] == "ENDFONT") break;
    if (line.words[0] != "STARTCHAR") return fail(line, ReasonCode::BdfOutsideGlyph, {line.words[0]});
    if (glyphsRead_ >= declaredChars_)
      return fail(line, ReasonCode::BdfMoreGlyphs, {std::to_string(declaredChars_)});
    if (!glyph(line)) return false;
    ++glyphsRead_;
  }
  if (glyphsRead_ != declaredChars_)
    return fail(line, ReasonCode::BdfFewerGlyphs,
                {std::to_string(declaredChars_), std::to_string(glyphsRead_)});
  font_->leftOut = wider_ + outside_;
  font_->leftOutReason = leftOutReason(wider_, outside_, font_->shape);
  return true;
}

// ENCODING, DWIDTH and BBX may come in any order, but ENCODING and BBX must precede BITMAP, which
// hands over to bitmap(). DWIDTH may be missing. Other keywords, such as SWIDTH, are skipped.
bool BdfReader::glyph(const Line& startChar) {
  Glyph g;
  g.name = startChar.rest;
  Line line;
  for (;;) {
    if (!nextLine(&line)) return false;
    if (line.words.empty()) continue;
    const std::string& key = line.words[0];
    if (key == "ENCODING") {
      // "ENCODING 65" gives 65 and -1; "ENCODING -1 200" gives no standard encoding and the byte
      // code 200.
      long v[2] = {0, -1};
      if (line.words.size() == 3) {
        if (!numbers(line, 2, v)) return false;
      } else if (!numbers(line, 1, v)) {
        return false;
      }
      // Refusing values below -1 keeps -2 free to mean that no ENCODING line has come.
      if (v[0] < -1 || v[1] < -1) return fail(line, ReasonCode::BdfEncodingBelow);
      g.encoding = v[0];
      g.byteCode = v[1];
    } else if (key == "DWIDTH") {
      long v[2];
      if (!numbers(line, 2, v)) return false;
      g.advance = v[0];
    } else if (key == "BBX") {
      long v[4];
      if (!numbers(line, 4, v)) return false;
      if (v[0] < 0 || v[0] > kMaxBoxWidth || v[1] < 0 || v[1] > kMaxBoxHeight)
        return fail(line, ReasonCode::BdfBadBox, {std::to_string(v[0]), std::to_string(v[1])});
      g.boxWidth = v[0];
      g.boxHeight = v[1];
      g.boxX = v[2];
      g.boxY = v[3];
    } else if (key == "BITMAP") {
      if (g.encoding == -2) return fail(line, ReasonCode::BdfBitmapBeforeEncoding);
      if (g.boxWidth < 0) return fail(line, ReasonCode::BdfBitmapBeforeBox);
      return bitmap(line, g);
    } else if (key == "ENDCHAR" || key == "STARTCHAR" || key == "ENDFONT") {
      return fail(line, ReasonCode::BdfNoBitmap, {key});
    }
  }
}

// Reads the rows up to ENDCHAR and adds the glyph if it fits the cell. A glyph that does not fit
// still returns true: it is only counted, and false is kept for a malformed file.
bool BdfReader::bitmap(const Line& at, const Glyph& g) {
  const GlyphShape& shape = font_->shape;
  // Rows are padded to whole bytes: a box 10 pixels wide needs 2 bytes, so exactly 4 hex digits.
  const std::size_t rowBytes = static_cast<std::size_t>((g.boxWidth + 7) / 8);
  // Without a usable DWIDTH the box's right edge stands in for the advance.
  const long advance = g.advance >= 0 ? g.advance : g.boxX + g.boxWidth;
  ++advances_[advance];
  bool fits = advance <= shape.width;
  std::vector<std::uint8_t> cell(static_cast<std::size_t>(shape.glyphBytes()), 0);
  Line line = at;
  for (long r = 0; r < g.boxHeight; ++r) {
    if (!nextLine(&line)) return false;
    if (line.words.size() != 1) return fail(line, ReasonCode::BdfRowNotOneWord);
    const std::string& hex = line.words[0];
    if (hex == "ENDCHAR") return fail(line, ReasonCode::BdfFewerRows);
    if (hex.size() > rowBytes * 2)
      return fail(line, ReasonCode::BdfRowTooLong, {std::to_string(g.boxWidth)});
    if (hex.size() < rowBytes * 2) return fail(line, ReasonCode::BdfRowTooShort);
    for (char c : hex)
      if (hexDigit(c) < 0) return fail(line, ReasonCode::BdfNotHex, {hex});
    // Placed after the checks, so the rows of a glyph that is left out must be well formed too.
    if (!fits) continue;
    // Glyph row r lies at height boxY + boxHeight - 1 - r above the baseline.
    const long cellRow = ascentRows_ - 1 - (g.boxY + g.boxHeight - 1 - r);
    // With ascentRows_ 12 and a 16-row box at boxY -4, row 0 lands in cell row 12 - 1 - 11 = 0 and
    // row 15 in cell row 15.
    for (long x = 0; x < g.boxWidth && fits; ++x) {
      // Each digit holds four pixels, leftmost in its highest bit: x = 5 is bit 2 of digit 1.
      const int d = hexDigit(hex[static_cast<std::size_t>(x / 4)]);
      if (((d >> (3 - x % 4)) & 1) == 0) continue;
      const long column = g.boxX + x;
      // Only set pixels get here, so a box may reach beyond the cell as long as that part is
      // blank.
      if (cellRow < 0 || cellRow >= shape.height || column < 0 || column >= shape.width) {
        fits = false;
        ++outside_;
        break;
      }
      cell[static_cast<std::size_t>(cellRow * shape.rowBytes() + column / 8)] |=
          static_cast<std::uint8_t>(0x80 >> (column % 8));
    }
  }
  for (;;) {
    if (!nextLine(&line)) return false;
    if (line.words.empty()) continue;
    if (line.words[0] == "ENDCHAR") break;
    return fail(line, ReasonCode::BdfMoreRows);
  }
  if (advance > shape.width) ++wider_;
  if (!fits) return true;
  // The byte code counts only beside ENCODING -1; otherwise it is passed on as -1.
  const long encoding = g.encoding >= 0 ? g.encoding : -1;
  const long byteCode = g.encoding == -1 ? g.byteCode : -1;
  addEncodedGlyph(font_, cell.data(), encoding, byteCode, g.name);
  // run() raises glyphsRead_ after this call, so this is the glyph's 0-based place in the file,
  // with left-out glyphs counted.
  font_->sources.push_back(static_cast<std::uint32_t>(glyphsRead_));
  return true;
}

// The parameters turn int arguments into long, so each format must use %ld. Arguments the format
// does not name are ignored.
void appendLine(std::string& out, const char* format, long a = 0, long b = 0, long c = 0,
                long d = 0) {
  char line[160];
  std::snprintf(line, sizeof line, format, a, b, c, d);
  out += line;
  out += '\n';
}

}  // namespace

// On false *error holds the reason and *font may hold part of the glyphs. A cellWidth of 0 or less
// lets the file decide the width, and only then can a second pass follow.
bool readBdf(const std::uint8_t* data, std::size_t size, int cellWidth, FontGlyphs* font,
             Reason* error) {
  *font = FontGlyphs{};
  BdfReader reader(data, size, cellWidth, font, error);
  if (!reader.run()) return false;
  // A bounding box tighter than the cell (FontForge writes "7 8 1 -1" for
  // 8-wide glyphs that never touch column 0) would leave most glyphs out:
  // the cell is then as wide as most glyphs advance.
  const long advance = reader.commonAdvance();
  // More than half of the glyphs must have been too wide. For the box "7 8 1 -1" with advances of
  // 8, the first pass gets a cell of 7 and leaves them all out; the second reads them at 8.
  if (cellWidth <= 0 && reader.wider() * 2 > static_cast<unsigned long>(reader.glyphsRead()) &&
      advance > font->shape.width && advance <= kMaxGlyphWidth) {
    *font = FontGlyphs{};
    // A new reader starts again from the first byte, and *font was emptied above, so nothing of
    // the first pass is counted twice.
    BdfReader wide(data, size, static_cast<int>(advance), font, error);
    if (!wide.run()) return false;
  }
  joinGlyphCopies(font);
  return true;
}

namespace {

// One STARTCHAR block to be written. Several entries may name the same glyph, but no two share an
// encoding.
struct Entry {
  std::size_t glyph;
  long encoding;
  std::string name;
};

// Each glyph once per character no earlier glyph took; a glyph left without
// one at U+F000 + its code. Without characters at all: every glyph at its
// code.
std::vector<Entry> bdfEntries(const FontGlyphs& font, bool unicode) {
  std::vector<Entry> entries;
  char name[32];
  if (!unicode) {
    std::set<long> used;
    for (std::size_t g = 0; g < font.glyphCount(); ++g) {
      const long code = font.codes[g] >= 0 ? font.codes[g] : static_cast<long>(g);
      std::snprintf(name, sizeof name, "glyph%ld", code);
      // The first glyph with a code keeps it; a later one with the same code gets no entry.
      if (used.insert(code).second) entries.push_back({g, code, name});
    }
    return entries;
  }
  // A character belongs to the first glyph that has it.
  std::map<std::uint32_t, std::size_t> owner;
  // emplace does not replace an existing owner, so going through the glyphs in rising order leaves
  // each character with the lowest index.
  for (std::size_t g = 0; g < font.glyphCount(); ++g)
    for (std::uint32_t u : font.chars[g]) owner.emplace(u, g);
  const auto add = [&](std::size_t g, long encoding, std::size_t rank) {
    // U+0041 becomes uni0041 and U+1F600 becomes u1F600. glyphCopyName then works in the glyph's
    // index and the rank, which is 0 for its first entry.
    std::snprintf(name, sizeof name, encoding <= 0xFFFF ? "uni%04lX" : "u%05lX", encoding);
    entries.push_back({g, encoding, glyphCopyName(name, g, rank)});
  };
  // First each glyph once, in glyph order (so that the file's order is the
  // glyphs' order), then the further characters of each. The names tie
  // the copies to their glyph (glyph_copies.h).
  std::vector<std::vector<std::uint32_t>> further(font.glyphCount());
  std::set<long> direct;
  for (std::size_t g = 0; g < font.glyphCount(); ++g) {
    bool first = true;
    for (std::uint32_t u : font.chars[g]) {
      // Skips characters that an earlier glyph owns, and those already written for this one, whose
      // owner is by then glyphCount(), an index no glyph has.
      if (owner[u] != g) continue;
      if (first) add(g, static_cast<long>(u), 0);
      else further[g].push_back(u);
      first = false;
      owner[u] = font.glyphCount();  // written: a repeat in the same glyph is not
    }
    const long code = font.codes[g] >= 0 ? font.codes[g] : static_cast<long>(g);
    const long at = static_cast<long>(kDirectToFont) + code;
    // `first` is still true only if no character was written for the glyph. The place must be free
    // of real characters and of earlier placeholders, or two blocks would share an encoding.
    if (first && !owner.count(static_cast<std::uint32_t>(at)) && direct.insert(at).second)
      entries.push_back({g, at, glyphPlaceHolderName(g)});
  }
  // Rank 0 went to the first entry, so the further characters count from 1.
  for (std::size_t g = 0; g < font.glyphCount(); ++g)
    for (std::size_t k = 0; k < further[g].size(); ++k)
      add(g, static_cast<long>(further[g][k]), k + 1);
  return entries;
}

}  // namespace

// Builds the whole text in memory. As soon as one glyph has a character the font is written as
// ISO10646-1, otherwise as FontSpecific-0 by code. Each glyph gets a box as large as the cell, so
// readBdf() puts the rows back where they were.
std::vector<std::uint8_t> writeBdf(const FontGlyphs& font, const char* familyName) {
  const int width = font.shape.width, height = font.shape.height;
  const int descent = fontGlyphsDescent(font);
  bool unicode = false;
  for (const auto& chars : font.chars) unicode = unicode || !chars.empty();
  const std::vector<Entry> entries = bdfEntries(font, unicode);
  const char* registry = unicode ? "ISO10646" : "FontSpecific";
  const char* encoding = unicode ? "1" : "0";
  const XlfdFields fields = xlfdFieldsFor(font, familyName != nullptr ? familyName : "");
  // 72 dpi: the point size equals the pixel size, and a cell of `width`
  // pixels is width * 1000 / height thousandths of it.
  const long swidth = (width * 1000L + height / 2) / height;
  // Collected apart from `out`, because STARTPROPERTIES must state their number before the first
  // one. Adding them through `property` keeps that number right.
  std::string properties;
  int propertyCount = 0;
  auto property = [&](const std::string& line) {
    properties += line + "\n";
    ++propertyCount;
  };
  property("FOUNDRY \"" + fields.foundry + "\"");
  property("FAMILY_NAME \"" + fields.family + "\"");
  property("WEIGHT_NAME \"" + fields.weight + "\"");
  property("SLANT \"" + fields.slant + "\"");
  property("SETWIDTH_NAME \"" + fields.setwidth + "\"");
  property("ADD_STYLE_NAME \"" + fields.addStyle + "\"");
  property("PIXEL_SIZE " + std::to_string(height));
  property("POINT_SIZE " + std::to_string(height * 10));
  property("RESOLUTION_X 72");
  property("RESOLUTION_Y 72");
  property("SPACING \"C\"");
  property("AVERAGE_WIDTH " + std::to_string(width * 10));
  property(std::string("CHARSET_REGISTRY \"") + registry + "\"");
  property(std::string("CHARSET_ENCODING \"") + encoding + "\"");
  // Ascent and descent add up to the cell height, which is how cell() finds it again.
  property("FONT_ASCENT " + std::to_string(height - descent));
  property("FONT_DESCENT " + std::to_string(descent));
  // Encodings are unique among the entries, so this adds the property at most once, and only when
  // a block for the space exists.
  for (const Entry& e : entries)
    if (e.encoding == 0x20) property("DEFAULT_CHAR 32");
  property("COPYRIGHT \"\"");
  property("FONT_TYPE \"Bitmap\"");
  if (unicode) {
    property(std::string(kGlyphCountProperty) + " " + std::to_string(font.glyphCount()));
    for (std::size_t g = 0; g < font.psf.sequences.size() && g < font.glyphCount(); ++g)
      if (!font.psf.sequences[g].empty())
        property(kSequencesProperty + std::to_string(g) + " \"" +
                 sequencesPropertyValue(font.psf.sequences[g]) + "\"");
  }

  std::string out;
  out += "STARTFONT 2.1\n";
  out += "FONT " + xlfdFontName(fields, font.shape, registry, encoding) + "\n";
  appendLine(out, "SIZE %ld 72 72", height);
  appendLine(out, "FONTBOUNDINGBOX %ld %ld 0 %ld", width, height, -descent);
  appendLine(out, "STARTPROPERTIES %ld", propertyCount);
  out += properties;
  out += "ENDPROPERTIES\n";
  appendLine(out, "CHARS %ld", static_cast<long>(entries.size()));
  const int rowBytes = font.shape.rowBytes();
  for (const Entry& e : entries) {
    out += "STARTCHAR " + e.name + "\n";
    appendLine(out, "ENCODING %ld", e.encoding);
    appendLine(out, "SWIDTH %ld 0", swidth);
    appendLine(out, "DWIDTH %ld 0", width);
    appendLine(out, "BBX %ld %ld 0 %ld", width, height, -descent);
    out += "BITMAP\n";
    const std::uint8_t* glyph = font.glyph(e.glyph);
    // Bits right of the width are padding (some console fonts leave ink
    // there); BDF rows carry none.
    const std::uint8_t lastMask = static_cast<std::uint8_t>(0xFF << (rowBytes * 8 - width));
    for (int r = 0; r < height; ++r) {
      for (int b = 0; b < rowBytes; ++b) {
        char hex[3];
        const std::uint8_t mask = b == rowBytes - 1 ? lastMask : 0xFF;
        std::snprintf(hex, sizeof hex, "%02X", glyph[r * rowBytes + b] & mask);
        out += hex;
      }
      out += '\n';
    }
    out += "ENDCHAR\n";
  }
  out += "ENDFONT\n";
  return std::vector<std::uint8_t>(out.begin(), out.end());
}

// The glyph a code stands for in the descent vote: by character where the
// font has characters, by index otherwise.
int fontGlyphsDescent(const FontGlyphs& font) {
  // Lays the glyphs out as a plain font of 128 in code order, the form fontDescent() is given
  // here. Codes that no glyph claims stay blank from the zero fill.
  const GlyphShape shape{font.shape.width, font.shape.height, 128};
  std::vector<std::uint8_t> ascii(static_cast<std::size_t>(shape.fontBytes()), 0);
  for (std::size_t g = 0; g < font.glyphCount(); ++g) {
    int code = -1;
    // Of several characters below 128 the last one listed counts. A later glyph with the same code
    // overwrites the earlier one.
    for (std::uint32_t u : font.chars[g])
      if (u < 128) code = static_cast<int>(u);
    if (font.chars[g].empty() && !font.byCharacter && font.codes[g] >= 0 && font.codes[g] < 128)
      code = font.codes[g];
    if (code >= 0)
      std::copy(font.glyph(g), font.glyph(g) + font.glyphBytes(),
                ascii.begin() + static_cast<long>(code * font.glyphBytes()));
  }
  return fontDescent(ascii.data(), shape);
}
