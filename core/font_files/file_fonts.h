// What a reader of a file of placed fonts (CPI, .cp, .fnt, .fon) found: the
// fonts, or that the header does not parse (the file is then raw bytes, as
// a PSF whose header does not), or the reason its fonts cannot be read.
#pragma once

#include <vector>

#include "core/font_files/placed_font.h"
#include "core/reason/reason.h"

struct FileFonts {
  enum Status { Found, NoHeader, Refused } status = NoHeader;
  std::vector<PlacedFont> fonts;  // Found: at least one
  Reason error;                   // NoHeader and Refused: why
};
