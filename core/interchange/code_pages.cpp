/*
 * Keeps the fixed facts about each code page and builds the table that maps a font's 256 codes to
 * characters. Names, indexes and enum values all lead to a row of kPages, while free spellings are
 * folded and looked up in kAliases. No decoding happens here: the caller passes the 256 decoded
 * code points to finishCodePageTable, which drops controls and then adds the graphics of the DOS
 * pages. In a finished table 0 means "no character", and the lookups rely on that.
 */
#include "core/interchange/code_pages.h"

#include <cstring>

namespace {

// One row per page. iconvName is null for None alone, so callers must check it before use.
struct PageInfo {
  CodePage page;
  const char* iconvName;
  const char* label;
  const char* name;
  int recodeNumber;
};

// The rows must follow the order of the enum: codePageIndex casts the enum value, and
// codePageFromIndex uses that number to pick a row. Row 0 is also the fallback of info().
const PageInfo kPages[kCodePageCount] = {
    {CodePage::None, nullptr, "без таблицы", "none", 0},
    {CodePage::Cp437, "IBM437", "437", "437", 0},
    {CodePage::Cp850, "IBM850", "850", "850", 0},
    {CodePage::Cp866, "IBM866", "866", "866", 1},
    {CodePage::Cp855, "IBM855", "855", "855", 2},
    {CodePage::Cp1251, "CP1251", "1251", "1251", 3},
    {CodePage::Koi8r, "KOI8-R", "KOI8-R", "koi8-r", 4},
    {CodePage::Iso88595, "ISO-8859-5", "ISO-8859-5", "iso-8859-5", 5},
    {CodePage::MacCyrillic, "MAC-CYRILLIC", "Macintosh Cyrillic", "mac-cyrillic", 6},
};

// Spellings after folding to lower case and dropping '-', '_' and blanks.
struct Alias {
  // Must be written already folded, as "windows1251", because the comparison is exact.
  const char* folded;
  CodePage page;
};
const Alias kAliases[] = {
    {"none", CodePage::None},          {"437", CodePage::Cp437},
    {"cp437", CodePage::Cp437},        {"ibm437", CodePage::Cp437},
    {"850", CodePage::Cp850},          {"cp850", CodePage::Cp850},
    {"ibm850", CodePage::Cp850},       {"866", CodePage::Cp866},
    {"cp866", CodePage::Cp866},        {"ibm866", CodePage::Cp866},
    {"855", CodePage::Cp855},          {"cp855", CodePage::Cp855},
    {"ibm855", CodePage::Cp855},       {"1251", CodePage::Cp1251},
    {"cp1251", CodePage::Cp1251},      {"windows1251", CodePage::Cp1251},
    {"koi8r", CodePage::Koi8r},        {"iso88595", CodePage::Iso88595},
    {"maccyrillic", CodePage::MacCyrillic}, {"xmaccyrillic", CodePage::MacCyrillic},
    {"cp10007", CodePage::MacCyrillic},
};

// The glyphs of the DOS control range as the Linux console fonts map them
// (kbd's cp437 tables): main and second code point. Code 0 has no character.
const std::uint32_t kDosControls[32][2] = {
    {0, 0},           {0x263A, 0},      {0x263B, 0},      {0x2665, 0},
    {0x2666, 0},      {0x2663, 0},      {0x2660, 0},      {0x2022, 0},
    {0x25D8, 0},      {0x25CB, 0},      {0x25D9, 0},      {0x2642, 0},
    {0x2640, 0},      {0x266A, 0},      {0x266B, 0x266C}, {0x263C, 0},
    {0x25B6, 0x25BA}, {0x25C0, 0x25C4}, {0x2195, 0},      {0x203C, 0},
    {0x00B6, 0},      {0x00A7, 0},      {0x25AC, 0},      {0x21A8, 0},
    {0x2191, 0},      {0x2193, 0},      {0x2192, 0},      {0x2190, 0},
    {0x221F, 0x2319}, {0x2194, 0},      {0x25B2, 0},      {0x25BC, 0},
};
constexpr std::uint32_t kHouse = 0x2302;  // DOS 0x7F
constexpr std::uint32_t kEuro = 0x20AC;

// A value outside the enum gets the row of None, so the reference is valid for any input.
const PageInfo& info(CodePage page) {
  for (const PageInfo& p : kPages)
    if (p.page == page) return p;
  return kPages[0];
}

bool isDosPage(CodePage page) {
  return page == CodePage::Cp437 || page == CodePage::Cp850 || page == CodePage::Cp866 ||
         page == CodePage::Cp855;
}

// Covers 0x00 to 0x1F and 0x7F to 0x9F. The no-break space 0xA0 is not a control and keeps its
// place.
bool isControl(std::uint32_t u) { return u < 0x20 || (u >= 0x7F && u < 0xA0); }

}  // namespace

const char* codePageIconvName(CodePage page) { return info(page).iconvName; }
const char* codePageLabel(CodePage page) { return info(page).label; }
const char* codePageName(CodePage page) { return info(page).name; }
int codePageRecodeNumber(CodePage page) { return info(page).recodeNumber; }

int codePageIndex(CodePage page) { return static_cast<int>(page); }

// Reverses codePageIndex. An index out of range, such as -1 or 9, returns false and leaves *page
// alone.
bool codePageFromIndex(int index, CodePage* page) {
  if (index < 0 || index >= kCodePageCount) return false;
  *page = kPages[index].page;
  return true;
}

bool parseCodePageName(const char* text, CodePage* page) {
  if (text == nullptr) return false;
  char folded[24];
  std::size_t n = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    const char c = *p;
    if (c == '-' || c == '_' || c == ' ') continue;
    // One place is kept for the terminator, so 23 folded characters fit and a 24th ends the parse.
    if (n + 1 >= sizeof folded) return false;  // longer than any name
    // Folds ASCII letters by hand, so the result does not depend on the locale.
    folded[n++] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  folded[n] = '\0';
  for (const Alias& a : kAliases) {
    if (std::strcmp(a.folded, folded) == 0) {
      *page = a.page;
      return true;
    }
  }
  return false;
}

std::string knownCodePageNames() {
  std::string names;
  // Starts after None, which the closing text names itself.
  for (int i = 1; i < kCodePageCount; ++i) {
    names += kPages[i].name;
    names += ", ";
  }
  return names + "none (also cp866, IBM866, KOI8R, windows-1251 and the like)";
}

void finishCodePageTable(CodePage page, const std::uint32_t iconvChars[256],
                         CodePageTable* table) {
  // Clears both halves first: None returns with this empty table, and second stays 0 outside the
  // DOS control range.
  std::memset(table, 0, sizeof *table);
  if (page == CodePage::None) return;
  for (int b = 0; b < 256; ++b) {
    const std::uint32_t u = iconvChars[b];
    table->main[b] = isControl(u) || u > 0x10FFFF ? 0 : u;
  }
  // Must come after the loop above, which writes 0 for these control codes and would wipe the
  // graphics. On a DOS page code 0x0E ends up with U+266B and, as second, U+266C.
  if (isDosPage(page)) {
    for (int b = 0; b < 32; ++b) {
      table->main[b] = kDosControls[b][0];
      table->second[b] = kDosControls[b][1];
    }
    table->main[0x7F] = kHouse;
  }
  if (page == CodePage::MacCyrillic) table->main[0xFF] = kEuro;
}

bool codeHasChar(const CodePageTable& table, int code, std::uint32_t u) {
  // Zero marks an unused entry, so without this test nearly every code would seem to have
  // character 0.
  if (code < 0 || code > 255 || u == 0) return false;
  return table.main[code] == u || table.second[code] == u;
}

// Looking at main is enough, since finishCodePageTable gives no code a second character without a
// main one.
bool tableIsEmpty(const CodePageTable& table) {
  for (int b = 0; b < 256; ++b)
    if (table.main[b] != 0) return false;
  return true;
}
