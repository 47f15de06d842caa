// DOS code-page font files: the CPI files of DOS and Windows NT (FONT and
// FONT.NT, the glyphs after each font's header) and of DR-DOS (DRFONT,
// the glyphs shared by all code pages behind an index), and kbd's .cp, one
// code-page entry of a CPI on its own (/usr/share/consolefonts/737.cp).
//
// CPI (numbers little-endian):
//   0   8  0xFF "FONT   ", 0xFF "FONT.NT" or 0x7F "DRFONT "
//   19  4  offset of the font info: code page count u16, then the entries
//   DRFONT 23: font count n u8, n cell heights u8, n offsets u32 of the
//          glyph data of each height
// Entry: 0 size u16 (28), 2 next entry u32, 6 device type u16 (1 screen),
//   8 device name[8], 16 code page u16, 18 reserved[6], 24 font header u32
//   (offsets absolute; FONT.NT's relative to the entry).
// Font header: version u16, font count u16, size u16; per font height u8,
//   width u8, two aspect bytes, glyph count u16, then (FONT, FONT.NT) the
//   glyphs in rows; DRFONT: after the fonts one u16 index per glyph into
//   the glyph data of each height.
// A .cp file is an entry at 0 with its font header at 28 (console-data's
// give the entry a size of 28 or 32 and the font header version 1 or 0).
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/font_files/file_fonts.h"

enum class CpiKind { None, Font, FontNt, DrFont };

// The kind a CPI's first 8 bytes name.
CpiKind cpiKind(const std::uint8_t* data, std::size_t size);
// An entry with its font header right behind it, of a screen device.
bool looksLikeCodePageEntry(const std::uint8_t* data, std::size_t size);
FileFonts findCpiFonts(const std::uint8_t* data, std::size_t size);
FileFonts findCodePageEntryFonts(const std::uint8_t* data, std::size_t size);
