// The readers of kbd's Unicode maps and console-setup's equivalents, and
// adding what they give to a font's characters, on any text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/interchange/equivalents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::uint32_t chars[256];
  for (int b = 0; b < 256; ++b) chars[b] = static_cast<std::uint32_t>(b);
  CodePageTable table;
  finishCodePageTable(CodePage::Cp437, chars, &table);
  Equivalents equivalents;
  addUnicodeMapEquivalents(text, table, &equivalents);
  addEquivalentClasses(text, &equivalents);
  std::vector<std::vector<std::uint32_t>> glyphChars(512);
  for (int b = 0; b < 256; ++b)
    if (table.main[b] != 0) glyphChars[static_cast<std::size_t>(b)].push_back(table.main[b]);
  applyEquivalents(equivalents, &glyphChars);
  return 0;
}
