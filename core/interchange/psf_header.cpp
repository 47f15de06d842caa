/*
 * Tells a PSF font by its first bytes and turns its header into a PsfHeader, refusing numbers that
 * are out of range, disagree with each other or run past the data. parsePsfHeader asks
 * psfMagicKind which layout to read, fills and checks the fields of that kind, then tests for both
 * kinds that the glyphs fit. The strictness picks the limits that apply. A refusal goes out
 * through fail and can leave the header partly filled, so callers must go by the returned bool.
 */
#include "core/interchange/psf_header.h"

#include <cstring>

#include "core/bytes/little_endian.h"

namespace {

// Returns false in every case, so a check can refuse in one statement, and callers that want no
// reason may pass null.
bool fail(Reason* reason, Reason why) {
  if (reason != nullptr) *reason = std::move(why);
  return false;
}

constexpr std::uint32_t kEmbeddedMaxSide = 255;
// A count beyond this is no font anyone made; it also keeps every product
// of the header's numbers far inside 64 bits.
constexpr std::uint32_t kDocumentMaxGlyphs = 1u << 24;

std::string number(std::uint64_t n) { return reasonValue(n); }

}  // namespace

// Null data and input too short for a magic both give None, before any byte is compared.
PsfKind psfMagicKind(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr) return PsfKind::None;
  if (size >= 2 && std::memcmp(data, kPsf1Magic, 2) == 0) return PsfKind::Psf1;
  if (size >= 4 && std::memcmp(data, kPsf2Magic, 4) == 0) return PsfKind::Psf2;
  return PsfKind::None;
}

const char* psfKindName(PsfKind kind) {
  switch (kind) {
    case PsfKind::Psf1: return "PSF1";
    case PsfKind::Psf2: return "PSF2";
    default: return "";
  }
}

bool parsePsfHeader(const std::uint8_t* data, std::size_t size, PsfStrictness strictness,
                    PsfHeader* header, Reason* reason) {
  const bool file = strictness == PsfStrictness::File;
  const bool edited = strictness != PsfStrictness::Embedded;  // File or Document
  *header = PsfHeader{};
  const PsfKind kind = psfMagicKind(data, size);
  if (kind == PsfKind::Psf1) {
    if (size < kPsf1HeaderSize) return fail(reason, {ReasonCode::PsfHeaderTruncated, {"PSF1"}});
    header->kind = PsfKind::Psf1;
    header->headerSize = kPsf1HeaderSize;
    header->psf1Mode = data[2];
    header->glyphBytes = data[3];
    header->shape = GlyphShape{8, data[3], (data[2] & kPsf1Mode512) != 0 ? 512 : 256};
    header->hasTable = (data[2] & (kPsf1ModeHasTable | kPsf1ModeHasSequences)) != 0;
    if (file && (data[2] & ~kPsf1KnownModes) != 0)
      return fail(reason, {ReasonCode::PsfUnknownMode, {number(data[2] & ~kPsf1KnownModes)}});
    // Height 0 is refused at every strictness, the upper limit holds only for File and Document.
    if (data[3] == 0 || (edited && data[3] > kMaxGlyphHeight))
      return fail(reason, {ReasonCode::PsfBadHeight, {number(data[3])}});
  } else if (kind == PsfKind::Psf2) {
    if (size < kPsf2HeaderSize) return fail(reason, {ReasonCode::PsfHeaderTruncated, {"PSF2"}});
    const std::uint32_t version = readLe32(data + 4);
    const std::uint32_t count = readLe32(data + 16);
    const std::uint32_t height = readLe32(data + 24);
    const std::uint32_t width = readLe32(data + 28);
    header->kind = PsfKind::Psf2;
    header->headerSize = readLe32(data + 8);
    header->psf2Flags = readLe32(data + 12);
    header->glyphBytes = readLe32(data + 20);
    header->hasTable = (header->psf2Flags & kPsf2HasTable) != 0;
    if (file && version != 0) return fail(reason, {ReasonCode::PsfUnknownVersion, {number(version)}});
    // A header may be longer than the known fields, but never shorter; the upper bound keeps the
    // start of the glyphs within the data.
    if (header->headerSize < kPsf2HeaderSize || header->headerSize > size)
      return fail(reason, {ReasonCode::PsfBadHeaderSize, {number(header->headerSize)}});
    const std::uint32_t maxWidth = edited ? kMaxGlyphWidth : kEmbeddedMaxSide;
    const std::uint32_t maxHeight = edited ? kMaxGlyphHeight : kEmbeddedMaxSide;
    if (width == 0 || width > maxWidth || height == 0 || height > maxHeight)
      return fail(reason, {ReasonCode::PsfBadShape, {number(width), number(height)}});
    const std::uint32_t maxCount = strictness == PsfStrictness::Document ? kDocumentMaxGlyphs : kPsfMaxGlyphs;
    // Checked before the casts below, so the count fits an int.
    if (count == 0 || count > maxCount) return fail(reason, {ReasonCode::PsfBadCount, {number(count)}});
    header->shape = GlyphShape{static_cast<int>(width), static_cast<int>(height),
                               static_cast<int>(count)};
    // Both sides below 256: no wrap.
    const std::uint32_t rightBytes = height * ((width + 7) / 8);
    // Each row is padded to whole bytes: 12 wide and 24 high takes 24 * 2 = 48, and any other
    // stated size is refused.
    if (header->glyphBytes != rightBytes)
      return fail(reason, {ReasonCode::PsfBadGlyphBytes,
                           {number(header->glyphBytes), number(width), number(height), number(rightBytes)}});
  } else {
    return fail(reason, Reason(ReasonCode::PsfNotPsf));
  }
  const char* name = psfKindName(header->kind);
  if (header->glyphsEnd() > size)
    return fail(reason, {ReasonCode::PsfGlyphsPastEnd,
                         {name, number(static_cast<std::uint64_t>(header->shape.count)),
                          number(header->glyphBytes)}});
  // A Document is refused here if it announces a table but ends with its glyphs. At the other
  // levels this passes, and for File the missing table comes to light in readTable.
  if (strictness == PsfStrictness::Document && header->hasTable && header->glyphsEnd() == size)
    return fail(reason, {ReasonCode::PsfTableTruncated, {name}});
  return true;
}
