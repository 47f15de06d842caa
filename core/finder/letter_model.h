// What letters look like: a model of the shapes of the digits and the Latin
// letters, and the test of a candidate font against it.
//
// A font's letters are brought to one canonical cell before they are
// compared (canonicalLetters): the rows from the capitals' top to their
// base line become rows 3..12 of a 16-row cell and the columns from the
// capitals' left to their right edge columns 1..6 of 8, the rest of the
// glyph scaled alike (rows 0..2 above, 13..15 for descenders). A canonical
// row or column takes the ink of every source row or column it covers, so
// a thin stroke survives when a tall font is scaled down.
//
// The model holds, for each of the 62 letters and each canonical pixel, the
// share of the learned fonts that have ink there (letter_model_table.cpp,
// made by scripts/make_letter_model.cpp from console fonts). A candidate's
// letter is recognised when its own shape is among the three most likely
// of the 62 for it; a font recognises nearly all of its letters, tables of
// numbers and code almost none.
#pragma once

#include <cstdint>

namespace finder {

constexpr unsigned kModelLetters = 62;  // '0'..'9', 'A'..'Z', 'a'..'z'
constexpr unsigned kModelRows = 16;
constexpr unsigned kModelColumns = 8;

// The character code of model letter index (0 .. kModelLetters - 1).
unsigned modelLetterCode(unsigned index);

// The letters of a font in the canonical cell: one byte per row, bit 7 the
// leftmost column.
struct CanonicalLetters {
  std::uint8_t rows[kModelLetters][kModelRows];
};

// The canonical letters of the 8-wide font whose glyph 0x20 is at space
// (glyphs 0x20 .. 0x7E, height bytes each, are read). False when the
// capitals give no cell to scale from (blank, or less than 4 rows or 3
// columns high and wide).
// With present (bit i for letter i), only those letters are filled in.
bool canonicalLetters(const std::uint8_t* space, unsigned height, CanonicalLetters& out,
                      std::uint64_t present = ~std::uint64_t{0});

// The model: per letter, row and column the share of fonts with ink there,
// in 1/255 (generated; see letter_model_table.cpp).
extern const std::uint8_t kLetterModel[kModelLetters][kModelRows][kModelColumns];

// How many of the letters are recognised (0 .. kModelLetters): whose own
// model shape is among the `within` most likely for them. With present
// (bit i for letter i), only those letters are tried.
unsigned recognisedLetters(const CanonicalLetters& letters, unsigned within = 3,
                           std::uint64_t present = ~std::uint64_t{0});

// The letter index of a character code, or -1 for one outside the model.
int modelLetterIndex(unsigned code);

}  // namespace finder
