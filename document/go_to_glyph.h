// "Перейти к знаку...": the view and the keyboard cursor moved to a glyph
// of the working file, the page turned to it.
#pragma once

#include "core/table/go_to.h"

// A font (PSF or a font file of its own kind): a number is a glyph number,
// a character the first glyph that has it (a font without characters: the
// glyph of that code, below 256). Raw data: a number is a byte offset (the
// view starts there), a character the cell of its code in view (below
// 256). False, nothing moved, when the font has no such glyph or the offset
// lies past the data.
bool goToGlyph(const GoToRequest& request);
