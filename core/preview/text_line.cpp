/*
 * Takes text to pixels in stages: decodeUtf8 yields code points, codeOfChar finds a glyph code for
 * one of them, and renderGlyphLine draws the codes side by side. A failed lookup travels on as -1
 * and ends as the placeholder glyph, so each character keeps its cell in the line. Glyphs and
 * images both store rows of whole bytes with the leftmost pixel in the top bit, but a glyph row is
 * rowBytes() long and an image row stride. codePointName and utf8Of turn a code point back into
 * text.
 */
#include "core/preview/text_line.h"

#include <cstdio>

namespace {

// Column 10 is in byte 1 of its row, at bit 5. Nothing is range-checked, so x and y must lie
// inside the shape.
bool glyphBit(const GlyphShape& shape, const std::uint8_t* glyph, int x, int y) {
  const std::uint8_t byte = glyph[static_cast<std::size_t>(y) * shape.rowBytes() + x / 8];
  return (byte >> (7 - x % 8)) & 1;
}

// Can only turn pixels on, so it relies on the zeroed bits from blankImage.
void setBit(LineImage& image, int x, int y) {
  image.bits[static_cast<std::size_t>(y) * image.stride + x / 8] |=
      static_cast<std::uint8_t>(0x80 >> (x % 8));
}

// Rows are padded to whole bytes: 9 pixels take a stride of 2.
LineImage blankImage(int width, int height) {
  LineImage image;
  image.width = width;
  image.height = height;
  image.stride = (width + 7) / 8;
  image.bits.assign(static_cast<std::size_t>(image.stride) * height, 0);
  return image;
}

// Draws `glyph` with its left edge at font column `column`.
void drawGlyphAt(LineImage& image, const GlyphShape& shape, const std::uint8_t* glyph, int left,
                 int scale) {
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      if (!glyphBit(shape, glyph, x, y)) continue;
      for (int dy = 0; dy < scale; ++dy) {
        // Each font pixel becomes a scale by scale square: with left 8 and scale 2, pixel (3, 2)
        // fills columns 22 and 23 of rows 4 and 5.
        for (int dx = 0; dx < scale; ++dx) setBit(image, (left + x) * scale + dx, y * scale + dy);
      }
    }
  }
}

}  // namespace

std::vector<std::uint32_t> decodeUtf8(const char* text) {
  std::vector<std::uint32_t> out;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (p != nullptr && *p != 0) {
    const unsigned char lead = *p;
    // The number of continuation bytes by the lead byte's top bits; -1 for a byte that cannot
    // start a character.
    int more = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    std::uint32_t u = more == 0 ? lead : more == 1 ? lead & 0x1F : more == 2 ? lead & 0x0F : lead & 0x07;
    int taken = 1;
    for (int i = 1; more > 0 && i <= more; ++i) {
      // The closing zero byte fails this test too, so a sequence cut off at the end of the text is
      // not read past it.
      if ((p[i] & 0xC0) != 0x80) {
        more = -1;
        break;
      }
      // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
      u = (u << 6) | (p[i] & 0x3F);
      taken = i + 1;
    }
    if (more < 0) {
      out.push_back(0xFFFD);
      // Only the lead byte is skipped, so decoding resumes at the very next byte: E2 82 41 gives
      // U+FFFD twice, then A.
      p += 1;
      continue;
    }
    out.push_back(u);
    p += taken;
  }
  return out;
}

int codeOfChar(const CodePageTable& table, bool noTable, std::uint32_t u) {
  if (noTable) return u < 256 ? static_cast<int>(u) : -1;
  // A 0 in the table marks a code without a character, so searching for 0 would find such a code.
  if (u == 0) return -1;
  // The main characters are searched in full before the second ones, so a main match wins even at
  // a higher code. Among equals the lowest code wins.
  for (int code = 0; code < 256; ++code) {
    if (table.main[code] == u) return code;
  }
  for (int code = 0; code < 256; ++code) {
    if (table.second[code] == u) return code;
  }
  return -1;
}

std::vector<std::uint8_t> placeholderGlyph(const GlyphShape& shape) {
  std::vector<std::uint8_t> glyph(static_cast<std::size_t>(shape.glyphBytes()), 0);
  // An invalid shape gets its zeroed bytes back without a box.
  if (!shape.valid()) return glyph;
  auto set = [&](int x, int y) {
    glyph[static_cast<std::size_t>(y) * shape.rowBytes() + x / 8] |=
        static_cast<std::uint8_t>(0x80 >> (x % 8));
  };
  // A box one pixel inside the cell where the cell is large enough, and a
  // dot in its middle.
  const int inset = shape.width >= 5 && shape.height >= 5 ? 1 : 0;
  // For an 8x16 cell the box spans columns 1 to 6 and rows 1 to 14, with the dot at (4, 8).
  const int left = inset, right = shape.width - 1 - inset;
  const int top = inset, bottom = shape.height - 1 - inset;
  for (int x = left; x <= right; ++x) {
    set(x, top);
    set(x, bottom);
  }
  for (int y = top; y <= bottom; ++y) {
    set(left, y);
    set(right, y);
  }
  set(shape.width / 2, shape.height / 2);
  return glyph;
}

LineImage renderGlyphLine(const FontView& font, const std::vector<int>& codes, int scale) {
  const GlyphShape& shape = font.shape;
  // An invalid shape or scale gives an image of size 0 with no bits, on which pixel() must not be
  // called.
  if (!shape.valid() || scale < 1) return LineImage{};
  LineImage image = blankImage(static_cast<int>(codes.size()) * shape.width * scale,
                               shape.height * scale);
  const std::vector<std::uint8_t> placeholder = placeholderGlyph(shape);
  const auto bytes = static_cast<std::uint64_t>(shape.glyphBytes());
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::uint8_t* glyph = placeholder.data();
    if (codes[i] >= 0 && font.data != nullptr) {
      // Computed in 64 bits, so a large offset or code cannot wrap round to a place inside the
      // data.
      const std::uint64_t start = font.fontOffset + static_cast<std::uint64_t>(codes[i]) * bytes;
      // The whole glyph has to lie in the data; one that runs over the end is drawn as the
      // placeholder.
      if (start + bytes <= font.size) glyph = font.data + start;
    }
    drawGlyphAt(image, shape, glyph, static_cast<int>(i) * shape.width, scale);
  }
  return image;
}

LineImage renderGlyph(const GlyphShape& shape, const std::uint8_t* glyph, int scale) {
  // A null glyph gives an empty image here, not the placeholder as in renderGlyphLine.
  if (!shape.valid() || scale < 1 || glyph == nullptr) return LineImage{};
  LineImage image = blankImage(shape.width * scale, shape.height * scale);
  drawGlyphAt(image, shape, glyph, 0, scale);
  return image;
}

std::string codePointName(std::uint32_t u) {
  char text[16];
  // Pads to four digits but does not cut longer values; eight digits, the most possible, still fit
  // the buffer.
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(u));
  return text;
}

// The reverse of decodeUtf8 for one character: U+20AC becomes E2 82 AC. U+0000 gives a string of
// one zero byte, not an empty one.
std::string utf8Of(std::uint32_t u) {
  std::string out;
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
  return out;
}
