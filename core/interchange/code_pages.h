// The code pages that give an 8xN font's 256 glyphs their characters: the
// Unicode table of a PSF font and the encodings of a BDF font come from
// here, and an imported font is placed by them.
#pragma once

#include <cstdint>
#include <string>

enum class CodePage {
  None,  // no table: glyphs go by index
  Cp437,
  Cp850,
  Cp866,
  Cp855,
  Cp1251,
  Koi8r,
  Iso88595,
  MacCyrillic,
};
constexpr int kCodePageCount = 9;  // None included, in the order above

// The characters of each code 0..255: a main code point and, for a few DOS
// graphics, a second one that console fonts also give the glyph (0 = none).
struct CodePageTable {
  std::uint32_t main[256];
  std::uint32_t second[256];
};

// Its name in the system's iconv ("IBM866", "KOI8-R", ...); null for None.
const char* codePageIconvName(CodePage page);
// Its name as the program shows it ("866", "KOI8-R", "Macintosh Cyrillic").
const char* codePageLabel(CodePage page);
// Its name in XLFD-friendly lower case for messages ("866", "koi8-r", "none").
const char* codePageName(CodePage page);
// The recoding library's number of the page (1 to 6), 0 for pages it lacks.
int codePageRecodeNumber(CodePage page);
// 0 .. kCodePageCount - 1 <-> CodePage, for profiles and dialogs.
int codePageIndex(CodePage page);
bool codePageFromIndex(int index, CodePage* page);

// A code page as people write it: "866", "cp866", "IBM866", "koi8-r",
// "KOI8R", "1251", "windows-1251", "iso-8859-5", "mac-cyrillic", "437",
// "850", "855", "none". Case, '-', '_' and blanks do not matter. False for
// anything else.
bool parseCodePageName(const char* text, CodePage* page);
// The accepted names, for a usage message: "437, 850, ...".
std::string knownCodePageNames();

// Turns the raw iconv decoding of the 256 bytes (0 where iconv has no
// character) into the table a font uses: control characters carry no glyph
// and are dropped; the DOS pages get the console fonts' graphics at 0x01 to
// 0x1F and 0x7F; Macintosh Cyrillic has the euro sign at 0xFF, as its
// current revision does. For None the table is empty and iconvChars unused.
void finishCodePageTable(CodePage page, const std::uint32_t iconvChars[256],
                         CodePageTable* table);
// True when the table gives code `code` the character `u`.
bool codeHasChar(const CodePageTable& table, int code, std::uint32_t u);
bool tableIsEmpty(const CodePageTable& table);
