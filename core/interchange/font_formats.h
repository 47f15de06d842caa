// Font files of other programs: PSF1 and PSF2 (the Linux console), BDF 2.1
// (X11, FontForge), and a PNG picture of the glyph sheet.
//
// PSF1 (all numbers little-endian):
//   0  2  magic 0x36 0x04
//   2  1  mode: 0x01 512 glyphs (else 256), 0x02 a Unicode table, 0x04 the
//         table has sequences
//   3  1  bytes per glyph = height (the width is 8)
//   4     glyphs, then with 0x02/0x04 the table: per glyph 16-bit code points
//         up to 0xFFFF; 0xFFFE starts the glyph's sequences (ignored here)
// PSF2:
//   0  4  magic 0x72 0xB5 0x4A 0x86     16  4  glyph count
//   4  4  version 0                     20  4  bytes per glyph
//   8  4  header size (32 or more)      24  4  height
//  12  4  flags: 1 a Unicode table      28  4  width
//   then glyphs at the header size, rows padded to whole bytes, then the
//   table: per glyph UTF-8 characters up to 0xFF; 0xFE starts sequences.
// BDF is text: STARTFONT, FONTBOUNDINGBOX, properties, CHARS, then per
// glyph STARTCHAR ENCODING SWIDTH DWIDTH BBX BITMAP <hex rows> ENDCHAR, and
// ENDFONT.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/interchange/code_pages.h"

enum class FontFormat { Raw, Psf1, Psf2, Bdf };

// A font read from a file: 8 pixels wide, `height` rows per glyph, one byte
// per row, bit 7 leftmost.
struct FontGlyphs {
  FontFormat format = FontFormat::Raw;
  int height = 0;
  std::vector<std::uint8_t> rows;                 // glyphCount() * height bytes
  std::vector<std::vector<std::uint32_t>> chars;  // per glyph its code points
  std::vector<int> codes;  // per glyph the byte code it names, -1 none
  bool byCharacter = false;  // placed by character (a Unicode table or encodings)

  std::size_t glyphCount() const { return codes.size(); }
};

// The format by content: the PSF magics, "STARTFONT" at the start of a BDF,
// raw bytes otherwise.
FontFormat detectFontFormat(const std::uint8_t* data, std::size_t size);
const char* fontFormatName(FontFormat format);

// Read a PSF1, PSF2 or BDF font. False with a message in `error` for
// anything malformed; `font` is then unspecified.
bool readFontFile(const std::uint8_t* data, std::size_t size, FontGlyphs* font,
                  std::string* error);
bool readPsf1(const std::uint8_t* data, std::size_t size, FontGlyphs* font, std::string* error);
bool readPsf2(const std::uint8_t* data, std::size_t size, FontGlyphs* font, std::string* error);
bool readBdf(const std::uint8_t* data, std::size_t size, FontGlyphs* font, std::string* error);

// Limits that keep a reader's work bounded.
constexpr std::size_t kBdfMaxLine = 4096;
constexpr std::uint32_t kMaxGlyphs = 65536;
constexpr int kMaxHeight = 64;

// Writers of the 256 glyphs (256 * height bytes at `glyphs`). The table
// gives the characters; an empty table (CodePage::None) writes none.
std::vector<std::uint8_t> writePsf2(const std::uint8_t* glyphs, int height,
                                    const CodePageTable& table);
std::vector<std::uint8_t> writeBdf(const std::uint8_t* glyphs, int height,
                                   const CodePageTable& table, const char* familyName);
// A 16 by 16 sheet at 1:1, glyph 0 top-left, a 1-pixel grid around every
// cell: (16 * 9 + 1) by (16 * (height + 1) + 1) pixels, 8-bit grey.
std::vector<std::uint8_t> writeGlyphSheetPng(const std::uint8_t* glyphs, int height);

// The descent of the glyphs: rows under the row on which letters without
// descenders stand (the lowest row of ink of A-Z, digits and such
// lower-case letters, the most frequent one); a default for a blank font.
int fontDescent(const std::uint8_t* glyphs, int height);

// Places `font` into the 256 glyphs of `target` (256 * height bytes):
// by character through `table` when both have characters (a target code
// without a character takes a source glyph without one that names the same
// code), by glyph index otherwise. Codes the font has nothing for stay as
// they are. Returns the number of glyphs placed.
unsigned placeFontGlyphs(const FontGlyphs& font, const CodePageTable& table,
                         std::uint8_t* target, int height);
