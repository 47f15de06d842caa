// The fonts of a CPI, .cp, .fnt or .fon file, and one of them read as a font.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/font_files/file_fonts.h"
#include "core/interchange/font_formats.h"

// The fonts of a file of one of those formats; NoHeader for any other.
FileFonts findPlacedFonts(const std::uint8_t* data, std::size_t size, FontFormat format);
// The font that `codePage` and `height` pick (0: any) as glyphs with their
// codes: format `format`, glyph g code firstCode + g. False with the reason
// when the file's fonts cannot be read or none is of that code page and
// height.
bool readPlacedFont(const std::uint8_t* data, std::size_t size, FontFormat format, int codePage,
                    int height, FontGlyphs* font, Reason* error);
// A font that lies in the file as the working font holds glyphs: the
// glyphs in rows at consecutive offsets (DOS code-page fonts); false for a
// .fnt's columns or DR-DOS's shared glyphs.
bool placedFontIsContiguous(const PlacedFont& font);
