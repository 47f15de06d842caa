/*
 * Rewrites an edited BDF font as its original text with only the lines of changed glyphs
 * exchanged. The original is read a second time and compared with the edited font cell by cell,
 * while scan finds the lines on which each glyph's box and rows stand. The changes are first noted
 * per line, in replaced and dropped, and one last pass then joins kept and new lines. font.sources
 * links the two views: it gives a glyph's block by its position among the blocks, so scan has to
 * count blocks as the reader does.
 */
#include "core/font_files/bdf_over.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/font_files/text_glyphs.h"

namespace {

// Line numbers are indexes into the list of lines, and the box is in BBX order: size, then the
// offset of its lower left corner from the origin on the baseline.
struct Block {
  std::size_t bbxLine = 0, bitmapLine = 0, endLine = 0;
  long w = 0, h = 0, x = 0, y = 0;
};

// The words are views into the line, so the text has to outlive them. A line of blanks gives an
// empty list, which scan tests before it looks at the first word.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t from = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > from) out.push_back(line.substr(from, i - from));
  }
  return out;
}

// strtol needs a terminated string, hence the copy. A word without leading digits gives 0.
long number(std::string_view word) { return std::strtol(std::string(word).c_str(), nullptr, 10); }

// The glyph blocks and the row of the baseline, as the reader takes them.
void scan(const std::vector<std::string_view>& lines, std::vector<Block>* blocks, long* ascentRows) {
  // -1 stands for not seen. The two properties count only as a pair; otherwise the baseline comes
  // from the bounding box, height plus y offset: "8 16 0 -4" gives 16 - 4 = 12 rows.
  long ascent = -1, descent = -1, box[4] = {0, 0, 0, 0};
  bool inGlyph = false, inHeader = true, inProperties = false;
  Block block;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string_view> w = words(lines[i]);
    if (w.empty()) continue;
    // Tested before the header keywords, so that a property named like one of them is not taken
    // for it.
    if (inHeader && inProperties) {
      if (w[0] == "FONT_ASCENT" && w.size() > 1) ascent = number(w[1]);
      if (w[0] == "FONT_DESCENT" && w.size() > 1) descent = number(w[1]);
      if (w[0] == "ENDPROPERTIES") inProperties = false;
      continue;
    }
    if (inHeader) {
      if (w[0] == "STARTPROPERTIES") inProperties = true;
      if (w[0] == "FONTBOUNDINGBOX" && w.size() > 4)
        for (int k = 0; k < 4; ++k) box[k] = number(w[static_cast<std::size_t>(k) + 1]);
      if (w[0] == "CHARS") inHeader = false;
      continue;
    }
    if (w[0] == "STARTCHAR") {
      inGlyph = true;
      block = Block{};
    } else if (inGlyph && w[0] == "BBX" && w.size() > 4) {
      block.bbxLine = i;
      block.w = number(w[1]);
      block.h = number(w[2]);
      block.x = number(w[3]);
      block.y = number(w[4]);
    } else if (inGlyph && w[0] == "BITMAP" && block.bitmapLine == 0) {
      // 0 can mean "none yet" because glyph blocks are only read after the CHARS line, so no
      // BITMAP line has index 0.
      block.bitmapLine = i;
    } else if (inGlyph && w[0] == "ENDCHAR") {
      block.endLine = i;
      blocks->push_back(block);
      inGlyph = false;
    }
  }
  *ascentRows = ascent >= 0 && descent >= 0 ? ascent : box[1] + box[3];
}

// Positions outside the cell read as blank, so a box may reach past the cell's edges.
bool pixel(const std::uint8_t* cell, const GlyphShape& shape, long x, long y) {
  if (x < 0 || y < 0 || x >= shape.width || y >= shape.height) return false;
  return ((cell[y * shape.rowBytes() + x / 8] >> (7 - x % 8)) & 1) != 0;
}

}  // namespace

bool writeBdfOver(const std::uint8_t* original, std::size_t size, const FontGlyphs& font,
                  std::vector<std::uint8_t>* out, Reason* error) {
  FontGlyphs before;
  if (!readBdf(original, size, font.shape.width, &before, error)) return false;
  // A font whose copies were joined has no block per glyph to write over.
  if (before.sources != font.sources || font.sources.size() != font.glyphCount() ||
      before.shape.height != font.shape.height) {
    *error = Reason(ReasonCode::BdfFewerGlyphs, {"0", reasonValue(before.glyphCount()),
                                                 reasonValue(font.glyphCount())});
    return false;
  }
  const std::vector<std::string_view> lines = textLines(original, size);
  std::vector<Block> blocks;
  long ascent = 0;
  scan(lines, &blocks, &ascent);
  // New lines per replaced line: the BBX line and the rows.
  std::vector<std::string> replaced(lines.size());
  std::vector<bool> isReplaced(lines.size(), false), dropped(lines.size(), false);
  const GlyphShape& shape = font.shape;
  for (std::size_t i = 0; i < font.glyphCount(); ++i) {
    if (std::memcmp(before.glyph(i), font.glyph(i), font.glyphBytes()) == 0) continue;
    if (font.sources[i] >= blocks.size()) continue;
    // Cell rows count down from the top, BDF's y up from the baseline. With ascent 12, "BBX 8 16 0
    // -4" covers rows 12 + 4 - 16 = 0 up to, not including, 12 + 4 = 16. Starting from the old box
    // means that erased ink does not shrink it.
    const Block& b = blocks[font.sources[i]];
    // The box in cell rows and columns, grown to hold the ink.
    long left = b.x, right = b.x + b.w, top = ascent - b.y - b.h, bottom = ascent - b.y;
    for (long y = 0; y < shape.height; ++y)
      for (long x = 0; x < shape.width; ++x)
        if (pixel(font.glyph(i), shape, x, y)) {
          left = std::min(left, x);
          right = std::max(right, x + 1);
          top = std::min(top, y);
          bottom = std::max(bottom, y + 1);
        }
    // Back to BDF terms: with ascent 12, a bottom of 14 gives a y offset of -2.
    const long w = right - left, h = bottom - top, by = ascent - bottom;
    if (w != b.w || h != b.h || left != b.x || by != b.y) {
      char bbx[96];
      std::snprintf(bbx, sizeof bbx, "BBX %ld %ld %ld %ld", w, h, left, by);
      replaced[b.bbxLine] = bbx;
      isReplaced[b.bbxLine] = true;
    }
    // Only the old rows go; the BITMAP line carries the new ones and ENDCHAR stays.
    for (std::size_t l = b.bitmapLine + 1; l < b.endLine; ++l) dropped[l] = true;
    std::string rows;
    const long rowBytes = (w + 7) / 8;
    static const char kDigits[] = "0123456789ABCDEF";
    for (long r = 0; r < h; ++r) {
      if (r > 0) rows += '\n';
      for (long byte = 0; byte < rowBytes; ++byte) {
        // Bits past the box width stay 0, which pads the row on the right: 9 columns make two
        // bytes, four digits.
        unsigned v = 0;
        for (long k = 0; k < 8; ++k)
          if (byte * 8 + k < w && pixel(font.glyph(i), shape, left + byte * 8 + k, top + r))
            v |= 0x80u >> k;
        rows += kDigits[v >> 4];
        rows += kDigits[v & 15];
      }
    }
    // One entry may hold several lines. It ends without a break, since the BITMAP line's own break
    // is added behind it.
    replaced[b.bitmapLine] = std::string(lines[b.bitmapLine]) + (h > 0 ? "\n" + rows : "");
    isReplaced[b.bitmapLine] = true;
  }
  // The file's own line break, CR LF or LF.
  const bool crlf = size >= 2 && std::memchr(original, '\r', size) != nullptr &&
                    lines.size() > 0 && lines[0].data() + lines[0].size() < reinterpret_cast<const char*>(original) + size &&
                    lines[0].data()[lines[0].size()] == '\r';
  std::string text;
  text.reserve(size + 64);
  const char* base = reinterpret_cast<const char*>(original);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    if (dropped[l]) continue;
    const std::string_view line = lines[l];
    const char* after = line.data() + line.size();
    // Each line with the break it had (the last may have none).
    std::string_view lineBreak(after, 0);
    if (after < base + size) lineBreak = std::string_view(after, *after == '\r' ? 2 : 1);
    if (!isReplaced[l]) {
      text.append(line.data(), line.size());
      text.append(lineBreak.data(), lineBreak.size());
      continue;
    }
    std::string body = replaced[l];
    // Rows joined with a bare LF get the CR LF of the rest of the file.
    if (crlf) {
      std::string withCr;
      for (char c : body) {
        if (c == '\n') withCr += '\r';
        withCr += c;
      }
      body = withCr;
    }
    text += body;
    text.append(lineBreak.data(), lineBreak.size());
  }
  out->assign(text.begin(), text.end());
  return true;
}
