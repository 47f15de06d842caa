// The XLFD names the BDF and PCF writers give a font.
#pragma once

#include <string>

#include "core/interchange/font_formats.h"

// A family name fit for an XLFD field: the text with '-', '*', '?', ',' and
// '"' and control bytes made '_' (so that "lat4-16+" and "lat4-16" stay
// two names), "pmVexa" for an empty one.
std::string xlfdFamily(const std::string& text);
// "-pmVexa-<family>-Medium-R-Normal--<height>-<height * 10>-72-72-C-<width *
// 10>-<registry>-<encoding>".
std::string xlfdFontName(const std::string& family, const GlyphShape& shape,
                         const char* registry, const char* encoding);
