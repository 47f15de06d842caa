/*
 * Moves a font offset through the data and picks a neighbouring code page row. moveOffset turns a
 * key's step into a byte distance and hands it to stepBack or stepForward, which change the
 * caller's offset in place. The two ends differ: a step back is shortened to land on 0, a step
 * forward is taken whole or not at all.
 */
#include "core/table/navigation.h"

#include "core/viotbl/vio_chain.h"

bool stepBack(std::uint32_t& offset, std::uint32_t step, std::uint32_t fileSize) {
  if (fileSize == 0 || offset == 0) return false;
  offset = offset <= step ? 0 : offset - step;
  return true;
}

bool stepForward(std::uint32_t& offset, std::uint32_t step, std::uint32_t fileSize) {
  // The second test also keeps fileSize - offset from wrapping. With 100 bytes and offset 90, step
  // 9 goes to 99 and step 10 is refused.
  if (fileSize == 0 || offset >= fileSize) return false;
  // offset + step >= fileSize, written so that the sum cannot overflow.
  if (step >= fileSize - offset) return false;
  offset += step;
  return true;
}

bool moveOffset(OffsetStep step, std::uint32_t fileSize, std::uint32_t glyphBytes,
                std::uint32_t& offset) {
  // A column of the table is 16 glyphs, a whole font 256; a glyph takes at
  // most 4 * 32 bytes, so the steps stay far below 32 bits.
  const std::uint32_t column = 16 * glyphBytes;
  const std::uint32_t font = 256 * glyphBytes;
  switch (step) {
    case OffsetStep::kByteBack: return stepBack(offset, 1, fileSize);
    case OffsetStep::kByteOn: return stepForward(offset, 1, fileSize);
    case OffsetStep::kGlyphBack: return stepBack(offset, glyphBytes, fileSize);
    case OffsetStep::kGlyphOn: return stepForward(offset, glyphBytes, fileSize);
    case OffsetStep::kColumnBack: return stepBack(offset, column, fileSize);
    case OffsetStep::kColumnOn: return stepForward(offset, column, fileSize);
    case OffsetStep::kFontBack: return stepBack(offset, font, fileSize);
    case OffsetStep::kFontOn: return stepForward(offset, font, fileSize);
  }
  return false;
}

unsigned neighbourCodePageRow(const CodePageFonts* table, std::uint16_t count,
                              std::int32_t codePage, bool forward) {
  int found = -1;
  for (unsigned i = 0; i < count; ++i) {
    // No break, so the last match stays: with the code page in rows 1 and 2 of 4, forward gives
    // row 3.
    if (static_cast<std::int32_t>(table[i].codePage) == codePage) found = static_cast<int>(i);
  }
  if (found < 0) return forward ? 0 : count - 1u;
  const unsigned row = static_cast<unsigned>(found);
  if (forward) return row + 1 == count ? 0 : row + 1;
  // Row 0 becomes count before the subtraction, which would otherwise wrap below zero.
  return (row == 0 ? count : row) - 1;
}
