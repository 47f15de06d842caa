// The directory of fonts inside a VIOTBL code-page font file: the chain of
// entries and the table of code pages built from it.
#pragma once

#include <cstdint>

// One directory row: a code page and the offsets of its six fonts in the
// working file (0 = the code page has no font of that size).
struct CodePageFonts {
  std::uint32_t codePage;  // 0 marks a free row
  std::uint32_t font8x8;
  std::uint32_t font9x8;
  std::uint32_t font8x14;
  std::uint32_t font9x14;
  std::uint32_t font8x16;
  std::uint32_t font9x16;
};
static_assert(sizeof(CodePageFonts) == 28);

// data may be null; nothing at or past size is read (bytes there count as
// zero, as the working file's buffer holds them).
int isVioChain(const std::uint8_t* data, std::uint32_t size);
unsigned countCodePages(const std::uint8_t* data, std::uint32_t size);
void buildCodePageFonts(const std::uint8_t* data, std::uint32_t size, CodePageFonts* table,
                        std::uint16_t count);
