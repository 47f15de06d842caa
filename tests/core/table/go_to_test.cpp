// What "Перейти к знаку..." reads from its field, and where a glyph lies.
#include <gtest/gtest.h>

#include <string>

#include "core/table/go_to.h"

namespace {

// A lone digit is read as a number, any other lone character shown as its code point: "7" gives 7,
// "A" gives 0x41. "U+110000" lies one past the last Unicode code point, and "99999999999" does not
// fit 32 bits, so both are refused.
TEST(GoTo, ReadsCharactersNumbersAndRefusesTheRest) {
  const struct {
    std::string text;
    GoToRequest::Kind kind;
    std::uint32_t value;
  } cases[] = {
      {"Ж", GoToRequest::Character, 0x416},
      {" U+0416 ", GoToRequest::Character, 0x416},
      {"u+1f600", GoToRequest::Character, 0x1F600},
      {"A", GoToRequest::Character, 0x41},
      {"7", GoToRequest::Number, 7},
      {"1000", GoToRequest::Number, 1000},
      {"0x3E8", GoToRequest::Number, 1000},
      {"0X10", GoToRequest::Number, 16},
      {"U+110000", GoToRequest::Invalid, 0},
      {"U+", GoToRequest::Invalid, 0},
      {"0xZ", GoToRequest::Invalid, 0},
      {"12a", GoToRequest::Invalid, 0},
      {"AB", GoToRequest::Invalid, 0},
      {"", GoToRequest::Invalid, 0},
      {"99999999999", GoToRequest::Invalid, 0},
  };
  for (const auto& c : cases) {
    const GoToRequest r = parseGoTo(c.text);
    EXPECT_EQ(r.kind, c.kind) << c.text;
    // For refused texts only the kind is checked; the 0 in those rows is a filler.
    if (c.kind != GoToRequest::Invalid) {
      EXPECT_EQ(r.value, c.value) << c.text;
    }
  }
}

// The offset is start plus the whole pages before the glyph, the cell its place in the page. Glyph
// 1000 has 3 pages before it: 32 + 768 * 32 = 24608, cell 1000 - 768 = 232.
TEST(GoTo, AGlyphLiesOnItsPageOf256) {
  const struct {
    std::uint32_t glyph, start, bytes, offset;
    int cell;
  } cases[] = {
      {0, 0, 16, 0, 0},
      {255, 0, 16, 0, 255},
      {256, 0, 16, 4096, 0},
      {1000, 32, 32, 32 + 768 * 32, 232},
  };
  for (const auto& c : cases) {
    const GoToPlace p = placeOfGlyph(c.glyph, c.start, c.bytes);
    EXPECT_EQ(p.offset, c.offset) << c.glyph;
    EXPECT_EQ(p.cell, c.cell) << c.glyph;
  }
}

}  // namespace
