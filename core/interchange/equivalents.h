// Characters the console tools add to a font's Unicode table: the further
// characters of kbd's code-page tables (a "0x10 U+25B6 U+25BA" line of a
// .sfm or .uni file) and the classes of console-setup's
// standard.equivalents, which bdf2psf uses ("U+25B8 U+25B6 U+2192": a
// member the font lacks is drawn with the last member it has).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/interchange/code_pages.h"

struct Equivalents {
  std::vector<std::uint32_t> perCode[256];          // from the code page's kbd table
  std::vector<std::vector<std::uint32_t>> classes;  // from standard.equivalents
};

// A kbd Unicode map: lines "0xNN U+XXXX [U+YYYY ...]" ("idem" and ranges are
// skipped), '#' comments. Only codes whose line names the character that
// `table` gives them take its further characters.
void addUnicodeMapEquivalents(const std::string& text, const CodePageTable& table,
                              Equivalents* equivalents);
// standard.equivalents: one class of "U+XXXX" words per line, '#' comments.
void addEquivalentClasses(const std::string& text, Equivalents* equivalents);

// The kbd map file of a code page ("cp866", "koi8-r", "iso05"), null where
// kbd has none.
const char* unicodeMapName(CodePage page);

// Adds the equivalents to glyph characters (per glyph, the first 256 glyphs
// are codes 0-255): a code's further characters, then for each class the
// members no glyph has to the glyph of the last member some glyph has.
void applyEquivalents(const Equivalents& equivalents,
                      std::vector<std::vector<std::uint32_t>>* chars);

// Reads a file whole; false when it is missing or unreadable.
using FileReader = std::function<bool(const std::string& path, std::vector<std::uint8_t>* bytes)>;
// The installed data files: kbd's map of the code page (in
// /usr/share/kbd/unimaps or /usr/share/consoletrans, plain or gzip) and
// /usr/share/bdf2psf/standard.equivalents. Returns the paths used; a
// missing file is skipped.
std::vector<std::string> loadInstalledEquivalents(CodePage page, const CodePageTable& table,
                                                  const FileReader& read,
                                                  Equivalents* equivalents);
