/*
 * Finds where the glyphs of a PSF1 or PSF2 file lie and checks the header against the file's size.
 * The magic picks one of two readers; each tests its fields before building the shape from them
 * and ends in the shared extent check. *layout is written before the last checks, so its contents
 * count only when the result is Psf.
 */
#include "core/document/psf_layout.h"

#include <cstring>

namespace {

constexpr std::uint8_t kPsf1ModeTable = 0x06;
constexpr std::uint32_t kPsf2FlagTable = 0x01;
// A count beyond this is no font anyone made; it also keeps every product
// below far inside 64 bits.
constexpr std::uint32_t kMaxPsfGlyphs = 1u << 24;

// Each byte is widened before its shift, so a top byte of 0x80 or more does not reach the sign bit
// of an int.
std::uint32_t load32(const std::uint8_t* p) {
  return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
         (std::uint32_t{p[3]} << 24);
}

// Writes through reason unconditionally, so callers must pass a real string.
PsfCheck damaged(std::string* reason, const std::string& text) {
  *reason = text;
  return PsfCheck::Damaged;
}

// The glyphs and, where the header announces one, the Unicode table must
// lie inside the file.
PsfCheck checkExtent(const PsfLayout& layout, std::size_t size, const char* kind,
                     std::string* reason) {
  // Glyphs may end exactly at the file's end: 256 glyphs of 16 bytes behind a 4-byte PSF1 header
  // need 4100 bytes.
  if (layout.glyphsEnd() > size) {
    return damaged(reason, std::string(kind) + ": знаки (" + std::to_string(layout.shape.count) +
                               " по " + std::to_string(layout.shape.glyphBytes()) +
                               " байт) не помещаются в файл");
  }
  // One byte behind the glyphs is enough to pass; the table's entries are not read here.
  if (layout.unicodeTable && layout.glyphsEnd() == size) {
    return damaged(reason, std::string(kind) + ": таблица Unicode обрезана");
  }
  return PsfCheck::Psf;
}

PsfCheck readPsf1(const std::uint8_t* data, std::size_t size, PsfLayout* layout,
                  std::string* reason) {
  if (size < kPsf1HeaderSize) return damaged(reason, "PSF1: заголовок обрезан");
  const std::uint8_t mode = data[2];
  const int height = data[3];
  if (height < 1 || height > kMaxGlyphHeight) {
    return damaged(reason, "PSF1: высота знака " + std::to_string(height) + " не от 1 до 32");
  }
  layout->kind = PsfKind::Psf1;
  layout->headerSize = kPsf1HeaderSize;
  layout->shape = GlyphShape{8, height, (mode & kPsf1Mode512) != 0 ? 512 : 256};
  // Either table bit counts: mode 0x03 gives 512 glyphs and a table, mode 0x04 gives 256 and a
  // table.
  layout->unicodeTable = (mode & kPsf1ModeTable) != 0;
  return checkExtent(*layout, size, "PSF1", reason);
}

PsfCheck readPsf2(const std::uint8_t* data, std::size_t size, PsfLayout* layout,
                  std::string* reason) {
  if (size < kPsf2HeaderSize) return damaged(reason, "PSF2: заголовок обрезан");
  const std::uint32_t headerSize = load32(data + 8);
  const std::uint32_t flags = load32(data + 12);
  const std::uint32_t count = load32(data + 16);
  const std::uint32_t glyphBytes = load32(data + 20);
  const std::uint32_t height = load32(data + 24);
  const std::uint32_t width = load32(data + 28);
  // A header longer than the fixed fields is accepted, because the glyphs start where this field
  // says.
  if (headerSize < kPsf2HeaderSize || headerSize > size) {
    return damaged(reason, "PSF2: размер заголовка " + std::to_string(headerSize) +
                               " не подходит к файлу");
  }
  // Width, height and count are bounded while still unsigned, so the casts to int below keep their
  // values; 0xFFFFFFFF fails here instead of turning into -1.
  if (width < 1 || width > kMaxGlyphWidth || height < 1 || height > kMaxGlyphHeight) {
    return damaged(reason, "PSF2: знак " + std::to_string(width) + "x" + std::to_string(height) +
                               ", а ширина и высота бывают от 1 до 32");
  }
  if (count < 1 || count > kMaxPsfGlyphs) {
    return damaged(reason, "PSF2: число знаков " + std::to_string(count) + " не подходит");
  }
  layout->kind = PsfKind::Psf2;
  layout->headerSize = headerSize;
  layout->shape = GlyphShape{static_cast<int>(width), static_cast<int>(height),
                             static_cast<int>(count)};
  layout->unicodeTable = (flags & kPsf2FlagTable) != 0;
  // The stored glyph size must equal the one that follows from the shape, since the glyphs' end is
  // computed from the shape alone.
  if (glyphBytes != static_cast<std::uint32_t>(layout->shape.glyphBytes())) {
    return damaged(reason, "PSF2: " + std::to_string(glyphBytes) + " байт на знак " +
                               std::to_string(width) + "x" + std::to_string(height) +
                               " вместо " + std::to_string(layout->shape.glyphBytes()));
  }
  return checkExtent(*layout, size, "PSF2", reason);
}

}  // namespace

PsfCheck readPsfLayout(const std::uint8_t* data, std::size_t size, PsfLayout* layout,
                       std::string* reason) {
  *layout = PsfLayout{};
  if (data == nullptr) return PsfCheck::NotPsf;
  // The size is tested first so that memcmp stays inside the buffer. Once a magic matches, a bad
  // header gives Damaged and no longer NotPsf.
  if (size >= 2 && std::memcmp(data, kPsf1Magic, 2) == 0) return readPsf1(data, size, layout, reason);
  if (size >= 4 && std::memcmp(data, kPsf2Magic, 4) == 0) return readPsf2(data, size, layout, reason);
  return PsfCheck::NotPsf;
}

const char* psfKindName(PsfKind kind) {
  switch (kind) {
    case PsfKind::Psf1: return "PSF1";
    case PsfKind::Psf2: return "PSF2";
    default: return "";
  }
}
