// The XLFD names the BDF and PCF writers give a font: unique per font, from
// the font's own FONT name where it is an XLFD name, else its family, else
// the whole name of its file ("lat4-16+" and "lat4-16" stay two names).
#pragma once

#include <string>

#include "core/interchange/font_formats.h"

// A text fit for an XLFD field: '-', '*', '?', ',', '"' and control bytes
// made '_'; "pmVexa" for an empty one.
std::string xlfdFamily(const std::string& text);
// A file's name without its folders and without the extensions of font
// files and compression (".psf.gz", ".bdf", ".cp", ...): "lat4-16+" of
// "/usr/share/consolefonts/lat4-16+.psf.gz", "iso01.f08" of "iso01.f08".
std::string wholeFileName(const std::string& path);

// The six naming fields of an XLFD name: foundry, family, weight, slant,
// setwidth, additional style.
struct XlfdFields {
  std::string foundry = "pmVexa", family, weight = "Medium", slant = "R", setwidth = "Normal",
              addStyle;
};
// The fields of the font's FONT where it is an XLFD name, else pmVexa's with
// the font's family or, without one, `fallbackFamily`.
XlfdFields xlfdFieldsFor(const FontGlyphs& font, const std::string& fallbackFamily);
// "-<foundry>-<family>-<weight>-<slant>-<setwidth>-<style>-<height>-<height *
// 10>-72-72-C-<width * 10>-<registry>-<encoding>".
std::string xlfdFontName(const XlfdFields& fields, const GlyphShape& shape, const char* registry,
                         const char* encoding);
