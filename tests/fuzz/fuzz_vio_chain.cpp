// Fuzz target: the VIOTBL chain test and directory walk on arbitrary bytes,
// held in a heap block of exactly their length, so that AddressSanitizer
// sees any read past the end. Every listed font offset must point into the
// data.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "state/vio_directory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t length) {
  if (length > 0xFFFFFFFFu) return 0;
  std::vector<std::uint8_t> buffer(input, input + length);
  const std::uint8_t* data = buffer.data();
  const auto size = static_cast<std::uint32_t>(length);

  isVioChain(data, size);
  const unsigned count = countCodePages(data, size);
  if (count > 256) std::abort();
  if (count == 0) return 0;
  std::vector<CodePageFonts> rows(count);
  buildCodePageFonts(data, size, rows.data(), static_cast<std::uint16_t>(count));
  for (const CodePageFonts& row : rows) {
    if (row.codePage == 0 || row.codePage > 0xFFFF) std::abort();  // every counted row is filled
    for (std::uint32_t offset :
         {row.font8x8, row.font9x8, row.font8x14, row.font9x14, row.font8x16, row.font9x16}) {
      // A font lies behind its 24-byte entry header (the first entry starts
      // at 1 or later), inside the data.
      if (offset != 0 && (offset < 24 + 1 || offset > size)) std::abort();
    }
  }
  return 0;
}
