#include "core/finder/braille.h"

namespace finder {
namespace {

constexpr unsigned kMaxHeight = 32;
// The bits of the left column's dots from top to bottom, and of the right's.
constexpr unsigned kLeftDots[4] = {0, 1, 2, 6};
constexpr unsigned kRightDots[4] = {3, 4, 5, 7};
// Glyphs other than the union of their dots that a set may have (a font
// with a few glyphs drawn differently is still one).
constexpr unsigned kMostOdd = 8;

struct Dot {
  std::uint8_t columns = 0;                 // the ink of all its rows together
  unsigned top = kMaxHeight, bottom = 0;    // its ink rows, inclusive
};

bool dotOf(const std::uint8_t* rows, unsigned height, Dot& dot) {
  for (unsigned r = 0; r < height; ++r) {
    if (rows[r] == 0) continue;
    dot.columns = static_cast<std::uint8_t>(dot.columns | rows[r]);
    if (dot.top == kMaxHeight) dot.top = r;
    dot.bottom = r;
  }
  return dot.top != kMaxHeight;
}

}  // namespace

bool isBrailleSet(const std::uint8_t* glyphs, unsigned height, BrailleMargins* margins) {
  if (height < 4 || height > kMaxHeight) return false;
  for (unsigned r = 0; r < height; ++r)
    if (glyphs[r] != 0) return false;
  Dot dots[8];
  for (unsigned bit = 0; bit < 8; ++bit)
    if (!dotOf(glyphs + (1u << bit) * height, height, dots[bit])) return false;
  // The columns: each dot of one column in the same pixels, the left column
  // wholly left of the right one (bit 7 of a row is its leftmost pixel).
  const std::uint8_t left = dots[0].columns, right = dots[3].columns;
  for (unsigned k = 0; k < 4; ++k) {
    if (dots[kLeftDots[k]].columns != left || dots[kRightDots[k]].columns != right) return false;
    // Side by side in the same rows, and below the dot above.
    const Dot& a = dots[kLeftDots[k]];
    const Dot& b = dots[kRightDots[k]];
    if (a.top != b.top || a.bottom != b.bottom) return false;
    if (k > 0 && a.top <= dots[kLeftDots[k - 1]].bottom) return false;
  }
  if ((left & right) != 0 || right >= (left & -left)) return false;
  unsigned odd = 0;
  for (unsigned n = 1; n < 256; ++n) {
    const std::uint8_t* glyph = glyphs + n * height;
    bool same = true;
    for (unsigned r = 0; r < height && same; ++r) {
      std::uint8_t want = 0;
      for (unsigned bit = 0; bit < 8; ++bit)
        if ((n >> bit) & 1u) want = static_cast<std::uint8_t>(want | glyphs[(1u << bit) * height + r]);
      same = glyph[r] == want;
    }
    if (!same && ++odd > kMostOdd) return false;
  }
  if (margins != nullptr) {
    margins->top = dots[0].top;
    margins->bottom = height - 1 - dots[6].bottom;
  }
  return true;
}

}  // namespace finder
