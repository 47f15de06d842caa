// The Unicode table behind a PSF font's glyphs, as bytes and as the
// glyphs' characters (layouts in core/interchange/font_formats.h): PSF1
// 16-bit code points, 0xFFFE before each sequence, 0xFFFF after a glyph;
// PSF2 UTF-8, 0xFE before each sequence, 0xFF after a glyph.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/charmap/glyph_characters.h"
#include "core/interchange/psf_header.h"
#include "core/reason/reason.h"

// The table of `count` glyphs at [p, end): *used the bytes it takes. False
// with the reason for a table that ends early or a malformed UTF-8
// character.
bool decodePsfTable(PsfKind kind, std::size_t count, const std::uint8_t* p,
                    const std::uint8_t* end, GlyphCharacters* characters, std::size_t* used,
                    Reason* error);

// The table's bytes. PSF1 holds code points up to 0xFFFD only: false with
// the first glyph that has a larger one in *error.
bool encodePsfTable(const GlyphCharacters& characters, PsfKind kind,
                    std::vector<std::uint8_t>* out, Reason* error);
