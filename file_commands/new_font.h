// A new, blank font as the working document: a PSF2 of the chosen cell and
// count with a code page's characters, without a name until Save As gives
// it one.
#pragma once

#include "core/font/glyph_shape.h"
#include "core/interchange/code_pages.h"

// Replaces the working file (the caller has dealt with its changes). False,
// with the message shown, when there is no memory; the old file then stays.
bool openBlankFont(const GlyphShape& shape, CodePage page);
