/*
 * Reads glyph sides from text through one strict digit reader, readSide; the callers find where
 * each side begins and ends, and write their outputs only once everything has been accepted.
 */
#include "core/font/shape_text.h"

#include "core/font/glyph_shape.h"

namespace {
// The digits from `p` up to `end` (exclusive) as a side of 1 to 32.
bool readSide(const char* p, const char* end, int limit, int* value) {
  // With at most two digits v cannot pass 99, so long input never overflows it. A leading zero is
  // accepted: "08" gives 8.
  if (p == end || end - p > 2) return false;
  int v = 0;
  for (; p != end; ++p) {
    if (*p < '0' || *p > '9') return false;
    v = v * 10 + (*p - '0');
  }
  if (v < 1 || v > limit) return false;
  *value = v;
  return true;
}

const char* endOf(const char* text) {
  while (*text != '\0') ++text;
  return text;
}
}  // namespace

bool parseGlyphSide(const char* text, int* value) {
  if (text == nullptr) return false;
  const char* begin = text;
  while (*begin == ' ' || *begin == '\t') ++begin;
  const char* end = endOf(begin);
  while (end != begin && (end[-1] == ' ' || end[-1] == '\t')) --end;
  return readSide(begin, end, kMaxGlyphWidth, value);
}

bool parseShapeText(const char* text, int* width, int* height) {
  if (text == nullptr) return false;
  const char* x = text;
  while (*x != '\0' && *x != 'x' && *x != 'X') ++x;
  if (*x == '\0') return false;
  int w = 0, h = 0;
  // All the text after the first x has to be the height, so "8x12x" fails: "12x" is longer than
  // two characters.
  if (!readSide(text, x, kMaxGlyphWidth, &w) || !readSide(x + 1, endOf(x + 1), kMaxGlyphHeight, &h)) {
    return false;
  }
  *width = w;
  *height = h;
  return true;
}
