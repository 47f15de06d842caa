// Telling formats apart, and placing a read font into the 256 glyphs of the
// working font.
#include <cstring>

#include "core/interchange/font_formats.h"

FontFormat detectFontFormat(const std::uint8_t* data, std::size_t size) {
  if (size >= 2 && data[0] == 0x36 && data[1] == 0x04) return FontFormat::Psf1;
  if (size >= 4 && data[0] == 0x72 && data[1] == 0xB5 && data[2] == 0x4A && data[3] == 0x86)
    return FontFormat::Psf2;
  // A BDF may begin with a byte-order mark or blank lines.
  std::size_t i = 0;
  if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) i = 3;
  while (i < size && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n')) ++i;
  static const char kStart[] = "STARTFONT";
  if (size - i >= sizeof kStart - 1 && std::memcmp(data + i, kStart, sizeof kStart - 1) == 0)
    return FontFormat::Bdf;
  return FontFormat::Raw;
}

const char* fontFormatName(FontFormat format) {
  switch (format) {
    case FontFormat::Psf1: return "PSF1";
    case FontFormat::Psf2: return "PSF2";
    case FontFormat::Bdf: return "BDF";
    case FontFormat::Raw: break;
  }
  return "raw";
}

bool readFontFile(const std::uint8_t* data, std::size_t size, FontGlyphs* font,
                  std::string* error) {
  switch (detectFontFormat(data, size)) {
    case FontFormat::Psf1: return readPsf1(data, size, font, error);
    case FontFormat::Psf2: return readPsf2(data, size, font, error);
    case FontFormat::Bdf: {
      // The byte-order mark is not part of the first keyword.
      const std::size_t skip =
          size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF ? 3 : 0;
      return readBdf(data + skip, size - skip, font, error);
    }
    case FontFormat::Raw: break;
  }
  *error = "not a PSF or BDF font";
  return false;
}

int fontDescent(const std::uint8_t* glyphs, int height) {
  // Letters that stand on the baseline in every font of these code pages.
  static const char kStanding[] = "ABCDEFGHIKLMNOPRSTUVWXYZ0123456789abcdefhiklmnorstuvwxz";
  int votes[kMaxHeight] = {};
  for (const char* c = kStanding; *c != '\0'; ++c) {
    const std::uint8_t* glyph = glyphs + static_cast<unsigned char>(*c) * height;
    for (int r = height - 1; r >= 0; --r) {
      if (glyph[r] != 0) {
        ++votes[r];
        break;
      }
    }
  }
  int best = -1;
  for (int r = 0; r < height && r < kMaxHeight; ++r)
    if (votes[r] > 0 && (best < 0 || votes[r] >= votes[best])) best = r;
  if (best < 0) return height <= 8 ? 1 : height / 4;  // a blank font: the usual VGA baseline
  return height - 1 - best;
}

namespace {

bool glyphHas(const FontGlyphs& font, std::size_t g, std::uint32_t u) {
  if (u == 0) return false;
  for (std::uint32_t c : font.chars[g])
    if (c == u) return true;
  return false;
}

void copyGlyph(const FontGlyphs& font, std::size_t g, std::uint8_t* target, int code, int height,
               bool* placed, unsigned* count) {
  if (placed[code]) return;
  std::memcpy(target + code * height, font.rows.data() + g * static_cast<std::size_t>(height),
              static_cast<std::size_t>(height));
  placed[code] = true;
  ++*count;
}

}  // namespace

unsigned placeFontGlyphs(const FontGlyphs& font, const CodePageTable& table,
                         std::uint8_t* target, int height) {
  if (font.height != height) return 0;
  bool placed[256] = {};
  unsigned count = 0;
  const std::size_t glyphs = font.glyphCount();
  if (font.byCharacter && !tableIsEmpty(table)) {
    for (int code = 0; code < 256; ++code) {
      for (std::size_t g = 0; g < glyphs && !placed[code]; ++g) {
        const bool match = table.main[code] != 0
                               ? glyphHas(font, g, table.main[code]) ||
                                     glyphHas(font, g, table.second[code])
                               : font.chars[g].empty() && font.codes[g] == code;
        if (match) copyGlyph(font, g, target, code, height, placed, &count);
      }
    }
    return count;
  }
  // By index: the byte code a glyph names (PSF: its index; BDF: its
  // encoding), else, for a BDF glyph that names none, its place in the file.
  for (std::size_t g = 0; g < glyphs; ++g) {
    const int code = font.codes[g] >= 0 ? font.codes[g] : (font.format == FontFormat::Bdf && g < 256 ? static_cast<int>(g) : -1);
    if (code >= 0 && code < 256) copyGlyph(font, g, target, code, height, placed, &count);
  }
  return count;
}
