/*
 * Asks the system for the characters of a page's 256 bytes and builds the table from them, or an
 * empty one on failure.
 */
#include "state/code_page_chars.h"

#include <cstdint>

#include "platform/pm.h"

bool loadCodePageTable(CodePage page, CodePageTable* table) {
  ULONG chars[256] = {};
  // CodePage::None needs no query and succeeds with all characters zero.
  if (page != CodePage::None && DosQueryCodePageChars(codePageIconvName(page), chars) != 0) {
    finishCodePageTable(CodePage::None, nullptr, table);
    return false;
  }
  std::uint32_t plain[256];
  for (int b = 0; b < 256; ++b) plain[b] = chars[b];
  finishCodePageTable(page, plain, table);
  return true;
}
