// The working file as a font file of its own kind: BDF, PCF, Unifont hex,
// DOS CPI and .cp, Windows .fnt and .fon, yaff and hexdraw text. Fonts that
// lie in their file as the working font's rows (CPI and .cp) are edited in
// place, the file's bytes themselves; the others are edited as their
// glyphs decoded into rows, and written back over the original file on
// save, in its own kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/font/glyph_shape.h"
#include "core/font_files/placed_font.h"
#include "core/interchange/font_formats.h"

struct FontFileDocument {
  FontFormat format = FontFormat::Raw;  // Raw: the working file is none of these
  bool inPlace = false;                 // the file bytes are the file; else the decoded glyphs
  std::vector<std::uint8_t> original;   // decoded kinds: the file's content as read
  FontGlyphs font;                      // decoded kinds: all but the rows
  std::vector<PlacedFont> fonts;        // CPI, .cp, .fnt, .fon
  int current = 0;                      // the font of `fonts` in view
  GlyphShape shape{0, 0, 256};          // the glyphs as the view shows them
  std::uint32_t glyphStart = 0;         // where glyph 0 lies in the file bytes
};

// The working file's; format Raw for raw bytes and PSF fonts.
FontFileDocument& fontFileDocument();
void forgetFontFileDocument();

enum class FontFileOpen { NotOne, Opened, Refused };

// Looks at a working file's content (decompressed): for one of these kinds
// fills fontFileDocument() and, for a decoded kind, *glyphs with the rows
// that become the working bytes. Refused, with the reason, when the header
// parses but the glyphs do not; a kind whose header does not parse is
// NotOne (raw bytes).
FontFileOpen openFontFileDocument(const std::uint8_t* data, std::size_t size,
                                  std::vector<std::uint8_t>* glyphs, Reason* why);

// The file's content to write for the working bytes: the decoded glyphs
// written over the original in its kind; false with the reason when the
// writer cannot.
bool encodeFontFileDocument(const std::uint8_t* working, std::size_t size,
                            std::vector<std::uint8_t>* content, Reason* why);

// "BDF", "PCF", "hex", "CPI", "CP", "FNT", "FON", "yaff", "draw"; "" for none.
std::string fontFileKindText();
