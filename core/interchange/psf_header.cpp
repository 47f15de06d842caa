#include "core/interchange/psf_header.h"

#include <cstring>

#include "core/bytes/little_endian.h"

namespace {

bool fail(std::string* error, const std::string& text) {
  if (error != nullptr) *error = text;
  return false;
}

constexpr std::uint32_t kEmbeddedMaxSide = 255;

}  // namespace

bool parsePsfHeader(const std::uint8_t* data, std::size_t size, PsfStrictness strictness,
                    PsfHeader* header, std::string* error) {
  const bool file = strictness == PsfStrictness::File;
  *header = PsfHeader{};
  if (size >= 2 && std::memcmp(data, kPsf1Magic, 2) == 0) {
    if (size < kPsf1HeaderSize) return fail(error, "PSF1: the header is truncated");
    header->kind = PsfKind::Psf1;
    header->headerSize = kPsf1HeaderSize;
    header->psf1Mode = data[2];
    header->glyphBytes = data[3];
    header->shape = GlyphShape{8, data[3], (data[2] & kPsf1Mode512) != 0 ? 512 : 256};
    header->hasTable = (data[2] & (kPsf1ModeHasTable | kPsf1ModeHasSequences)) != 0;
    if (file && (data[2] & ~kPsf1KnownModes) != 0)
      return fail(error, "PSF1: unknown mode bits " + std::to_string(data[2] & ~kPsf1KnownModes));
    if (data[3] == 0 || (file && data[3] > kMaxGlyphHeight))
      return fail(error, "PSF1: glyph height " + std::to_string(data[3]) + " is not 1 to " +
                             std::to_string(kMaxGlyphHeight));
  } else if (size >= 4 && std::memcmp(data, kPsf2Magic, 4) == 0) {
    if (size < kPsf2HeaderSize) return fail(error, "PSF2: the header is truncated");
    const std::uint32_t version = readLe32(data + 4);
    const std::uint32_t count = readLe32(data + 16);
    const std::uint32_t height = readLe32(data + 24);
    const std::uint32_t width = readLe32(data + 28);
    header->kind = PsfKind::Psf2;
    header->headerSize = readLe32(data + 8);
    header->psf2Flags = readLe32(data + 12);
    header->glyphBytes = readLe32(data + 20);
    header->hasTable = (header->psf2Flags & kPsf2HasTable) != 0;
    if (file && version != 0) return fail(error, "PSF2: unknown version " + std::to_string(version));
    if (header->headerSize < kPsf2HeaderSize || header->headerSize > size)
      return fail(error, "PSF2: header size " + std::to_string(header->headerSize) +
                             " does not fit the file");
    const std::uint32_t maxWidth = file ? kMaxGlyphWidth : kEmbeddedMaxSide;
    const std::uint32_t maxHeight = file ? kMaxGlyphHeight : kEmbeddedMaxSide;
    if (width == 0 || width > maxWidth || height == 0 || height > maxHeight)
      return fail(error, "PSF2: glyphs " + std::to_string(width) + "x" + std::to_string(height) +
                             " are not 1 to " + std::to_string(maxWidth) + " by 1 to " +
                             std::to_string(maxHeight));
    if (count == 0 || count > kPsfMaxGlyphs)
      return fail(error, "PSF2: glyph count " + std::to_string(count) + " is not 1 to " +
                             std::to_string(kPsfMaxGlyphs));
    header->shape = GlyphShape{static_cast<int>(width), static_cast<int>(height),
                               static_cast<int>(count)};
    // Both sides below 256: no wrap.
    if (header->glyphBytes != height * ((width + 7) / 8))
      return fail(error, "PSF2: " + std::to_string(header->glyphBytes) +
                             " bytes per glyph do not make " + std::to_string(height) +
                             " rows of " + std::to_string(width) + " pixels");
  } else {
    return fail(error, "not a PSF font");
  }
  if (header->glyphsEnd() > size)
    return fail(error, std::string(header->kind == PsfKind::Psf1 ? "PSF1" : "PSF2") +
                           ": the glyphs run past the end of the file");
  return true;
}
