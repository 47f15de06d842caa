// Font files of other programs: PSF1 and PSF2 (the Linux console), BDF 2.1
// (X11, FontForge), PCF (X11's compiled fonts), C source arrays (firmware,
// kernels), and a PNG picture of the glyph sheet. Every reader and writer
// works on glyphs of any shape (GlyphShape: rows of ceil(width / 8) bytes,
// most significant bit leftmost).
//
// PSF1 (all numbers little-endian):
//   0  2  magic 0x36 0x04
//   2  1  mode: 0x01 512 glyphs (else 256), 0x02 a Unicode table, 0x04 the
//         table has sequences
//   3  1  bytes per glyph = height (the width is 8)
//   4     glyphs, then with 0x02/0x04 the table: per glyph 16-bit code points
//         up to 0xFFFF; 0xFFFE starts each of the glyph's sequences
// PSF2:
//   0  4  magic 0x72 0xB5 0x4A 0x86     16  4  glyph count
//   4  4  version 0                     20  4  bytes per glyph
//   8  4  header size (32 or more)      24  4  height
//  12  4  flags: 1 a Unicode table      28  4  width
//   then glyphs at the header size, rows padded to whole bytes, then the
//   table: per glyph UTF-8 characters up to 0xFF; 0xFE starts sequences.
// Bytes after the font (after the table, or after the glyphs without one)
// are accepted: import ignores them, a PSF rewritten keeps them.
// BDF is text: STARTFONT, FONTBOUNDINGBOX, properties, CHARS, then per
// glyph STARTCHAR ENCODING SWIDTH DWIDTH BBX BITMAP <hex rows> ENDCHAR, and
// ENDFONT. PCF is described in pcf.cpp, the C arrays in c_array.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/font/glyph_shape.h"
#include "core/interchange/code_pages.h"
#include "core/interchange/psf_header.h"

// Hex, Yaff and Draw are text (core/font_files/); Cpi, Cp, Fnt and Fon hold
// fonts as bytes in place (core/font_files/placed_font.h).
enum class FontFormat { Raw, Psf1, Psf2, Bdf, Pcf, CArray, Hex, Cpi, Cp, Fnt, Fon, Yaff, Draw };

// The console's direct-to-font range: U+F000 + b is glyph b of the font
// (kbd and the kernel use it; the kernel's range covers 512 glyphs). A
// glyph without a character is written to BDF there, and read back from
// there to its glyph code.
constexpr std::uint32_t kDirectToFont = 0xF000;
constexpr std::uint32_t kDirectToFontGlyphs = 512;

// What a PSF file holds besides glyphs and single characters, kept so that
// a PSF written again from it is the same file.
struct PsfExtras {
  std::uint8_t psf1Mode = 0;
  std::uint32_t psf2Flags = 0;
  std::vector<std::uint8_t> headerTail;  // PSF2 header bytes past the 32 known ones
  std::vector<std::vector<std::vector<std::uint32_t>>> sequences;  // per glyph
  std::vector<std::uint8_t> trailing;  // bytes after the font
};

// A font read from a file.
struct FontGlyphs {
  FontFormat format = FontFormat::Raw;
  bool compressed = false;  // the file was gzip-compressed
  GlyphShape shape{8, 0, 0};  // shape.count == glyphCount()
  std::vector<std::uint8_t> rows;                 // glyphCount() * glyphBytes()
  std::vector<std::vector<std::uint32_t>> chars;  // per glyph its code points
  // Per glyph the glyph code it names, -1 none: a PSF or C array glyph its
  // index, a BDF or PCF glyph its byte (256 up: the second page of a
  // 512-glyph font and beyond, from U+F100.. or a FontSpecific encoding).
  std::vector<int> codes;
  // BDF and PCF: per glyph its place in the file (the number of its
  // STARTCHAR block, its PCF glyph index), for the writers that keep the
  // rest of the file.
  std::vector<std::uint32_t> sources;
  bool byCharacter = false;  // placed by character (a Unicode table or encodings)
  std::string charset;  // BDF and PCF: CHARSET_REGISTRY-CHARSET_ENCODING ("ISO10646-1")
  // The font's own names, for the names a writer gives it: BDF and PCF
  // their FONT (an XLFD name) and FAMILY_NAME, a .fnt its face, yaff its
  // name; empty when it has none.
  std::string fontName;
  std::string family;
  // BDF and PCF: per glyph its name (STARTCHAR, PCF's glyph names; empty
  // when the file has none), and the font's properties as name and value
  // (a string unquoted, a number in decimal).
  std::vector<std::string> names;
  std::vector<std::pair<std::string, std::string>> properties;
  // A BDF or PCF that pmvexa wrote, its copies joined again: glyph n is the
  // glyph n it was written from (core/interchange/glyph_copies.h).
  bool joinedCopies = false;
  PsfExtras psf;
  // BDF and PCF: glyphs that did not fit the cell, and why ("12 wider than
  // 8 pixels").
  unsigned leftOut = 0;
  Reason leftOutReason;  // why leftOut glyphs did not fit

  std::size_t glyphCount() const { return codes.size(); }
  std::size_t glyphBytes() const { return static_cast<std::size_t>(shape.glyphBytes()); }
  const std::uint8_t* glyph(std::size_t g) const { return rows.data() + g * glyphBytes(); }
  // Appends a glyph of glyphBytes() bytes.
  void addGlyph(const std::uint8_t* bitmap, std::vector<std::uint32_t> glyphChars, int code);
};

// The format by content: the PSF magics, "STARTFONT" at the start of a BDF,
// "\1fcp" of PCF, a C array's "] = {"; raw bytes otherwise. Gzip is taken
// off first by readFontFile, not here.
FontFormat detectFontFormat(const std::uint8_t* data, std::size_t size);
const char* fontFormatName(FontFormat format);
// The format of a file's content, a gzip stream's once unpacked (Raw when
// it does not unpack); *compressed tells which.
FontFormat contentFontFormat(const std::uint8_t* data, std::size_t size, bool* compressed);
// CPI, .cp, .fnt and .fon: fonts that lie as bytes in the file, several in
// one file but for .fnt.
bool holdsPlacedFonts(FontFormat format);
// Text (no NUL or control bytes in its first 4 KiB) with "] = {" outside
// comments.
bool looksLikeCArray(const std::uint8_t* data, std::size_t size);
// 3 for the UTF-8 byte-order mark at the start of the data, else 0.
std::size_t byteOrderMarkLength(const std::uint8_t* data, std::size_t size);
// Why a file (the content of a gzip stream when `compressed`) is no font
// of ours: the kind of file its magic names (PNG, ELF, ...), else its size.
Reason notAFontReason(const std::uint8_t* data, std::size_t size, bool compressed);

// What a reader is asked for. BDF and PCF keep the glyphs that fit a cell
// `cellWidth` pixels wide (0: the font's own cell, at most 32); a C array
// has no shape of its own and takes `arrayShape` (its size must be exactly
// that shape's size; with a count of 0 any whole number of glyphs).
struct ReadRequest {
  int cellWidth = 0;
  GlyphShape arrayShape{8, 16, 256};
  // A file of several fonts (CPI, .cp, .fon): the code page and the height
  // of the one to read (0: any); the file's first font when neither.
  int codePage = 0;
  int height = 0;
};

// Read a font file, plain or gzip-compressed. False with the reason in
// *error for anything malformed or not a font; `font` is then unspecified.
bool readFontFile(const std::uint8_t* data, std::size_t size, const ReadRequest& request,
                  FontGlyphs* font, Reason* error);
bool readPsf(const std::uint8_t* data, std::size_t size, FontGlyphs* font, Reason* error);
bool readBdf(const std::uint8_t* data, std::size_t size, int cellWidth, FontGlyphs* font,
             Reason* error);
bool readPcf(const std::uint8_t* data, std::size_t size, int cellWidth, FontGlyphs* font,
             Reason* error);
bool readCArray(const std::uint8_t* data, std::size_t size, const GlyphShape& shape,
                FontGlyphs* font, Reason* error);

// The code page of a legacy X11 charset a BDF or PCF font names
// ("KOI8-R", "ISO8859-5", "MICROSOFT-CP1251", any case); false for others.
// ISO10646 and ISO8859-1 give characters by themselves and need none.
bool codePageForCharset(const std::string& charset, CodePage* page);
// Gives the glyphs of such a font the characters of their byte codes
// through the code page's table; it is then placed by character.
void giveCharsetCharacters(const CodePageTable& table, FontGlyphs* font);

// Limits that keep a reader's work bounded.
constexpr std::size_t kBdfMaxLine = 4096;
constexpr std::uint32_t kMaxGlyphs = 65536;

// The font a code page makes of the glyphs of a working font: glyph g has
// code g and the characters the table gives it (main, second and, with
// `equivalents`, what the console tools add), glyphs past 256 none.
struct Equivalents;
FontGlyphs fontFromGlyphs(const std::uint8_t* glyphs, const GlyphShape& shape,
                          const CodePageTable& table, const Equivalents* equivalents);

// The writers. PSF keeps a PSF font's extras (header kind and flags,
// sequences, trailing bytes); PSF1 needs 8-wide glyphs and 256 or 512 of
// them (false with a reason otherwise).
std::vector<std::uint8_t> writePsf2(const FontGlyphs& font);
bool writePsf1(const FontGlyphs& font, std::vector<std::uint8_t>* out, Reason* error);
// Each glyph once per character it has (a character already written for
// an earlier glyph is not written again); a glyph left without one at
// U+F000 + its code. A font without any characters is FontSpecific, its
// glyphs at their codes.
std::vector<std::uint8_t> writeBdf(const FontGlyphs& font, const char* familyName);
// `static const unsigned char <name>[] = {...};`, one glyph per line.
std::vector<std::uint8_t> writeCArray(const FontGlyphs& font, const char* arrayName);
// A sheet at 1:1 of the glyphs, 16 a row, glyph 0 top-left, a 1-pixel grid
// around every cell: (16 * (width + 1) + 1) by (R * (height + 1) + 1)
// pixels, 8-bit grey, with R = 16 rows for up to 256 glyphs and as many as
// the glyphs take beyond (32 for 512).
std::vector<std::uint8_t> writeGlyphSheetPng(const std::uint8_t* glyphs, const GlyphShape& shape);

// The descent of the glyphs: rows under the row on which letters without
// descenders stand (the lowest row of ink of A-Z, digits and such
// lower-case letters, the most frequent one); a default for a blank font.
int fontDescent(const std::uint8_t* glyphs, const GlyphShape& shape);

// Places `font` into the glyphs of `target` (shape.fontBytes() bytes, all
// shape.count glyphs of it): by character through `table` when both have
// characters, by glyph code otherwise. By character: a glyph at U+F000 + b
// of a BDF or PCF font takes code b; a character at several codes takes the
// font's glyphs for it in order (the first glyph where the font has fewer);
// a code without a character takes a glyph without one that names the same
// code; a code past the code page's 256 (the second page of a 512-glyph
// font) takes the glyph that names it (a PSF's glyph of that index, a BDF's
// at U+F000 + code), as by code. Codes the font has nothing for stay as
// they are; the shapes' width and height must agree. Returns the number of
// glyphs placed.
// *placed (when given): for each code of the target, whether a glyph of
// the font went there.
unsigned placeFontGlyphs(const FontGlyphs& font, const CodePageTable& table,
                         std::uint8_t* target, const GlyphShape& shape,
                         std::vector<bool>* placed = nullptr);
