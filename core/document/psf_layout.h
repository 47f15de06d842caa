// Where a PSF1 or PSF2 file keeps its glyphs: the header's kind, size and
// shape, read from the file's first bytes. Everything else in the file (the
// header's other fields, the Unicode table, whatever follows) is kept by
// the program as it is; only the glyph bytes are edited.
//
// PSF1: 0x36 0x04, mode, height; 8 wide; 256 glyphs, 512 with mode bit 0;
// a Unicode table behind the glyphs with mode bit 1 or 2.
// PSF2: 0x72 0xB5 0x4A 0x86, then little-endian 32-bit version, header
// size, flags (bit 0: a Unicode table behind the glyphs), glyph count,
// bytes per glyph, height, width.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/font/glyph_shape.h"
#include "core/interchange/psf_header.h"  // PsfKind and the magics


struct PsfLayout {
  PsfKind kind = PsfKind::None;
  std::uint32_t headerSize = 0;  // the glyphs begin here
  GlyphShape shape;
  bool unicodeTable = false;
  std::uint64_t glyphsEnd() const { return headerSize + shape.fontBytes(); }
};

enum class PsfCheck {
  NotPsf,   // no PSF magic at the start: some other file
  Psf,      // *layout filled in
  Damaged,  // PSF magic, but the header does not describe these bytes
};

// Reads the header of the bytes. A damaged file gets the reason in Russian
// in *reason: truncated, a shape outside 1..32, glyph sizes that do not
// agree, glyphs or a Unicode table that the file does not hold.
PsfCheck readPsfLayout(const std::uint8_t* data, std::size_t size, PsfLayout* layout,
                       std::string* reason);

// "PSF1" or "PSF2"; "" for PsfKind::None.
const char* psfKindName(PsfKind kind);
