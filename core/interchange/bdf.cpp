// BDF 2.1: the reader and the writer. The reader accepts what X11 and
// FontForge write for cell fonts 8 pixels wide: glyphs with any bounding
// box, as long as their ink lies inside the 8 by height cell.
#include <cstdio>
#include <cstring>
#include <set>

#include "core/interchange/font_formats.h"

namespace {

constexpr long kMaxNumber = 1000000;  // no sane BDF number comes near this
constexpr int kMaxBoxWidth = 64;
constexpr int kMaxBoxHeight = 256;

struct Line {
  std::size_t number = 0;  // 1-based, for messages
  std::vector<std::string> words;
  std::string rest;  // everything after the first word and its blanks
};

class LineReader {
 public:
  LineReader(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}

  // False at the end of the data or on a line over the limit (*tooLong).
  bool next(Line* line, bool* tooLong) {
    *tooLong = false;
    if (p_ == end_) return false;
    const std::uint8_t* start = p_;
    while (p_ != end_ && *p_ != '\n') {
      if (static_cast<std::size_t>(p_ - start) >= kBdfMaxLine) {
        *tooLong = true;
        line->number = ++number_;
        return false;
      }
      ++p_;
    }
    std::string text(reinterpret_cast<const char*>(start), static_cast<std::size_t>(p_ - start));
    if (p_ != end_) ++p_;  // the newline
    if (!text.empty() && text.back() == '\r') text.pop_back();
    line->number = ++number_;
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

bool parseNumber(const std::string& word, long* value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < word.size() && (word[i] == '-' || word[i] == '+')) negative = word[i++] == '-';
  if (i == word.size()) return false;
  long v = 0;
  for (; i < word.size(); ++i) {
    if (word[i] < '0' || word[i] > '9') return false;
    v = v * 10 + (word[i] - '0');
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

std::string unquote(const std::string& text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    return text.substr(1, text.size() - 2);
  return text;
}

bool equalsNoCase(const std::string& a, const char* b) {
  if (a.size() != std::strlen(b)) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    char d = b[i];
    if (d >= 'a' && d <= 'z') d = static_cast<char>(d - 'a' + 'A');
    if (c != d) return false;
  }
  return true;
}

struct Glyph {
  long encoding = -2;  // -2: no ENCODING line yet
  long byteCode = -1;  // the second number after ENCODING -1
  long boxWidth = -1, boxHeight = 0, boxX = 0, boxY = 0;
};

class BdfReader {
 public:
  BdfReader(const std::uint8_t* data, std::size_t size, FontGlyphs* font, std::string* error)
      : lines_(data, size), font_(font), error_(error) {}

  bool run();

 private:
  bool fail(const Line& line, const std::string& text) {
    *error_ = "BDF line " + std::to_string(line.number) + ": " + text;
    return false;
  }
  bool numbers(const Line& line, std::size_t count, long* out) {
    if (line.words.size() != count + 1)
      return fail(line, line.words[0] + " needs " + std::to_string(count) + " number(s)");
    for (std::size_t i = 0; i < count; ++i)
      if (!parseNumber(line.words[i + 1], &out[i]))
        return fail(line, "'" + line.words[i + 1] + "' is not a sensible number");
    return true;
  }
  bool nextLine(Line* line) {
    bool tooLong = false;
    if (lines_.next(line, &tooLong)) return true;
    if (tooLong)
      *error_ = "BDF line " + std::to_string(line->number) + ": longer than " +
                std::to_string(kBdfMaxLine) + " bytes";
    else
      *error_ = "BDF: the file ends before ENDFONT";
    return false;
  }
  bool header();
  bool cell(const Line& line);
  bool glyph(const Line& startChar);
  bool bitmap(const Line& at, const Glyph& g, std::size_t index);

  LineReader lines_;
  FontGlyphs* font_;
  std::string* error_;
  long boundingBox_[4] = {0, 0, 0, 0};
  bool haveBox_ = false;
  long ascent_ = -1, descent_ = -1;
  bool unicode_ = false;
  long declaredChars_ = -1;
  int height_ = 0;
  int ascentRows_ = 0;
};

bool BdfReader::header() {
  Line line;
  do {
    if (!nextLine(&line)) return false;
  } while (line.words.empty());
  if (line.words[0] != "STARTFONT") return fail(line, "not a BDF font (no STARTFONT)");
  bool inProperties = false;
  for (;;) {
    if (!nextLine(&line)) return false;
    if (line.words.empty()) continue;
    const std::string& key = line.words[0];
    if (inProperties) {
      if (key == "ENDPROPERTIES") {
        inProperties = false;
      } else if (key == "FONT_ASCENT" || key == "FONT_DESCENT") {
        long v = 0;
        if (!numbers(line, 1, &v)) return false;
        if (v < 0 || v > kMaxHeight) return fail(line, key + " " + std::to_string(v) + " makes no sense");
        (key == "FONT_ASCENT" ? ascent_ : descent_) = v;
      } else if (key == "CHARSET_REGISTRY") {
        unicode_ = equalsNoCase(unquote(line.rest), "ISO10646");
      }
      continue;
    }
    if (key == "COMMENT") continue;
    if (key == "STARTPROPERTIES") {
      inProperties = true;
    } else if (key == "FONTBOUNDINGBOX") {
      if (!numbers(line, 4, boundingBox_)) return false;
      haveBox_ = true;
    } else if (key == "CHARS") {
      long n = 0;
      if (!numbers(line, 1, &n)) return false;
      if (n < 0 || n > static_cast<long>(kMaxGlyphs))
        return fail(line, "CHARS " + std::to_string(n) + " makes no sense");
      declaredChars_ = n;
      return cell(line);
    } else if (key == "STARTCHAR" || key == "ENDFONT") {
      return fail(line, key + " before CHARS");
    }
  }
}

// The cell: FONT_ASCENT + FONT_DESCENT when both are given, else the
// font's bounding box.
bool BdfReader::cell(const Line& line) {
  if (ascent_ >= 0 && descent_ >= 0) {
    height_ = static_cast<int>(ascent_ + descent_);
    ascentRows_ = static_cast<int>(ascent_);
  } else if (haveBox_) {
    height_ = static_cast<int>(boundingBox_[1]);
    ascentRows_ = static_cast<int>(boundingBox_[1] + boundingBox_[3]);
  } else {
    return fail(line, "neither FONTBOUNDINGBOX nor FONT_ASCENT and FONT_DESCENT");
  }
  if (height_ <= 0 || height_ > kMaxHeight)
    return fail(line, "a cell " + std::to_string(height_) + " rows high makes no sense");
  if (haveBox_ && boundingBox_[0] > 8)
    return fail(line, "glyphs " + std::to_string(boundingBox_[0]) +
                          " pixels wide; only 8-wide glyphs can be used");
  font_->format = FontFormat::Bdf;
  font_->height = height_;
  font_->byCharacter = unicode_;
  return true;
}

bool BdfReader::run() {
  if (!header()) return false;
  Line line;
  for (;;) {
    if (!nextLine(&line)) return false;
    if (line.words.empty() || line.words[0] == "COMMENT") continue;
    if (line.words[0] == "ENDFONT") break;
    if (line.words[0] != "STARTCHAR") return fail(line, "'" + line.words[0] + "' outside a glyph");
    if (font_->glyphCount() >= static_cast<std::size_t>(declaredChars_))
      return fail(line, "more glyphs than CHARS " + std::to_string(declaredChars_));
    if (!glyph(line)) return false;
  }
  if (font_->glyphCount() != static_cast<std::size_t>(declaredChars_))
    return fail(line, "CHARS " + std::to_string(declaredChars_) + " but " +
                          std::to_string(font_->glyphCount()) + " glyphs");
  return true;
}

bool BdfReader::glyph(const Line&) {
  Glyph g;
  Line line;
  for (;;) {
    if (!nextLine(&line)) return false;
    if (line.words.empty()) continue;
    const std::string& key = line.words[0];
    if (key == "ENCODING") {
      long v[2] = {0, -1};
      if (line.words.size() == 3) {
        if (!numbers(line, 2, v)) return false;
      } else if (!numbers(line, 1, v)) {
        return false;
      }
      if (v[0] < -1 || v[1] < -1) return fail(line, "ENCODING below -1 makes no sense");
      g.encoding = v[0];
      g.byteCode = v[1];
    } else if (key == "DWIDTH") {
      long v[2];
      if (!numbers(line, 2, v)) return false;
      if (v[0] != 8) return fail(line, "a glyph " + std::to_string(v[0]) +
                                           " pixels wide; only 8-wide glyphs can be used");
    } else if (key == "BBX") {
      long v[4];
      if (!numbers(line, 4, v)) return false;
      if (v[0] < 0 || v[0] > kMaxBoxWidth || v[1] < 0 || v[1] > kMaxBoxHeight)
        return fail(line, "BBX " + std::to_string(v[0]) + "x" + std::to_string(v[1]) +
                              " makes no sense");
      g.boxWidth = v[0];
      g.boxHeight = v[1];
      g.boxX = v[2];
      g.boxY = v[3];
    } else if (key == "BITMAP") {
      if (g.encoding == -2) return fail(line, "BITMAP before ENCODING");
      if (g.boxWidth < 0) return fail(line, "BITMAP before BBX");
      return bitmap(line, g, font_->glyphCount());
    } else if (key == "ENDCHAR" || key == "STARTCHAR" || key == "ENDFONT") {
      return fail(line, key + " in a glyph without BITMAP");
    }
  }
}

bool BdfReader::bitmap(const Line& at, const Glyph& g, std::size_t index) {
  const std::size_t rowBytes = static_cast<std::size_t>((g.boxWidth + 7) / 8);
  std::vector<std::uint8_t> cell(static_cast<std::size_t>(height_), 0);
  Line line = at;
  for (long r = 0; r < g.boxHeight; ++r) {
    if (!nextLine(&line)) return false;
    if (line.words.size() != 1) return fail(line, "a bitmap row must be one hexadecimal word");
    const std::string& hex = line.words[0];
    if (hex == "ENDCHAR") return fail(line, "the bitmap has fewer rows than its BBX");
    if (hex.size() > rowBytes * 2)
      return fail(line, "bitmap row too long for a glyph " + std::to_string(g.boxWidth) +
                            " pixels wide");
    if (hex.size() < rowBytes * 2) return fail(line, "bitmap row too short");
    // Glyph row r lies at height boxY + boxHeight - 1 - r above the baseline.
    const long cellRow = ascentRows_ - 1 - (g.boxY + g.boxHeight - 1 - r);
    for (long x = 0; x < g.boxWidth; ++x) {
      const int d = hexDigit(hex[static_cast<std::size_t>(x / 4)]);
      if (d < 0) return fail(line, "'" + hex + "' is not hexadecimal");
      if (((d >> (3 - x % 4)) & 1) == 0) continue;
      const long column = g.boxX + x;
      if (cellRow < 0 || cellRow >= height_ || column < 0 || column >= 8)
        return fail(line, "glyph " + std::to_string(index) + " has ink outside the 8x" +
                              std::to_string(height_) + " cell");
      cell[static_cast<std::size_t>(cellRow)] |= static_cast<std::uint8_t>(0x80 >> column);
    }
    for (char c : hex)
      if (hexDigit(c) < 0) return fail(line, "'" + hex + "' is not hexadecimal");
  }
  for (;;) {
    if (!nextLine(&line)) return false;
    if (line.words.empty()) continue;
    if (line.words[0] == "ENDCHAR") break;
    return fail(line, "the bitmap has more rows than its BBX");
  }
  font_->rows.insert(font_->rows.end(), cell.begin(), cell.end());
  std::vector<std::uint32_t> chars;
  int code = -1;
  if (unicode_ && g.encoding >= 0) {
    if (g.encoding <= 0x10FFFF) chars.push_back(static_cast<std::uint32_t>(g.encoding));
  } else {
    const long c = g.encoding >= 0 ? g.encoding : g.byteCode;
    if (c >= 0 && c <= 255) code = static_cast<int>(c);
  }
  if (unicode_ && g.encoding == -1 && g.byteCode >= 0 && g.byteCode <= 255)
    code = static_cast<int>(g.byteCode);
  font_->chars.push_back(chars);
  font_->codes.push_back(code);
  return true;
}

std::string xlfdWord(const char* text) {
  std::string word;
  for (const char* p = text; p != nullptr && *p != '\0'; ++p) {
    const char c = *p;
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    word += plain ? c : ' ';
  }
  while (!word.empty() && word.back() == ' ') word.pop_back();
  while (!word.empty() && word.front() == ' ') word.erase(word.begin());
  return word.empty() ? std::string("pmVexa") : word;
}

void appendLine(std::string& out, const char* format, long a = 0, long b = 0, long c = 0,
                long d = 0) {
  char line[160];
  std::snprintf(line, sizeof line, format, a, b, c, d);
  out += line;
  out += '\n';
}

}  // namespace

bool readBdf(const std::uint8_t* data, std::size_t size, FontGlyphs* font, std::string* error) {
  *font = FontGlyphs{};
  BdfReader reader(data, size, font, error);
  return reader.run();
}

std::vector<std::uint8_t> writeBdf(const std::uint8_t* glyphs, int height,
                                   const CodePageTable& table, const char* familyName) {
  const int descent = fontDescent(glyphs, height);
  const std::string family = xlfdWord(familyName);
  // 72 dpi: the point size equals the pixel size, and a cell of 8 pixels
  // is 8000 / height thousandths of it.
  const long swidth = (8000 + height / 2) / height;
  std::string out;
  out += "STARTFONT 2.1\n";
  out += "FONT -pmVexa-" + family + "-Medium-R-Normal--" + std::to_string(height) + "-" +
         std::to_string(height * 10) + "-72-72-C-80-ISO10646-1\n";
  appendLine(out, "SIZE %ld 72 72", height);
  appendLine(out, "FONTBOUNDINGBOX 8 %ld 0 %ld", height, -descent);
  out += "STARTPROPERTIES 19\n";
  out += "FOUNDRY \"pmVexa\"\n";
  out += "FAMILY_NAME \"" + family + "\"\n";
  out += "WEIGHT_NAME \"Medium\"\nSLANT \"R\"\nSETWIDTH_NAME \"Normal\"\nADD_STYLE_NAME \"\"\n";
  appendLine(out, "PIXEL_SIZE %ld", height);
  appendLine(out, "POINT_SIZE %ld", height * 10);
  out += "RESOLUTION_X 72\nRESOLUTION_Y 72\nSPACING \"C\"\nAVERAGE_WIDTH 80\n";
  out += "CHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\n";
  appendLine(out, "FONT_ASCENT %ld", height - descent);
  appendLine(out, "FONT_DESCENT %ld", descent);
  appendLine(out, "DEFAULT_CHAR %ld", table.main[0x20] != 0 ? table.main[0x20] : 0x20);
  out += "COPYRIGHT \"\"\n";
  out += "FONT_TYPE \"Bitmap\"\n";
  out += "ENDPROPERTIES\nCHARS 256\n";
  std::set<std::uint32_t> used;
  for (int code = 0; code < 256; ++code) {
    const std::uint32_t u = table.main[code];
    const bool encoded = u != 0 && used.insert(u).second;  // a repeated character stays unencoded
    if (encoded) {
      appendLine(out, "STARTCHAR uni%04lX", static_cast<long>(u));
      appendLine(out, "ENCODING %ld", static_cast<long>(u));
    } else {
      appendLine(out, "STARTCHAR byte%02lX", code);
      appendLine(out, "ENCODING -1 %ld", code);
    }
    appendLine(out, "SWIDTH %ld 0", swidth);
    out += "DWIDTH 8 0\n";
    appendLine(out, "BBX 8 %ld 0 %ld", height, -descent);
    out += "BITMAP\n";
    for (int r = 0; r < height; ++r) appendLine(out, "%02lX", glyphs[code * height + r]);
    out += "ENDCHAR\n";
  }
  out += "ENDFONT\n";
  return std::vector<std::uint8_t>(out.begin(), out.end());
}
