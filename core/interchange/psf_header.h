// The PSF1 and PSF2 headers of Linux console fonts, read by one parser for
// the font readers, the working document and the font finder.
//
// PSF1: 0x36 0x04, mode, height; 8 wide; 256 glyphs, 512 with mode bit 0;
// a Unicode table behind the glyphs with mode bit 1 or 2.
// PSF2: 0x72 0xB5 0x4A 0x86, then little-endian 32-bit version, header
// size, flags (bit 0: a Unicode table behind the glyphs), glyph count,
// bytes per glyph, height, width.
#pragma once

#include <cstddef>
#include <cstdint>
#include "core/font/glyph_shape.h"
#include "core/reason/reason.h"

enum class PsfKind { None, Psf1, Psf2 };

constexpr std::uint8_t kPsf1Magic[2] = {0x36, 0x04};
constexpr std::uint8_t kPsf2Magic[4] = {0x72, 0xB5, 0x4A, 0x86};
constexpr std::uint8_t kPsf1Mode512 = 0x01;
constexpr std::uint8_t kPsf1ModeHasTable = 0x02;
constexpr std::uint8_t kPsf1ModeHasSequences = 0x04;
constexpr std::uint8_t kPsf1KnownModes = 0x07;
constexpr std::uint32_t kPsf2HasTable = 0x01;
constexpr std::uint32_t kPsf1HeaderSize = 4;
constexpr std::uint32_t kPsf2HeaderSize = 32;
constexpr std::uint32_t kPsfMaxGlyphs = 65536;

// A PSF1 mode that announces a table: 0x02, or 0x04 alone when it has
// sequences (kbd refuses 0x06 and writes 0x04 itself).
constexpr std::uint8_t psf1ModeWithTable(std::uint8_t mode, bool sequences) {
  return static_cast<std::uint8_t>(
      sequences ? (mode & ~kPsf1ModeHasTable) | kPsf1ModeHasSequences : mode | kPsf1ModeHasTable);
}

struct PsfHeader {
  PsfKind kind = PsfKind::None;
  std::uint32_t headerSize = 0;  // where the glyphs start
  std::uint8_t psf1Mode = 0;
  std::uint32_t psf2Flags = 0;
  std::uint32_t glyphBytes = 0;
  GlyphShape shape;
  bool hasTable = false;

  std::uint64_t glyphsEnd() const {
    return headerSize + std::uint64_t{glyphBytes} * static_cast<std::uint64_t>(shape.count);
  }
};

enum class PsfStrictness {
  // A font file: the shape within what the program edits (1-32 by 1-32,
  // at most 65536 glyphs), PSF2 version 0, and no PSF1 mode bit that kbd
  // does not define (kbd refuses them too: they would mean a layout we do
  // not know).
  File,
  // The file the program edits in place: the shape as for File, but the
  // header's other fields are kept as they are and not judged (unknown mode
  // bits and versions pass, up to 2^24 glyphs); a Unicode table the header
  // announces must have at least one byte.
  Document,
  // A font inside other data (the finder): the magic, sizes that agree with
  // each other, glyphs inside the data; unknown bits and versions pass.
  Embedded,
};

// The header at the start of data. Always checks that the glyphs lie
// inside the data. False with the reason in *reason (may be null).
bool parsePsfHeader(const std::uint8_t* data, std::size_t size, PsfStrictness strictness,
                    PsfHeader* header, Reason* reason);

// Whether the bytes begin with a PSF1 or PSF2 magic.
PsfKind psfMagicKind(const std::uint8_t* data, std::size_t size);

// "PSF1" or "PSF2"; "" for PsfKind::None.
const char* psfKindName(PsfKind kind);
