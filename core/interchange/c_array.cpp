// Fonts as C source: `static const unsigned char name[] = { ... };` with
// one glyph per line, as firmware and kernels carry them. The reader takes
// the numbers of the first array initialiser in the file (decimal, 0x
// hexadecimal, 0 octal, a character constant is not taken), skipping
// comments; their count must be exactly the font's size.
#include <cstdio>
#include <cstring>

#include "core/interchange/font_formats.h"
#include "core/text/utf8_code.h"

namespace {

// The text without comments (each replaced by a blank), so that numbers in
// them are not read.
std::string withoutComments(const std::uint8_t* data, std::size_t size) {
  std::string out;
  // Each step writes no more characters than it consumes, so this one reservation is enough.
  out.reserve(size);
  std::size_t i = 0;
  while (i < size) {
    const char c = static_cast<char>(data[i]);
    if (c == '/' && i + 1 < size && data[i + 1] == '*') {
      const std::uint8_t* end = nullptr;
      for (std::size_t j = i + 2; j + 1 < size; ++j)
        if (data[j] == '*' && data[j + 1] == '/') {
          end = data + j + 2;
          break;
        }
      // A comment without its end swallows the rest of the text.
      i = end != nullptr ? static_cast<std::size_t>(end - data) : size;
      out += ' ';
    } else if (c == '/' && i + 1 < size && data[i + 1] == '/') {
      while (i < size && data[i] != '\n') ++i;
      // The newline itself is not consumed; the next turn copies it, so the lines stay apart.
      out += ' ';
    } else if (c == '"' || c == '\'') {
      // A string or character constant: copied, so that "/*" in it starts no comment.
      out += c;
      // Stopping at a newline as well limits a lone quote to its own line, so comments further
      // down are still stripped.
      for (++i; i < size && data[i] != static_cast<std::uint8_t>(c) && data[i] != '\n'; ++i) {
        out += static_cast<char>(data[i]);
        // The character after a backslash is copied without being tested, so an escaped quote does
        // not end the constant.
        if (data[i] == '\\' && i + 1 < size) out += static_cast<char>(data[++i]);
      }
      if (i < size) out += static_cast<char>(data[i++]);
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Where the first "] = {" (blanks allowed between) opens its initialiser;
// npos when there is none.
std::size_t arrayStart(const std::string& text) {
  // A "]" that does not fit is passed over: in "a[2][3] = {" the first is followed by "[", the
  // second matches.
  for (std::size_t i = text.find(']'); i != std::string::npos; i = text.find(']', i + 1)) {
    std::size_t j = i + 1;
    while (j < text.size() && blank(text[j])) ++j;
    if (j == text.size() || text[j] != '=') continue;
    ++j;
    while (j < text.size() && blank(text[j])) ++j;
    // The index returned is just past the brace, where readCArray begins.
    if (j < text.size() && text[j] == '{') return j + 1;
  }
  return std::string::npos;
}

// Judges by the first 4096 bytes. A zero byte or a control character other than blanks and form
// feed means binary; bytes from 0x80 up pass, so UTF-8 text in comments does not disqualify a
// source file.
bool binary(const std::uint8_t* data, std::size_t size) {
  for (std::size_t i = 0; i < size && i < 4096; ++i)
    if (data[i] == 0 || (data[i] < 0x20 && !blank(static_cast<char>(data[i])) && data[i] != '\f'))
      return true;
  return false;
}

std::string identifier(const char* name) {
  const char* slash = name != nullptr ? std::strrchr(name, '/') : nullptr;
  std::string base = slash != nullptr ? slash + 1 : (name != nullptr ? name : "");
  // Only the source's own extension goes: "iso01.f08.c" is iso01_f08.
  for (const char* ext : {".c", ".h", ".C", ".H"}) {
    const std::size_t n = std::strlen(ext);
    if (base.size() > n && base.compare(base.size() - n, n, ext) == 0) {
      base.erase(base.size() - n);
      break;
    }
  }
  std::string id;
  for (char c : base) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    id += word ? c : '_';
  }
  if (id.empty() || (id[0] >= '0' && id[0] <= '9')) id = "font_" + id;
  return id;
}

}  // namespace

// Checks only that an initialiser opens. The numbers are not looked at, so readCArray may still
// refuse the file.
bool looksLikeCArray(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || binary(data, size)) return false;
  return arrayStart(withoutComments(data, size)) != std::string::npos;
}

// Parses the list item by item into a local buffer and fills *font after the last check, so a
// failure sets *error and leaves *font as it was.
bool readCArray(const std::uint8_t* data, std::size_t size, const GlyphShape& shape,
                FontGlyphs* font, Reason* error) {
  const std::string text = withoutComments(data, size);
  std::size_t i = arrayStart(text);
  if (binary(data, size) || i == std::string::npos) {
    *error = Reason(ReasonCode::CNoArray);
    return false;
  }
  std::vector<std::uint8_t> bytes;
  // A count of 0: any whole number of glyphs (convert has no font to fill).
  const bool anyCount = shape.count == 0;
  // The exact size for a known count, otherwise just an upper limit. The cast widens the product
  // to 64 bits before multiplying.
  const std::uint64_t wanted =
      anyCount ? std::uint64_t{kMaxGlyphs} * static_cast<std::uint64_t>(shape.glyphBytes())
               : shape.fontBytes();
  // True at the start and after each comma. It makes "1,,2" and a leading comma errors, and "1 2"
  // too, where a number comes without a comma before it.
  bool expectNumber = true;
  for (;;) {
    while (i < text.size() && blank(text[i])) ++i;
    if (i == text.size()) {
      *error = Reason(ReasonCode::CNoClosingBrace);
      return false;
    }
    const char c = text[i];
    // Tested before expectNumber is looked at, so a comma after the last number is accepted, as
    // writeCArray leaves one.
    if (c == '}') break;
    if (c == ',') {
      if (expectNumber) {
        *error = Reason(ReasonCode::CEmptyItem);
        return false;
      }
      expectNumber = true;
      ++i;
      continue;
    }
    if (!expectNumber || c < '0' || c > '9') {
      *error = Reason(ReasonCode::CUnexpected, {std::string(1, c)});
      return false;
    }
    unsigned base = 10;
    if (c == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
      base = 16;
      i += 2;
    } else if (c == '0') {
      // The leading 0 is not skipped but read as a digit, so a plain "0" is a valid number.
      base = 8;
    }
    unsigned long value = 0;
    std::size_t digits = 0;
    for (; i < text.size(); ++i, ++digits) {
      const char d = text[i];
      int v = d >= '0' && d <= '9' ? d - '0' : d >= 'a' && d <= 'f' ? d - 'a' + 10
            : d >= 'A' && d <= 'F' ? d - 'A' + 10 : -1;
      // A digit too large for the base ends the number: "08" stops at the 8, which is then
      // reported as a stray character inside a number.
      if (v < 0 || static_cast<unsigned>(v) >= base) break;
      value = value * base + static_cast<unsigned>(v);
      // Checked after each digit, so value cannot overflow however long the number is: "0x100"
      // goes 1, 16, 256 and stops there.
      if (value > 255) {
        *error = Reason(ReasonCode::COver255);
        return false;
      }
    }
    while (i < text.size() && (text[i] == 'u' || text[i] == 'U')) ++i;  // 0x80u
    // Only "0x" can get here without digits, since the other bases start on one.
    if (base == 16 && digits == 0) {
      *error = Reason(ReasonCode::CHexWithoutDigits);
      return false;
    }
    // Text that ends right after a number passes here and is reported as a missing brace on the
    // next turn.
    if (i < text.size() && !blank(text[i]) && text[i] != ',' && text[i] != '}') {
      *error = Reason(ReasonCode::CInsideNumber, {std::string(1, text[i])});
      return false;
    }
    // Testing before the append bounds the memory a huge array can take. It also means that a
    // wrong size found after the loop is always too few bytes.
    if (bytes.size() >= wanted) {
      *error = Reason(ReasonCode::CTooManyBytes, {reasonValue(wanted)});
      return false;
    }
    bytes.push_back(static_cast<std::uint8_t>(value));
    expectNumber = false;
  }
  const std::size_t glyphBytes = static_cast<std::size_t>(shape.glyphBytes());
  // With 16-byte glyphs, 4096 bytes make 256 glyphs, while 4100 leave 4 over and are refused. An
  // empty list is refused too.
  if (anyCount && !bytes.empty() && bytes.size() % glyphBytes == 0) {
    // whole glyphs: taken
  } else if (anyCount) {
    *error = Reason(ReasonCode::CNotWholeGlyphs,
                    {reasonValue(bytes.size()), std::to_string(shape.width), std::to_string(shape.height)});
    return false;
  } else if (bytes.size() != wanted) {
    *error = Reason(ReasonCode::CWrongSize,
                    {reasonValue(bytes.size()), reasonValue(wanted), std::to_string(shape.count),
                     std::to_string(shape.width), std::to_string(shape.height)});
    return false;
  }
  *font = FontGlyphs{};
  font->format = FontFormat::CArray;
  font->shape = GlyphShape{shape.width, shape.height, 0};
  const std::size_t count = bytes.size() / glyphBytes;
  // Glyphs are taken in file order and without characters: the code points writeCArray notes in
  // comments were stripped before parsing.
  for (std::size_t g = 0; g < count; ++g)
    font->addGlyph(bytes.data() + g * glyphBytes, {}, static_cast<int>(g));
  return true;
}

std::vector<std::uint8_t> writeCArray(const FontGlyphs& font, const char* arrayName) {
  const std::string name = identifier(arrayName);
  std::string out;
  char line[64];
  out += "/* " + std::to_string(font.glyphCount()) + " glyphs " +
         std::to_string(font.shape.width) + "x" + std::to_string(font.shape.height) + ", " +
         std::to_string(font.glyphBytes()) +
         " bytes each: rows of " + std::to_string(font.shape.rowBytes()) +
         " byte(s), most significant bit leftmost. */\n";
  // A file compiled on its own does not use the array: GCC and Clang are
  // told so, and other compilers see plain C.
  out += "#if defined(__GNUC__)\n__attribute__((unused))\n#endif\n";
  out += "static const unsigned char " + name + "[" +
         std::to_string(font.glyphCount() * font.glyphBytes()) + "] = {\n";
  for (std::size_t g = 0; g < font.glyphCount(); ++g) {
    out += "   ";
    const std::uint8_t* glyph = font.glyph(g);
    for (std::size_t b = 0; b < font.glyphBytes(); ++b) {
      std::snprintf(line, sizeof line, " 0x%02X,", glyph[b]);
      out += line;
    }
    std::snprintf(line, sizeof line, " /* 0x%02zX", g);
    out += line;
    if (!font.chars[g].empty()) {
      const std::uint32_t u = font.chars[g][0];
      std::snprintf(line, sizeof line, " U+%04X ", static_cast<unsigned>(u));
      out += line;
      // A character that would end the comment or a line is only named.
      if (u != '*' && u != '/' && u != '\\' && u >= 0x20) appendUtf8(out, u);
    }
    out += " */\n";
  }
  out += "};\n";
  return std::vector<std::uint8_t>(out.begin(), out.end());
}
