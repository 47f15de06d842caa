// Glyph sizes as the user types them: one side in a field of the size
// dialog, "<W>x<H>" in the -s: option.
#pragma once

// A whole number 1 to 32, blanks around it allowed, nothing else: "16",
// " 8 ". False (value untouched) for anything else: "", "0", "33", "8px",
// "-4", "1e1".
bool parseGlyphSide(const char* text, int* value);

// "<W>x<H>" (or "X"), each side as parseGlyphSide reads it, no blanks:
// "8x12", "16X32". False (values untouched) for anything else.
bool parseShapeText(const char* text, int* width, int* height);
