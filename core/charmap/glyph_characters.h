// The characters each glyph of a font draws. Every glyph has a list of
// characters: a single Unicode scalar value, or a sequence of them (a base
// and its combining marks, as PSF1 and PSF2 tables carry them). A character
// belongs to at most one glyph: the editing operations keep it that way,
// so a character always names one drawing (a table read from a file is
// kept as it is until dropRepeatedCharacters).
//
// The font readers fill it from a PSF table, a BDF's or PCF's encodings or
// a code page; the working document, pmvexa-tool and the writers take it
// from here. Operations that move glyphs (exchange, recoding, reordering)
// move the characters with them; those that change a drawing leave them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/interchange/code_pages.h"

// One character: one code point, or a sequence of several.
using CharSequence = std::vector<std::uint32_t>;

struct GlyphCharacters {
  // Per glyph its characters in table order: the single ones first, then
  // the sequences (the order a PSF table must have them in).
  std::vector<std::vector<CharSequence>> glyphs;
};

std::size_t glyphCount(const GlyphCharacters& characters);
// No glyph has any character.
bool charactersEmpty(const GlyphCharacters& characters);
// Some glyph has a sequence of more than one code point.
bool charactersHaveSequences(const GlyphCharacters& characters);

// The glyph that has `character`, -1 when none has it.
int glyphOfCharacter(const GlyphCharacters& characters, const CharSequence& character);

// Gives `glyph` the character (appended after its singles, or after its
// sequences for a sequence). When another glyph had it, it is taken from
// there and *movedFrom says which (-1 otherwise). False when the glyph
// already had it, the glyph is out of range or the character is empty.
bool addGlyphCharacter(GlyphCharacters* characters, std::size_t glyph, CharSequence character,
                       int* movedFrom = nullptr);
// False when the glyph did not have it.
bool removeGlyphCharacter(GlyphCharacters* characters, std::size_t glyph,
                          const CharSequence& character);
// Replaces a glyph's whole list; the characters other glyphs had are taken
// from them. The list's own repeats are dropped.
void setGlyphCharacters(GlyphCharacters* characters, std::size_t glyph,
                        std::vector<CharSequence> list);

// Exchanges the lists of two glyphs (out of range: nothing).
void swapGlyphCharacters(GlyphCharacters* characters, std::size_t a, std::size_t b);
// Glyph i's list goes to glyph target[i] (target.size() glyphs take part,
// a negative target drops the list). When two lists meet, the later one
// wins, as the drawings do; a glyph that nothing reaches is left without
// characters.
void moveGlyphCharacters(GlyphCharacters* characters, const std::vector<int>& target);
// The count of glyphs: new ones have no characters, cut ones lose theirs.
void resizeGlyphCharacters(GlyphCharacters* characters, std::size_t count);
// Makes every character belong to one glyph: a character found again at a
// later glyph is dropped there. Returns how many were dropped.
std::size_t dropRepeatedCharacters(GlyphCharacters* characters);

// Per glyph single characters and sequences, the way FontGlyphs carries a
// PSF table (chars and psf.sequences), and back.
GlyphCharacters charactersFromLists(const std::vector<std::vector<std::uint32_t>>& chars,
                                    const std::vector<std::vector<CharSequence>>& sequences);
void charactersToLists(const GlyphCharacters& characters,
                       std::vector<std::vector<std::uint32_t>>* chars,
                       std::vector<std::vector<CharSequence>>* sequences);

// The characters of a code page for `count` glyphs: code g its main and
// second character; glyphs past 256 none. An empty table gives none.
GlyphCharacters charactersFromCodePage(const CodePageTable& table, std::size_t count);

// "U+0041", "U+1F600" (upper-case hex, at least four digits).
std::string codePointText(std::uint32_t u);
// The characters as psfxtable prints them: a comment head, then one line a
// glyph, "0x041\tU+0041 U+0391", a sequence's code points joined by ", ",
// lower-case hex.
std::string formatCharacterTable(const GlyphCharacters& characters);

// A table in psfaddtable's and psfxtable's text form for a font of `count`
// glyphs: lines "<glyph> <character>..." with '#' comments; a glyph is a
// number (0x.. hex, 0.. octal, decimal) or a range "0x20-0x7e"; a
// character is "U+XXXX", a range "U+0020-U+007E" as long as the glyph
// range, "idem" (each glyph of the range its own number), or a sequence
// "U+0041,U+0301" (blanks around ',' allowed). A glyph's lines add to its
// list, kept as written (repeats too, as psfaddtable keeps them:
// dropRepeatedCharacters makes each character one glyph's). False with the
// 1-based line in *badLine for a line that does not parse or names a glyph
// past the count.
bool parseCharacterTable(const std::string& text, std::size_t count, GlyphCharacters* characters,
                         std::size_t* badLine);
