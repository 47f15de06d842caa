// Windows raster fonts: a .fnt (versions 2 and 3, fixed pitch) and a .fon,
// the NE resource file that holds .fnt fonts as resources of type 0x8008.
//
// .fnt (numbers little-endian): 0 version u16 (0x200, 0x300), 2 size u32,
//   6 copyright[60], 66 type u16 (bit 0: vector), 74 ascent u16,
//   85 charset u8, 86 pixel width u16 (0: proportional), 88 pixel height u16,
//   90 pitch and family u8, 91 average width u16, 93 widest u16,
//   95 first char u8, 96 last char u8, 97 default u8, 98 break u8,
//   99 width bytes u16, 101 device u32, 105 face name u32, 109 bits pointer
//   u32, 113 bits offset u32, 117 reserved u8; version 3 goes on with
//   118 flags u32, 122 three spacings u16, 128 colour pointer u32,
//   132 reserved[16]. Then per char from first to last, and one more, its
//   width u16 and the offset of its bits (u16 in version 2, u32 in 3), from
//   the start of the font. A glyph's bits are columns of 8 pixels, each
//   `height` bytes top to bottom.
// .fon: "MZ", at 0x3C the offset of "NE"; at NE + 0x24 the resource
//   table's offset from NE: a shift u16, then per type its id u16 (0 ends),
//   count u16, 4 reserved bytes and per resource offset u16 and length u16
//   (both << shift), flags u16, id u16, 4 reserved bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/font_files/file_fonts.h"
#include "core/interchange/font_formats.h"

bool looksLikeFnt(const std::uint8_t* data, std::size_t size);
bool looksLikeFon(const std::uint8_t* data, std::size_t size);
FileFonts findFntFont(const std::uint8_t* data, std::size_t size);
FileFonts findFonFonts(const std::uint8_t* data, std::size_t size);
// A fixed-pitch version 3 font of 256 glyphs: code c is the glyph with
// that code (or, for a font of characters, with that Latin-1 character),
// blank where there is none. `faceName` is stored as the face.
std::vector<std::uint8_t> writeFnt(const FontGlyphs& font, const char* faceName);
