/*
 * Finds fixed-pitch raster fonts in .fnt and .fon data and builds a .fnt from a font. The finders
 * copy no glyph bits: fntAt checks one font and records where each glyph lies in the whole file,
 * and findFonFonts walks the resource table and calls fntAt for each font resource. Offsets read
 * from the data are compared with the size before they are followed. writeFnt works the other way,
 * choosing a glyph for each of 256 codes and turning rows of bytes into the columns the format
 * stores.
 */
#include "core/font_files/windows_font.h"

#include <cstring>
#include <string>

#include "core/bytes/little_endian.h"

namespace {

constexpr std::size_t kV2Header = 118;
constexpr std::size_t kV3Header = 148;
constexpr std::uint16_t kFontResource = 0x8008;
constexpr unsigned kMaxFonts = 64;

// Whether `n` bytes from `at` lie within `size`. Subtracting instead of adding `at + n` means that
// a huge offset cannot wrap round and pass.
bool has(std::size_t size, std::uint64_t at, std::uint64_t n) { return at <= size && size - at >= n; }

FileFonts refused(Reason why) {
  FileFonts out;
  out.status = FileFonts::Refused;
  out.error = std::move(why);
  return out;
}

// The .fnt at `base`, `size` bytes of it (a .fon's resource, or the file).
FileFonts fntAt(const std::uint8_t* file, std::size_t fileSize, std::size_t base, std::size_t size) {
  FileFonts out;
  // The plain returns below hand this error back with the default status, for data that is no
  // usable font. refused() is for a font that was recognised but cannot be taken.
  out.error = Reason(ReasonCode::FntNoHeader);
  const std::uint8_t* f = file + base;
  if (!looksLikeFnt(f, size)) return out;
  const bool v3 = readLe16(f) == 0x300;
  const std::size_t header = v3 ? kV3Header : kV2Header;
  const int first = f[95], last = f[96];
  const unsigned pixWidth = readLe16(f + 86), height = readLe16(f + 88);
  if (last < first) return out;
  const std::size_t entry = v3 ? 6 : 4;
  const unsigned count = static_cast<unsigned>(last - first + 1);
  // The table has one entry more than there are chars. Chars 32 to 255 are 224 glyphs, so version
  // 3 needs 225 * 6 = 1350 bytes after its header.
  if (!has(size, header, entry * (count + 1))) return out;
  // Fixed pitch: every glyph as wide as the font.
  unsigned widest = 0, width = 0;
  // The header's width alone is not believed: each entry must have that same width, because one
  // GlyphShape describes all glyphs. A header width of 0 means proportional and fails at once.
  bool fixed = pixWidth != 0;
  for (unsigned c = 0; c < count; ++c) {
    const unsigned w = readLe16(f + header + entry * c);
    if (w > widest) widest = w;
    if (c == 0) width = w;
    fixed = fixed && w == width && w == pixWidth;
  }
  if (!fixed)
    return refused(Reason(ReasonCode::FntNotFixed,
                          {reasonValue(readLe16(f + 91)), reasonValue(widest)}));
  if (width == 0 || height == 0) return out;
  if (width > kMaxGlyphWidth || height > kMaxGlyphHeight)
    return refused(Reason(ReasonCode::FontTooLarge, {reasonValue(width), reasonValue(height)}));
  PlacedFont font;
  font.codePage = f[85];
  font.shape = GlyphShape{static_cast<int>(width), static_cast<int>(height), static_cast<int>(count)};
  font.bytes = GlyphBytes::Columns;
  font.firstCode = first;
  const std::size_t glyphBytes = static_cast<std::size_t>(font.shape.glyphBytes());
  for (unsigned c = 0; c < count; ++c) {
    const std::uint8_t* e = f + header + entry * c;
    const std::uint64_t at = v3 ? readLe32(e + 2) : readLe16(e + 2);
    // The offset counts from the start of this font, so it is checked against the font's own size
    // and not the file's.
    if (!has(size, at, glyphBytes)) return refused(Reason(ReasonCode::FntGlyphPastEnd, {reasonValue(c)}));
    // Adding `base` makes the offset count from the start of the file, which matters for a font
    // inside a .fon.
    font.glyphOffsets.push_back(static_cast<std::uint32_t>(base + at));
  }
  const std::uint32_t face = readLe32(f + 105);
  if (face > 0 && face < size) {
    const std::uint8_t* s = f + face;
    const void* end = std::memchr(s, 0, size - face);
    // The name may lack its NUL; it then ends with the font's data. At most 64 bytes are kept.
    const std::size_t n = end != nullptr ? static_cast<const std::uint8_t*>(end) - s : size - face;
    font.name.assign(reinterpret_cast<const char*>(s), n < 64 ? n : 64);
  }
  (void)fileSize;
  out.fonts.push_back(std::move(font));
  out.status = FileFonts::Found;
  out.error = Reason();
  return out;
}

}  // namespace

bool looksLikeFnt(const std::uint8_t* data, std::size_t size) {
  if (size < kV2Header) return false;
  const unsigned version = readLe16(data);
  if (version != 0x200 && version != 0x300) return false;
  if (version == 0x300 && size < kV3Header) return false;
  // A raster font (type bit 0 clear) of a sane height.
  return (readLe16(data + 66) & 1) == 0 && readLe16(data + 88) != 0;
}

bool looksLikeFon(const std::uint8_t* data, std::size_t size) {
  if (size < 0x40 || data[0] != 'M' || data[1] != 'Z') return false;
  const std::uint32_t ne = readLe32(data + 0x3C);
  // Asking for 0x40 bytes at the NE header also covers the field at 0x24 that findFonFonts reads
  // without a check of its own.
  return has(size, ne, 0x40) && data[ne] == 'N' && data[ne + 1] == 'E';
}

FileFonts findFntFont(const std::uint8_t* data, std::size_t size) {
  return fntAt(data, size, 0, size);
}

FileFonts findFonFonts(const std::uint8_t* data, std::size_t size) {
  FileFonts out;
  // `out` stays empty and carries this error for a broken table. Fonts are gathered in `found`, so
  // a table that breaks off late gives no partial list.
  out.error = Reason(ReasonCode::CpiNoHeader, {"FON"});
  if (!looksLikeFon(data, size)) return out;
  const std::uint32_t ne = readLe32(data + 0x3C);
  std::uint64_t at = std::uint64_t{ne} + readLe16(data + ne + 0x24);
  if (!has(size, at, 2)) return out;
  const unsigned shift = readLe16(data + at);
  if (shift > 16) return out;
  at += 2;
  FileFonts found;
  for (unsigned types = 0; types < 256; ++types) {
    if (!has(size, at, 2)) return out;
    const unsigned type = readLe16(data + at);
    if (type == 0) break;
    if (!has(size, at, 8)) return out;
    const unsigned count = readLe16(data + at + 2);
    at += 8;
    if (!has(size, at, 12ull * count)) return out;
    for (unsigned r = 0; r < count; ++r, at += 12) {
      // Resources of other types are passed over, but the loop still moves `at` past their 12
      // bytes to reach the next type.
      if (type != kFontResource) continue;
      // Offsets and lengths count units of 1 << shift bytes: 0x20 with a shift of 4 is byte 512.
      // The sum is done in 64 bits, so a shift of 16 cannot overflow.
      const std::uint64_t offset = std::uint64_t{readLe16(data + at)} << shift;
      std::uint64_t length = std::uint64_t{readLe16(data + at + 2)} << shift;
      if (offset >= size) return refused(Reason(ReasonCode::FntGlyphPastEnd, {"0"}));
      // A length in whole units can run past the end of the file, so it is cut there; fntAt then
      // checks what the font really needs.
      if (length > size - offset) length = size - offset;
      FileFonts one = fntAt(data, size, static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
      // One font that cannot be read refuses the whole file, even when others before it were good.
      if (one.status != FileFonts::Found) return refused(one.error);
      if (found.fonts.size() < kMaxFonts) found.fonts.push_back(std::move(one.fonts[0]));
    }
  }
  if (found.fonts.empty()) return refused(Reason(ReasonCode::FonNoFonts));
  found.status = FileFonts::Found;
  found.error = Reason();
  return found;
}

std::vector<std::uint8_t> writeFnt(const FontGlyphs& font, const char* faceName) {
  const GlyphShape shape = font.shape;
  const int width = shape.width, height = shape.height;
  const int columns = shape.rowBytes();
  const std::size_t glyphBytes = static_cast<std::size_t>(shape.glyphBytes());
  // The glyph of each code: by code first, then by a Latin-1 character.
  long glyphOf[256];
  bool byCode = false;
  for (long& g : glyphOf) g = -1;
  for (std::size_t g = 0; g < font.glyphCount(); ++g) {
    const int code = font.codes[g];
    // The first glyph with a code keeps it. In a font of characters the codes are ignored, which
    // leaves `byCode` false and sends the choice to the characters below.
    if (code >= 0 && code < 256 && glyphOf[code] < 0 && !font.byCharacter) {
      glyphOf[code] = static_cast<long>(g);
      byCode = true;
    }
  }
  if (!byCode)
    for (std::size_t g = 0; g < font.glyphCount(); ++g)
      for (std::uint32_t u : font.chars[g])
        if (u < 256 && glyphOf[u] < 0) glyphOf[u] = static_cast<long>(g);
  const std::string face = faceName != nullptr && *faceName != '\0' ? faceName : "pmVexa";
  const std::size_t table = kV3Header;
  // The parts follow one another: header 148 bytes, table 6 * 257 = 1542, so the face starts at
  // 1690. With a six-letter face and its NUL the bits start at 1697.
  const std::size_t faceAt = table + 6 * 257;
  const std::size_t bitsAt = faceAt + face.size() + 1;
  const std::size_t total = bitsAt + 256 * glyphBytes;
  // The zeros matter: they are the blank glyphs, the NUL after the face and the header fields not
  // set below.
  std::vector<std::uint8_t> out(total, 0);
  std::uint8_t* h = out.data();
  writeLe16(h, 0x300);
  writeLe32(h + 2, static_cast<std::uint32_t>(total));
  std::memcpy(h + 6, "pmVexa", 6);
  writeLe16(h + 68, static_cast<std::uint16_t>(height));  // points at 72 dpi
  writeLe16(h + 70, 72);
  writeLe16(h + 72, 72);
  const int descent = fontDescent(font.rows.data(), GlyphShape{width, height, static_cast<int>(font.glyphCount())});
  writeLe16(h + 74, static_cast<std::uint16_t>(height - descent));
  writeLe16(h + 83, 400);
  h[85] = byCode ? 255 : 0;  // OEM: the glyphs by code; ANSI: Latin-1
  writeLe16(h + 86, static_cast<std::uint16_t>(width));
  writeLe16(h + 88, static_cast<std::uint16_t>(height));
  h[90] = 0x30;  // fixed pitch, modern family
  writeLe16(h + 91, static_cast<std::uint16_t>(width));
  writeLe16(h + 93, static_cast<std::uint16_t>(width));
  h[95] = 0;
  h[96] = 255;
  h[97] = 0x20;
  h[98] = 0x20;
  writeLe16(h + 99, static_cast<std::uint16_t>(columns * 256));
  writeLe32(h + 105, static_cast<std::uint32_t>(faceAt));
  writeLe32(h + 113, static_cast<std::uint32_t>(bitsAt));
  writeLe32(h + 118, 0x11);  // fixed, one colour
  const int rowBytes = shape.rowBytes();
  // Entry 256 is the extra one that closes the table; it has width 0 and points at the bits of
  // code 0. Codes without a glyph keep the full width and their own blank bits, so the font stays
  // fixed pitch.
  for (int c = 0; c <= 256; ++c) {
    std::uint8_t* e = h + table + 6 * c;
    writeLe16(e, static_cast<std::uint16_t>(c < 256 ? width : 0));
    writeLe32(e + 2, static_cast<std::uint32_t>(bitsAt + static_cast<std::size_t>(c < 256 ? c : 0) * glyphBytes));
    if (c == 256 || glyphOf[c] < 0) continue;
    const std::uint8_t* glyph = font.glyph(static_cast<std::size_t>(glyphOf[c]));
    std::uint8_t* bits = h + bitsAt + static_cast<std::size_t>(c) * glyphBytes;
    // Clears the unused low bits of the last byte in a row. A width of 9 has 2 bytes a row, so
    // 0xFF << 7 leaves 0x80 and one pixel is kept.
    const std::uint8_t mask = static_cast<std::uint8_t>(0xFF << (rowBytes * 8 - width));
    // Turns rows into columns: in a 16x16 glyph, byte 1 of row 3 moves from 3 * 2 + 1 = 7 to 1 *
    // 16 + 3 = 19.
    for (int b = 0; b < rowBytes; ++b)
      for (int r = 0; r < height; ++r)
        bits[b * height + r] = static_cast<std::uint8_t>(glyph[r * rowBytes + b] & (b == rowBytes - 1 ? mask : 0xFF));
  }
  std::memcpy(h + faceAt, face.data(), face.size());
  return out;
}
