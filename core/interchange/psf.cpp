// PSF1 and PSF2: readers and the PSF2 writer (layouts in font_formats.h).
#include <cstdio>
#include <cstring>

#include "core/interchange/font_formats.h"

namespace {

constexpr std::uint8_t kPsf1Magic[2] = {0x36, 0x04};
constexpr std::uint8_t kPsf2Magic[4] = {0x72, 0xB5, 0x4A, 0x86};
constexpr std::size_t kPsf1HeaderSize = 4;
constexpr std::size_t kPsf2HeaderSize = 32;
constexpr std::uint8_t kPsf1Mode512 = 0x01;
constexpr std::uint8_t kPsf1ModeHasTable = 0x02;
constexpr std::uint8_t kPsf1ModeHasSequences = 0x04;
constexpr std::uint32_t kPsf2HasTable = 0x01;
constexpr std::uint32_t kPsf1Separator = 0xFFFF;
constexpr std::uint32_t kPsf1StartSequence = 0xFFFE;
constexpr std::uint8_t kPsf2Separator = 0xFF;
constexpr std::uint8_t kPsf2StartSequence = 0xFE;

std::uint32_t load16(const std::uint8_t* p) { return p[0] | (std::uint32_t{p[1]} << 8); }

std::uint32_t load32(const std::uint8_t* p) {
  return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
         (std::uint32_t{p[3]} << 24);
}

void store32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void appendUtf8(std::vector<std::uint8_t>& out, std::uint32_t u) {
  if (u < 0x80) {
    out.push_back(static_cast<std::uint8_t>(u));
  } else if (u < 0x800) {
    out.push_back(static_cast<std::uint8_t>(0xC0 | (u >> 6)));
    out.push_back(static_cast<std::uint8_t>(0x80 | (u & 0x3F)));
  } else if (u < 0x10000) {
    out.push_back(static_cast<std::uint8_t>(0xE0 | (u >> 12)));
    out.push_back(static_cast<std::uint8_t>(0x80 | ((u >> 6) & 0x3F)));
    out.push_back(static_cast<std::uint8_t>(0x80 | (u & 0x3F)));
  } else {
    out.push_back(static_cast<std::uint8_t>(0xF0 | (u >> 18)));
    out.push_back(static_cast<std::uint8_t>(0x80 | ((u >> 12) & 0x3F)));
    out.push_back(static_cast<std::uint8_t>(0x80 | ((u >> 6) & 0x3F)));
    out.push_back(static_cast<std::uint8_t>(0x80 | (u & 0x3F)));
  }
}

// One UTF-8 character at p (before end); 0 bytes taken for a malformed one.
std::size_t decodeUtf8(const std::uint8_t* p, const std::uint8_t* end, std::uint32_t* u) {
  const std::uint8_t b = p[0];
  std::size_t length;
  std::uint32_t value;
  if (b < 0x80) {
    *u = b;
    return 1;
  } else if ((b & 0xE0) == 0xC0) {
    length = 2;
    value = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    length = 3;
    value = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    length = 4;
    value = b & 0x07;
  } else {
    return 0;
  }
  if (static_cast<std::size_t>(end - p) < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    value = (value << 6) | (p[i] & 0x3F);
  }
  static const std::uint32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length] || value > 0x10FFFF) return 0;  // overlong or too large
  *u = value;
  return length;
}

void setFail(std::string* error, const char* text) { *error = text; }

void prepare(FontGlyphs* font, FontFormat format, std::uint32_t count, int height,
             const std::uint8_t* glyphs) {
  font->format = format;
  font->height = height;
  font->rows.assign(glyphs, glyphs + std::size_t{count} * static_cast<std::size_t>(height));
  font->chars.assign(count, {});
  font->codes.resize(count);
  for (std::uint32_t g = 0; g < count; ++g) font->codes[g] = g < 256 ? static_cast<int>(g) : -1;
  font->byCharacter = false;
}

}  // namespace

bool readPsf1(const std::uint8_t* data, std::size_t size, FontGlyphs* font, std::string* error) {
  if (size < kPsf1HeaderSize || std::memcmp(data, kPsf1Magic, 2) != 0) {
    setFail(error, "PSF1: the header is truncated");
    return false;
  }
  const std::uint8_t mode = data[2];
  const std::uint32_t height = data[3];
  const std::uint32_t count = (mode & kPsf1Mode512) != 0 ? 512 : 256;
  if (height == 0 || height > kMaxHeight) {
    *error = "PSF1: glyph height " + std::to_string(height) + " is not 1 to " +
             std::to_string(kMaxHeight);
    return false;
  }
  // size >= 4 here; count * height is at most 512 * 64, no overflow.
  if (count * height > size - kPsf1HeaderSize) {
    setFail(error, "PSF1: the glyphs run past the end of the file");
    return false;
  }
  prepare(font, FontFormat::Psf1, count, static_cast<int>(height), data + kPsf1HeaderSize);
  if ((mode & (kPsf1ModeHasTable | kPsf1ModeHasSequences)) == 0) return true;

  const std::uint8_t* p = data + kPsf1HeaderSize + count * height;
  const std::uint8_t* end = data + size;
  for (std::uint32_t g = 0; g < count; ++g) {
    bool inSequence = false;
    for (;;) {
      if (end - p < 2) {
        setFail(error, "PSF1: the Unicode table is truncated");
        return false;
      }
      const std::uint32_t u = load16(p);
      p += 2;
      if (u == kPsf1Separator) break;
      if (u == kPsf1StartSequence) {
        inSequence = true;
      } else if (!inSequence) {
        font->chars[g].push_back(u);
      }
    }
  }
  font->byCharacter = true;
  return true;
}

bool readPsf2(const std::uint8_t* data, std::size_t size, FontGlyphs* font, std::string* error) {
  if (size < kPsf2HeaderSize || std::memcmp(data, kPsf2Magic, 4) != 0) {
    setFail(error, "PSF2: the header is truncated");
    return false;
  }
  const std::uint32_t version = load32(data + 4);
  const std::uint32_t headerSize = load32(data + 8);
  const std::uint32_t flags = load32(data + 12);
  const std::uint32_t count = load32(data + 16);
  const std::uint32_t glyphBytes = load32(data + 20);
  const std::uint32_t height = load32(data + 24);
  const std::uint32_t width = load32(data + 28);
  if (version != 0) {
    *error = "PSF2: unknown version " + std::to_string(version);
    return false;
  }
  if (headerSize < kPsf2HeaderSize || headerSize > size) {
    *error = "PSF2: header size " + std::to_string(headerSize) + " does not fit the file";
    return false;
  }
  if (width != 8) {
    *error = "PSF2: glyphs are " + std::to_string(width) + " pixels wide; only 8 can be used";
    return false;
  }
  if (height == 0 || height > kMaxHeight) {
    *error = "PSF2: glyph height " + std::to_string(height) + " is not 1 to " +
             std::to_string(kMaxHeight);
    return false;
  }
  if (glyphBytes != height) {
    *error = "PSF2: " + std::to_string(glyphBytes) + " bytes per glyph do not make " +
             std::to_string(height) + " rows of 8 pixels";
    return false;
  }
  if (count == 0 || count > kMaxGlyphs) {
    *error = "PSF2: glyph count " + std::to_string(count) + " is not 1 to " +
             std::to_string(kMaxGlyphs);
    return false;
  }
  // Written as a division so that count * glyphBytes cannot overflow.
  if (count > (size - headerSize) / glyphBytes) {
    setFail(error, "PSF2: the glyphs run past the end of the file");
    return false;
  }
  prepare(font, FontFormat::Psf2, count, static_cast<int>(height), data + headerSize);
  if ((flags & kPsf2HasTable) == 0) return true;

  const std::uint8_t* p = data + headerSize + std::size_t{count} * glyphBytes;
  const std::uint8_t* end = data + size;
  for (std::uint32_t g = 0; g < count; ++g) {
    bool inSequence = false;
    for (;;) {
      if (p == end) {
        setFail(error, "PSF2: the Unicode table is truncated");
        return false;
      }
      if (*p == kPsf2Separator) {
        ++p;
        break;
      }
      if (*p == kPsf2StartSequence) {
        inSequence = true;
        ++p;
        continue;
      }
      std::uint32_t u = 0;
      const std::size_t taken = decodeUtf8(p, end, &u);
      if (taken == 0) {
        *error = "PSF2: bad UTF-8 in the Unicode table of glyph " + std::to_string(g);
        return false;
      }
      p += taken;
      if (!inSequence) font->chars[g].push_back(u);
    }
  }
  font->byCharacter = true;
  return true;
}

std::vector<std::uint8_t> writePsf2(const std::uint8_t* glyphs, int height,
                                    const CodePageTable& table) {
  const bool withTable = !tableIsEmpty(table);
  std::vector<std::uint8_t> out(kPsf2Magic, kPsf2Magic + 4);
  store32(out, 0);
  store32(out, kPsf2HeaderSize);
  store32(out, withTable ? kPsf2HasTable : 0);
  store32(out, 256);
  store32(out, static_cast<std::uint32_t>(height));
  store32(out, static_cast<std::uint32_t>(height));
  store32(out, 8);
  out.insert(out.end(), glyphs, glyphs + 256 * height);
  if (withTable) {
    for (int code = 0; code < 256; ++code) {
      if (table.main[code] != 0) appendUtf8(out, table.main[code]);
      if (table.second[code] != 0) appendUtf8(out, table.second[code]);
      out.push_back(kPsf2Separator);
    }
  }
  return out;
}
