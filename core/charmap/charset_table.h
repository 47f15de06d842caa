// The characters of an 8-bit X11 charset (a BDF's or PCF's
// CHARSET_REGISTRY-CHARSET_ENCODING) that no built-in code page covers:
// ISO8859-2 .. -16, KOI8-U, PT154, CP1250 ... through the names the
// system's iconv knows them by; and a font of such a charset laid out so
// that every byte keeps its position.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/interchange/code_pages.h"
#include "core/interchange/font_formats.h"

// The iconv names to try for an X11 charset, best first: "ISO8859-2" gives
// "ISO8859-2" and "ISO-8859-2", "MICROSOFT-CP1250" "CP1250", "IBM-CP437"
// "CP437", "PARATYPE-PT154" "PT154", "KOI8-U" itself. Empty for the Unicode charsets.
std::vector<std::string> iconvNamesForCharset(const std::string& charset);

// The table of the bytes iconv decoded (0 where it has none): control
// characters (0x00-0x1F, 0x7F-0x9F) carry no glyph and are dropped.
void charsetTableFromChars(const std::uint32_t iconvChars[256], CodePageTable* table);

// True when every glyph names a byte code (0-255): an 8-bit font.
bool fontIsByteCoded(const FontGlyphs& font);
// The 256 glyphs of a byte-coded font at their bytes: glyph b the first
// glyph that names b with its characters, blank without characters where
// none does.
FontGlyphs glyphsAtTheirBytes(const FontGlyphs& font);
