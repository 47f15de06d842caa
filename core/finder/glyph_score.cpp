#include "core/finder/glyph_score.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/finder/braille.h"
#include "core/finder/letter_model.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace finder {
namespace {

constexpr unsigned kFirstPrintable = 0x21;
constexpr unsigned kPrintableCount = 0x7F - kFirstPrintable;  // 94
constexpr unsigned kMaxHeight = 32;
// The capitals of a font: at most this many without a blank top or bottom
// row, and at most this many blank in the cell's middle row (every capital
// of the console fonts has ink there: its stems cross it).
constexpr int kMostWithoutMargin = 8, kMostBlankMiddles = 2;
// The second 256 glyphs of a font of 512 have at least this many drawn
// glyphs, their row profile (the share of drawn glyphs with ink in each
// row) follows the first 256's, correlated at least this much, and at
// least k512Kin distinct ones of them repeat rows of first-half glyphs
// (kinGlyphs). Stretches of programs and libraries placed behind a font
// have row profiles that correlate as well (0.96 for some string tables
// behind an 8x8 font), but share rows with at most 19 of its glyphs
// (sampled over ls, bash, gdb, cmake, python3.11, libc, libstdc++,
// libcrypto and Qt6Core behind the console fonts); the 512-glyph console
// fonts have 32 and more, but for three whose second half is mostly
// uninitialised bytes.
constexpr unsigned k512Drawn = 96;
constexpr double k512Correlation = 0.75;
constexpr unsigned k512Kin = 32;
const ScoreWeights& W = kScoreWeights;
const NineWeights& N = kNineWeights;

// Two rows differ in at most two pixels (without a popcount instruction,
// which the baseline x86-64 target lacks).
bool nearRows(unsigned a, unsigned b) {
  unsigned x = a ^ b;
  x &= x - 1;
  x &= x - 1;
  return x == 0;
}

double clamp01(double x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }

// 0 at or below floor, rising linearly to 1 at floor + ramp.
double ramp(double x, double floor, double width) { return clamp01((x - floor) / width); }

// 1 inside [low, high], falling linearly to 0 at lowest and highest.
double plateau(double x, double lowest, double low, double high, double highest) {
  if (x <= lowest || x >= highest) return 0;
  if (x < low) return (x - lowest) / (low - lowest);
  if (x > high) return (highest - x) / (highest - high);
  return 1;
}

bool glyphBlank(const std::uint8_t* rows, unsigned height) {
  for (unsigned r = 0; r < height; ++r)
    if (rows[r] != 0) return false;
  return true;
}

// glyphBlank for a glyph with 15 readable bytes behind it, 16 rows at a
// time where the compiler offers SSE2.
bool glyphBlankFast(const std::uint8_t* rows, unsigned height) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  unsigned r = 0;
  for (; r + 16 <= height; r += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows + r));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)) != 0xFFFF) return false;
  }
  if (r == height) return true;
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows + r));
  const unsigned want = (1u << (height - r)) - 1;
  return (static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero))) & want) == want;
#else
  return glyphBlank(rows, height);
#endif
}

// Fraction of ink row pairs that differ in at most two pixels; 0 when there
// are too few pairs to judge (minPairs).
double smoothness(const RowStats& stats, unsigned minPairs) {
  if (stats.inkPairs < minPairs || stats.inkPairs == 0) return 0;
  return static_cast<double>(stats.smoothPairs) / stats.inkPairs;
}

// Adds points for a test and its reason bit when it earned at least half.
void award(Candidate& c, double& total, double points, double maximum, std::uint32_t reason) {
  total += points;
  if (points >= maximum / 2) c.reasons |= reason;
}

unsigned bitCount(std::uint32_t x) {  // no popcount instruction on the baseline target
  x = x - ((x >> 1) & 0x55555555u);
  x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0Fu;
  return (x * 0x01010101u) >> 24;
}

#if defined(__SSE2__)
// Per height, bytes of 0xFF where row i of the capitals' rows (26 glyphs
// from 'A') and row i + 1 lie in one glyph, up to whole 16-byte blocks.
struct CapitalMasks {
  static constexpr unsigned kBytes = (26 * kMaxHeight + 15) / 16 * 16;
  alignas(16) std::uint8_t bytes[kMaxHeight + 1][kBytes] = {};
  CapitalMasks() {
    for (unsigned h = 1; h <= kMaxHeight; ++h)
      for (unsigned i = 0; i + 1 < 26 * h; ++i) bytes[h][i] = i % h != h - 1 ? 0xFF : 0;
  }
  static unsigned blockBytes(unsigned h) { return (26 * h + 15) / 16 * 16; }
};

const CapitalMasks& capitalMasks() {
  static const CapitalMasks masks;
  return masks;
}

// Adds the row pairs of 16 rows a and their successors b among valid (0xFF
// lanes): both rows with ink, and of those the ones within two pixels of
// each other, counted per byte lane (a lane of 0xFF counts one).
void addPairLanes(__m128i a, __m128i b, __m128i valid, __m128i& pairCount, __m128i& smoothCount) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i ones = _mm_set1_epi8(-1);
  const __m128i blank = _mm_or_si128(_mm_cmpeq_epi8(a, zero), _mm_cmpeq_epi8(b, zero));
  const __m128i pair = _mm_andnot_si128(blank, valid);
  __m128i x = _mm_xor_si128(a, b);
  x = _mm_and_si128(x, _mm_add_epi8(x, ones));  // clears the lowest set bit
  x = _mm_and_si128(x, _mm_add_epi8(x, ones));
  const __m128i near = _mm_and_si128(pair, _mm_cmpeq_epi8(x, zero));
  pairCount = _mm_sub_epi8(pairCount, pair);
  smoothCount = _mm_sub_epi8(smoothCount, near);
}

unsigned laneSum(__m128i sums) {  // of the two halves of _mm_sad_epu8
  return static_cast<unsigned>(_mm_cvtsi128_si32(sums) +
                               _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums)));
}

// Both counts over the pairs rows[i], rows[i + 1] where same[i] is 0xFF, for
// i < bytes (a multiple of 16, at most 255 * 16).
void pairBlocks(const std::uint8_t* rows, const std::uint8_t* same, unsigned bytes,
                unsigned& pairs, unsigned& smooth) {
  const __m128i zero = _mm_setzero_si128();
  __m128i pairCount = zero, smoothCount = zero;
  for (unsigned i = 0; i < bytes; i += 16) {
    addPairLanes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rows + i)),
                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows + i + 1)),
                 _mm_load_si128(reinterpret_cast<const __m128i*>(same + i)), pairCount,
                 smoothCount);
  }
  pairs = laneSum(_mm_sad_epu8(pairCount, zero));
  smooth = laneSum(_mm_sad_epu8(smoothCount, zero));
}

// Both counts over all pairs rows[i], rows[i + 1] for i < bytes; reads up
// to rows + bytes + 15.
void pairRun(const std::uint8_t* rows, unsigned bytes, unsigned& pairs, unsigned& smooth) {
  alignas(16) static constexpr std::uint8_t kTail[32] = {
      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  const __m128i zero = _mm_setzero_si128();
  __m128i pairTotal = zero, smoothTotal = zero;
  for (unsigned start = 0; start < bytes; start += 16 * 255) {
    __m128i pairCount = zero, smoothCount = zero;  // at most 255 per lane
    const unsigned stop = std::min(bytes, start + 16 * 255);
    for (unsigned i = start; i < stop; i += 16) {
      const __m128i valid =
          stop - i >= 16 ? _mm_set1_epi8(-1)
                         : _mm_loadu_si128(reinterpret_cast<const __m128i*>(kTail + 16 - (stop - i)));
      addPairLanes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rows + i)),
                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows + i + 1)), valid,
                   pairCount, smoothCount);
    }
    pairTotal = _mm_add_epi64(pairTotal, _mm_sad_epu8(pairCount, zero));
    smoothTotal = _mm_add_epi64(smoothTotal, _mm_sad_epu8(smoothCount, zero));
  }
  pairs = laneSum(pairTotal);
  smooth = laneSum(smoothTotal);
}
#endif

// The adjacent row pairs within the capitals A..Z that both have ink, and
// how many of them differ in at most two pixels. capitals is glyph 'A';
// the glyphs up to 0x7F are readable, which covers the blocks read past 'Z'.
void capitalPairs(const std::uint8_t* capitals, unsigned height, unsigned& pairs,
                  unsigned& smooth) {
#if defined(__SSE2__)
  if (height <= kMaxHeight) {
    return pairBlocks(capitals, capitalMasks().bytes[height], CapitalMasks::blockBytes(height),
                      pairs, smooth);
  }
#endif
  pairs = smooth = 0;
  for (unsigned g = 0; g < 26; ++g) {
    const std::uint8_t* rows = capitals + g * height;
    for (unsigned r = 1; r < height; ++r) {
      if (rows[r] == 0 || rows[r - 1] == 0) continue;
      ++pairs;
      smooth += nearRows(rows[r], rows[r - 1]);
    }
  }
}

// One glyph's rows as bits: bit r of ink set when row r has ink, bit r of
// smooth when rows r - 1 and r both have ink and differ in at most two
// pixels.
struct GlyphBits {
  std::uint32_t ink = 0, smooth = 0;
};

GlyphBits glyphBits(const std::uint8_t* rows, unsigned height) {
  GlyphBits bits;
  for (unsigned r = 0; r < height; ++r) {
    if (rows[r] == 0) continue;
    bits.ink |= 1u << r;
    if (r > 0 && rows[r - 1] != 0 && nearRows(rows[r], rows[r - 1])) bits.smooth |= 1u << r;
  }
  return bits;
}

// Blank, or drawn with mostly smooth row pairs (a glyph of one or two ink
// rows, a dash or an underline, has few pairs).
bool rowShaped(const GlyphBits& g) {
  if (g.ink == 0) return true;
  const unsigned pairs = bitCount(g.ink & (g.ink << 1));
  return pairs == 0 ? bitCount(g.ink) <= 2 : bitCount(g.smooth) * 2 >= pairs;
}

// What the drawn range takes: row shaped, or drawn with a blank top or
// bottom row (most letters; random bytes almost never).
bool glyphLike(const GlyphBits& g, unsigned height) {
  return rowShaped(g) || (g.ink & 1u) == 0 || (g.ink & (1u << (height - 1))) == 0;
}

void addGlyphBits(const GlyphBits& g, unsigned height, RowStats& stats) {
  ++stats.glyphs;
  if (rowShaped(g)) ++stats.rowShapedGlyphs;
  if (g.ink == 0) return;
  const std::uint32_t ink = g.ink;
  ++stats.drawnGlyphs;
  stats.inkRows += bitCount(ink);
  stats.inkPairs += bitCount(ink & (ink << 1));
  stats.smoothPairs += bitCount(g.smooth);
  const std::uint32_t top = 1u, bottom = 1u << (height - 1);
  if ((ink & top) == 0 || (ink & bottom) == 0) ++stats.marginGlyphs;
  // Ink in the edge row, a blank row next to it, and more ink further in.
  const bool cutTop = (ink & top) != 0 && (ink & (top << 1)) == 0 && (ink >> 2) != 0;
  const bool cutBottom = (ink & bottom) != 0 && (ink & (bottom >> 1)) == 0 &&
                         (ink & ((bottom >> 1) - 1)) != 0;
  if (cutTop || cutBottom) ++stats.cutGlyphs;
}

// The glyph bits of count consecutive glyphs at first (count * height
// bytes, all readable), with SSE2 compares 16 rows at a time where the
// compiler offers them.
void rangeBits(const std::uint8_t* first, unsigned count, unsigned height, GlyphBits* out) {
#if defined(__SSE2__)
  const unsigned bytes = count * height;
  // 16 rows to a word, one word to spare for the last glyph's read.
  std::uint16_t ink[(256 * kMaxHeight) / 16 + 2], smooth[(256 * kMaxHeight) / 16 + 2];
  const unsigned blocks = bytes / 16;
  const __m128i zero = _mm_setzero_si128();
  const __m128i ones = _mm_set1_epi8(-1);
  __m128i before = zero;
  for (unsigned i = 0; i < blocks; ++i) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + 16 * i));
    const __m128i b = _mm_or_si128(_mm_slli_si128(a, 1), _mm_srli_si128(before, 15));
    const __m128i blank = _mm_cmpeq_epi8(a, zero);
    const __m128i pairBlank = _mm_or_si128(blank, _mm_cmpeq_epi8(b, zero));
    __m128i x = _mm_xor_si128(a, b);
    x = _mm_and_si128(x, _mm_add_epi8(x, ones));
    x = _mm_and_si128(x, _mm_add_epi8(x, ones));
    const __m128i near = _mm_andnot_si128(pairBlank, _mm_cmpeq_epi8(x, zero));
    ink[i] = static_cast<std::uint16_t>(~_mm_movemask_epi8(blank));
    smooth[i] = static_cast<std::uint16_t>(_mm_movemask_epi8(near));
    before = a;
  }
  // The rest, byte by byte.
  std::uint16_t tailInk = 0, tailSmooth = 0;
  for (unsigned i = blocks * 16; i < bytes; ++i) {
    const unsigned bit = i % 16;
    if (first[i] == 0) continue;
    tailInk |= static_cast<std::uint16_t>(1u << bit);
    if (i > 0 && first[i - 1] != 0 && nearRows(first[i], first[i - 1]))
      tailSmooth |= static_cast<std::uint16_t>(1u << bit);
  }
  ink[blocks] = tailInk;
  smooth[blocks] = tailSmooth;
  ink[blocks + 1] = smooth[blocks + 1] = 0;
  const std::uint64_t mask = (std::uint64_t{1} << height) - 1;
  for (unsigned g = 0; g < count; ++g) {
    const unsigned bit = g * height, word = bit / 16, shift = bit % 16;
    // Up to 15 + 32 bits: three words.
    auto take = [&](const std::uint16_t* w) {
      const std::uint64_t three = w[word] | (std::uint64_t{w[word + 1]} << 16) |
                                  (word + 2 <= blocks + 1 ? std::uint64_t{w[word + 2]} << 32 : 0);
      return static_cast<std::uint32_t>((three >> shift) & mask);
    };
    out[g].ink = take(ink);
    // A glyph's first row pairs with the previous glyph's last: not counted.
    out[g].smooth = take(smooth) & ~1u;
  }
#else
  for (unsigned g = 0; g < count; ++g) out[g] = glyphBits(first + g * height, height);
#endif
}

// The share of the drawn glyphs of 256 at font with ink in each row; the
// count of drawn glyphs.
unsigned rowProfile(const std::uint8_t* font, unsigned height, double* share) {
  unsigned rows[kMaxHeight] = {}, drawn = 0;
  for (unsigned g = 0; g < 256; ++g) {
    const std::uint8_t* glyph = font + g * height;
    bool any = false;
    for (unsigned r = 0; r < height; ++r) {
      rows[r] += glyph[r] != 0;
      any = any || glyph[r] != 0;
    }
    drawn += any;
  }
  for (unsigned r = 0; r < height; ++r) share[r] = drawn == 0 ? 0 : rows[r] / double(drawn);
  return drawn;
}

bool sameRowProfile(const std::uint8_t* first, const std::uint8_t* second, unsigned height) {
  double a[kMaxHeight], b[kMaxHeight];
  rowProfile(first, height, a);
  if (rowProfile(second, height, b) < k512Drawn) return false;
  double meanA = 0, meanB = 0;
  for (unsigned r = 0; r < height; ++r) {
    meanA += a[r] / height;
    meanB += b[r] / height;
  }
  double cross = 0, varA = 0, varB = 0;
  for (unsigned r = 0; r < height; ++r) {
    cross += (a[r] - meanA) * (b[r] - meanB);
    varA += (a[r] - meanA) * (a[r] - meanA);
    varB += (b[r] - meanB) * (b[r] - meanB);
  }
  if (varA <= 0 || varB <= 0) return false;
  return cross * cross >= k512Correlation * k512Correlation * varA * varB && cross > 0;
}

// Up to enough distinct glyphs of the 256 at second that share rows with a
// glyph of the 256 at first: at least three ink rows equal in the same
// places, and more than half of the glyph's ink rows (a row of full ink
// does not count; fill and bar tables have them everywhere). An accented
// letter keeps its base letter's rows, a Cyrillic or Greek capital those
// of its Latin twin, line drawing the first half's line drawing.
// The first half's glyphs are indexed by row and byte, so that a glyph of
// the second half meets only those with one of its rows.
unsigned kinGlyphs(const std::uint8_t* first, const std::uint8_t* second, unsigned height,
                   unsigned enough) {
  // Per row: the first-half glyphs sorted by their byte in it, and where
  // each byte value's glyphs start.
  std::uint16_t start[kMaxHeight][257];
  std::uint8_t byByte[kMaxHeight][256];
  for (unsigned r = 0; r < height; ++r) {
    std::uint16_t count[257] = {};
    for (unsigned f = 0; f < 256; ++f) ++count[first[f * height + r] + 1u];
    for (unsigned v = 1; v <= 256; ++v) count[v] = static_cast<std::uint16_t>(count[v] + count[v - 1]);
    std::copy(count, count + 257, start[r]);
    for (unsigned f = 0; f < 256; ++f) byByte[r][count[first[f * height + r]]++] = static_cast<std::uint8_t>(f);
  }
  std::uint64_t found[256];
  std::uint8_t same[256] = {};  // rows shared with each first-half glyph
  std::uint8_t met[256];        // the first-half glyphs with any
  unsigned count = 0;
  for (unsigned g = 0; g < 256 && count < enough; ++g) {
    const std::uint8_t* rows = second + g * height;
    unsigned ink = 0;
    for (unsigned r = 0; r < height; ++r) ink += rows[r] != 0;
    if (ink < 3) continue;
    unsigned metCount = 0;
    bool kin = false;
    for (unsigned r = 0; r < height; ++r) {
      const unsigned v = rows[r];
      if (v == 0 || v == 0xFF) continue;
      for (unsigned i = start[r][v]; i < start[r][v + 1]; ++i) {
        const std::uint8_t f = byByte[r][i];
        if (same[f]++ == 0) met[metCount++] = f;
        kin = kin || (same[f] >= 3 && same[f] * 2u > ink);
      }
    }
    for (unsigned i = 0; i < metCount; ++i) same[met[i]] = 0;
    if (!kin) continue;
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the rows
    for (unsigned r = 0; r < height; ++r) h = (h ^ rows[r]) * 1099511628211ull;
    if (std::find(found, found + count, h) == found + count) found[count++] = h;
  }
  return count;
}

// The ink row pairs the 26 capitals of a font have at least: each keeps
// ink in a third of its rows and more (the small letters of the tall Thai
// console fonts, a little over), nearly all of them continuous, so about
// (height - 3) / 3 pairs (sparse tables of small numbers have far fewer).
unsigned leastCapitalPairs(unsigned height) { return height > 3 ? 26 * (height - 3) / 3 : 0; }

}  // namespace

void addGlyph(const std::uint8_t* rows, unsigned height, RowStats& stats) {
  addGlyphBits(glyphBits(rows, height), height, stats);
}

bool mayBeFont(const std::uint8_t* space, unsigned height) {
  return (marginViews(space, 1, height) & 1u) != 0 && mayBeFontPastMargins(space, height);
}

bool mayBeFontPastMargins(const std::uint8_t* space, unsigned height) {
  if (!glyphBlank(space, height)) return false;
  // The capitals' rows mostly continue; code and random bytes fail here.
  const std::uint8_t* capitals = space + ('A' - 0x20) * height;
  unsigned pairs = 0, smooth = 0;
  capitalPairs(capitals, height, pairs, smooth);
  if (pairs < leastCapitalPairs(height) || smooth * 5 < pairs * 2) return false;
  unsigned blanks = 0;
  for (unsigned g = 1; g <= kPrintableCount; ++g) {
    // Glyphs up to 0x7F are readable: the fast test's 16 bytes fit for all
    // but the last of the shortest fonts.
    const std::uint8_t* glyph = space + g * height;
    const bool blank = (g + 1) * height + 15 <= 0x60 * height ? glyphBlankFast(glyph, height)
                                                             : glyphBlank(glyph, height);
    if (blank && ++blanks > 4) return false;
  }
  return true;
}

std::uint32_t marginViews(const std::uint8_t* space, unsigned count, unsigned height) {
  if (count == 0) return 0;
  if (count > 32) count = 32;
  const std::uint8_t* capitals = space + ('A' - 0x20) * height;
  std::uint32_t pass = 0;
#if defined(__SSE2__)
  // 16 views side by side: lane i is the view at space + i, its capital g's
  // first row at capitals + g * height + i.
  const __m128i zero = _mm_setzero_si128();
  const __m128i limit = _mm_set1_epi8(kMostWithoutMargin);
  const __m128i midLimit = _mm_set1_epi8(kMostBlankMiddles);
  for (unsigned base = 0; base < count; base += 16) {
    __m128i noMargin = zero, blankMiddle = zero;
    for (unsigned g = 0; g < 26; ++g) {
      const std::uint8_t* top = capitals + g * height + base;
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + height - 1));
      const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + height / 2));
      const __m128i margin = _mm_or_si128(_mm_cmpeq_epi8(a, zero), _mm_cmpeq_epi8(b, zero));
      noMargin = _mm_sub_epi8(noMargin, _mm_andnot_si128(margin, _mm_set1_epi8(-1)));
      blankMiddle = _mm_sub_epi8(blankMiddle, _mm_cmpeq_epi8(m, zero));
    }
    const __m128i bad = _mm_or_si128(_mm_cmpgt_epi8(noMargin, limit), _mm_cmpgt_epi8(blankMiddle, midLimit));
    const auto fails = static_cast<std::uint32_t>(_mm_movemask_epi8(bad));
    pass |= (~fails & 0xFFFFu) << base;
  }
  if (count < 32) pass &= (1u << count) - 1;
#else
  for (unsigned i = 0; i < count; ++i) {
    unsigned noMargin = 0, blankMiddle = 0;
    for (unsigned g = 0; g < 26; ++g) {
      const std::uint8_t* rows = capitals + g * height + i;
      noMargin += rows[0] != 0 && rows[height - 1] != 0;
      blankMiddle += rows[height / 2] == 0;
    }
    if (noMargin <= kMostWithoutMargin && blankMiddle <= kMostBlankMiddles) pass |= 1u << i;
  }
#endif
  return pass;
}

bool anyMayBeFont(const std::uint8_t* space, unsigned count, unsigned height) {
  if (count == 0) return false;
#if defined(__SSE2__)
  // Every pair of one of the views lies among the pairs of the bytes from
  // the first one's 'A' to the last one's 'Z'. A view that passes has
  // leastCapitalPairs pairs and two in five of its pairs smooth.
  unsigned pairs = 0, smooth = 0;
  pairRun(space + ('A' - 0x20) * height, (count - 1) + 26 * height - 1, pairs, smooth);
  const unsigned least = leastCapitalPairs(height);
  // A view's pairs are the union's but for the count - 1 bytes it does not
  // reach and the 25 pairs across its glyphs' boundaries, so it has at
  // least pairs - count - 24 of them, and two in five of those smooth.
  const unsigned outside = count + 24;
  const unsigned viewPairs = pairs > outside ? pairs - outside : 0;
  return pairs >= least && smooth * 5 >= least * 2 && smooth * 5 >= viewPairs * 2;
#else
  (void)space;
  (void)height;
  return true;
#endif
}

namespace {

// The five phases of scoreRows, each over the glyph bits of one view.

// The rows that the printable glyphs leave blank nearly always are the
// font's margins; the others are its envelope.
std::uint32_t inkEnvelope(const GlyphBits* bits, unsigned height) {
  unsigned rowInk[kMaxHeight] = {}, inked = 0;
  for (unsigned g = kFirstPrintable; g < 0x7F; ++g) {
    if (bits[g].ink == 0) continue;
    ++inked;
    for (unsigned r = 0; r < height; ++r) rowInk[r] += (bits[g].ink >> r) & 1u;
  }
  std::uint32_t envelope = 0;
  for (unsigned r = 0; r < height; ++r)
    if (rowInk[r] * kScoreWeights.marginRowShare > inked) envelope |= 1u << r;
  return envelope;
}

struct CodeRange {
  unsigned first = 0x20, last = 0x7E;
};

// The drawn range, outwards from the printable glyphs glyph by glyph over
// the codes lowest..highest that lie in the data: a glyph of the range is
// row shaped or keeps to the envelope (line drawing reaches every row);
// blank glyphs are bridged, and up to kScoreWeights.drawnRangeGap others.
CodeRange drawnRange(const GlyphBits* bits, unsigned lowest, unsigned highest,
                     std::uint32_t envelope, unsigned height, const std::uint8_t* space,
                     std::uint32_t spaceAt, std::uint64_t after) {
  const unsigned gapMost = kScoreWeights.drawnRangeGap;
  auto inRange = [&](unsigned code) {
    const GlyphBits& g = bits[code];
    return g.ink != 0 && (rowShaped(g) || (glyphLike(g, height) && (g.ink & ~envelope) == 0));
  };
  CodeRange range;
  bool upToEnd = true;
  for (unsigned code = 0x7F, gap = 0; code <= 255; ++code) {
    if (code > highest || gap == gapMost) {
      upToEnd = false;
      break;
    }
    if (bits[code].ink == 0) continue;
    if (!inRange(code)) {
      ++gap;
      continue;
    }
    gap = 0;
    range.last = code;
  }
  bool downToStart = true;
  for (int code = 0x1F, gap = 0; code >= 0; --code) {
    if (code < static_cast<int>(lowest) || gap == static_cast<int>(gapMost)) {
      downToStart = false;
      break;
    }
    if (bits[code].ink == 0) continue;
    if (!inRange(static_cast<unsigned>(code))) {
      ++gap;
      continue;
    }
    gap = 0;
    range.first = static_cast<unsigned>(code);
  }
  // A range that reaches code 0 or 255 with fewer than a gap of other
  // glyphs on the way is the whole font (only its end glyphs are odd or
  // blank), unless only blank glyphs lead there and the data beyond is
  // blank too: a font in a zero-filled region.
  const bool blankBefore = spaceAt >= 0x21 * height && glyphBlank(space - 0x21 * height, height);
  const bool blankAfter =
      after / height >= 256 - 0x20 + 1 && glyphBlank(space + (256 - 0x20) * height, height);
  if (downToStart && !(range.first == 0x20 && blankBefore)) range.first = 0;
  if (upToEnd && !(range.last <= 0x7F && blankAfter)) range.last = 255;
  return range;
}

struct ViewStats {
  RowStats printable, range;  // of 0x21..0x7E, and of the drawn range
  unsigned distinct = 0;      // different printable glyphs
  unsigned touching = 0;      // printable neighbours whose ink runs on across the boundary
};

ViewStats viewStats(const GlyphBits* bits, const CodeRange& range, const std::uint8_t* space,
                    unsigned height) {
  ViewStats v;
  std::uint64_t hashes[kPrintableCount];
  for (unsigned g = range.first; g <= range.last; ++g) {
    addGlyphBits(bits[g], height, v.range);
    if (g < kFirstPrintable || g >= 0x7F) continue;
    addGlyphBits(bits[g], height, v.printable);
    const std::uint8_t* rows = space + (g - 0x20) * height;
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the rows
    for (unsigned r = 0; r < height; ++r) h = (h ^ rows[r]) * 1099511628211ull;
    hashes[g - kFirstPrintable] = h;
  }
  std::sort(hashes, hashes + kPrintableCount);
  v.distinct = static_cast<unsigned>(std::unique(hashes, hashes + kPrintableCount) - hashes);
  // Ink in a glyph's last row that runs on into the next glyph's first row:
  // a few glyphs (descenders, line drawing) do that, a view of a taller
  // font as a shorter one does it in every other cell.
  for (unsigned g = kFirstPrintable; g + 1 < 0x7F; ++g)
    v.touching += space[(g - 0x20) * height + height - 1] != 0 && space[(g + 1 - 0x20) * height] != 0;
  return v;
}

// The row tests' points (of 64), their reasons into c.
double rowPoints(Candidate& c, const ViewStats& v, const CodeRange& range, bool spaceBlank,
                 unsigned height) {
  const ScoreWeights& W = kScoreWeights;
  const RowStats& printable = v.printable;
  const double s = smoothness(printable, kPrintableCount);
  const double gate = ramp(s, W.smoothFloor, W.smoothGateRamp);
  const double drawn = printable.drawnGlyphs;
  double total = 0;
  award(c, total, spaceBlank ? W.spaceBlank : 0, W.spaceBlank, kSpaceBlank);
  award(c, total,
        printable.drawnGlyphs == kPrintableCount
            ? W.printableDrawn
            : (printable.drawnGlyphs >= W.nearlyDrawnGlyphs ? W.printableNearlyDrawn : 0),
        W.printableDrawn, kPrintableDrawn);
  award(c, total, W.rowsContinue * ramp(s, W.smoothFloor, W.smoothRamp), W.rowsContinue,
        kRowsContinue);
  if (drawn > 0) {
    award(c, total,
          W.blankEdgeRows * gate * ramp(printable.marginGlyphs / drawn, W.edgeRowsFloor, W.edgeRowsRamp),
          W.blankEdgeRows, kBlankEdgeRows);
    const double share = printable.inkRows / (drawn * height);
    award(c, total,
          W.inkShare * gate *
              plateau(share, W.inkShareLowest, W.inkShareLow, W.inkShareHigh, W.inkShareHighest),
          W.inkShare, kInkShare);
  }
  award(c, total,
        W.glyphsDistinct * gate *
            ramp(v.distinct / double(kPrintableCount), W.distinctFloor, W.distinctRamp),
        W.glyphsDistinct, kGlyphsDistinct);
  const double rangeGlyphs = range.last - range.first + 1;
  award(c, total,
        W.wholeFontDrawn * gate *
            ramp(v.range.rowShapedGlyphs / rangeGlyphs, W.rowShapedFloor, W.rowShapedRamp),
        W.wholeFontDrawn, kWholeFontDrawn);
  const double runOn = ramp(v.touching / double(kPrintableCount), W.runOnFloor, W.runOnRamp);
  award(c, total,
        W.inkInsideCells * gate *
            clamp01(1 - v.range.cutGlyphs * 256.0 / rangeGlyphs / W.cutGlyphsPer256) * (1 - runOn),
        W.inkInsideCells, kInkInsideCells);
  return total * (1 - W.runOnPenalty * runOn);
}

}  // namespace

Candidate scoreRows(const std::uint8_t* data, std::uint32_t size, std::uint32_t spaceAt,
                    unsigned height) {
  Candidate c;
  c.height = static_cast<std::uint8_t>(height);
  c.viewable = height >= 1 && height <= 32;  // the main window shows every 8xN height
  const std::uint8_t* space = data + spaceAt;
  // The codes whose glyphs lie in the data: from lowest to 255.
  const unsigned lowest = 0x20 - std::min<std::uint32_t>(0x20, spaceAt / height);
  const std::uint64_t after = size - spaceAt;  // >= 0x5F * height
  const unsigned highest =
      static_cast<unsigned>(std::min<std::uint64_t>(255, 0x20 + after / height - 1));
  const std::uint8_t* firstGlyph = space - static_cast<std::size_t>(0x20 - lowest) * height;
  GlyphBits bits[256];
  rangeBits(firstGlyph, highest - lowest + 1, height, bits + lowest);

  const std::uint32_t envelope = inkEnvelope(bits, height);
  const CodeRange range = drawnRange(bits, lowest, highest, envelope, height, space, spaceAt, after);
  const ViewStats stats = viewStats(bits, range, space, height);
  c.rank = rowPoints(c, stats, range, glyphBlank(space, height), height);  // letters not yet counted
  c.firstCode = static_cast<std::uint16_t>(range.first);
  c.lastCode = static_cast<std::uint16_t>(range.last);
  c.offset = spaceAt - (0x20 - range.first) * height;
  return c;
}

void findSecondHalf(const std::uint8_t* data, std::uint32_t size, Candidate& c) {
  const unsigned height = c.height;
  // A whole font, with 256 glyphs more behind it.
  if (c.firstCode != 0 || c.lastCode != 255 || c.offset > size ||
      (size - c.offset) / height < 512) {
    return;
  }
  const std::uint8_t* font = data + c.offset;
  // A second font right behind the first has letters of its own.
  const std::uint8_t* second = font + 256 * height;
  const bool drawnAlike = sameRowProfile(font, second, height) &&
                          !mayHaveLetters(second + 0x20 * height, height) &&
                          kinGlyphs(font, second, height, k512Kin) >= k512Kin;
  if (drawnAlike || isBrailleSet(second, height)) {
    c.glyphs = 512;
    c.lastCode = 511;
  }
}

bool mayHaveLetters(const std::uint8_t* space, unsigned height) {
  CanonicalLetters letters;
  if (!canonicalLetters(space, height, letters, kLetterSample)) return false;
  return recognisedLetters(letters, 3, kLetterSample) >= kLetterSampleFloor;
}

unsigned fontLetters(const std::uint8_t* space, unsigned height) {
  CanonicalLetters letters;
  if (!canonicalLetters(space, height, letters)) return 0;
  return recognisedLetters(letters);
}

Candidate brailleCandidate(std::uint32_t offset, unsigned height) {
  Candidate c;
  c.offset = offset;
  c.height = static_cast<std::uint8_t>(height);
  c.reasons = kBrailleDots | kGlyphsDistinct | kInkInsideCells;
  c.rank = W.braille;
  c.score = static_cast<std::uint8_t>(W.braille);
  return c;
}

void addLetters(Candidate& c, unsigned recognised) {
  const double share = recognised / double(kModelLetters);
  c.letters = static_cast<std::uint8_t>(recognised);
  double total = c.rank;  // the row tests' points
  double points = W.letters * ramp(share, W.lettersFloor, W.lettersFull - W.lettersFloor);
  if (points >= W.letters / 2) c.reasons |= kLettersRecognised;
  total = (total + points) * ramp(share, W.lettersFloor, W.lettersGateRamp);
  c.rank = total;
  c.score = static_cast<std::uint8_t>(std::min(100.0, total + 0.5));
}

Candidate scoreGlyphView(const std::uint8_t* data, std::uint32_t size, std::uint32_t spaceAt,
                         unsigned height) {
  Candidate c = scoreRows(data, size, spaceAt, height);
  addLetters(c, c.rank >= W.letterStage ? fontLetters(data + spaceAt, height) : 0);
  if (c.score > 0) findSecondHalf(data, size, c);
  return c;
}

Alignment alignmentOf(const std::uint8_t* data, const Candidate& c) {
  const unsigned height = c.height;
  const std::uint8_t* font = data + c.offset;
  const unsigned count = c.lastCode - c.firstCode + 1u;
  Alignment a;
  for (unsigned g = 0; g < count; ++g) {
    const std::uint8_t* rows = font + g * height;
    bool solid = rows[0] != 0;
    for (unsigned r = 1; r < height && solid; ++r) solid = rows[r] == rows[0];
    a.solid += solid;
    a.lastInk += rows[height - 1] != 0;
    if (g + 1 == count || rows[height - 1] == 0 || rows[height] == 0) continue;
    ++a.touching;
    a.smoothTouching += nearRows(rows[height - 1], rows[height]);
  }
  // The capitals' most frequent top and bottom ink rows.
  unsigned tops[kMaxHeight] = {}, bottoms[kMaxHeight] = {};
  const std::uint8_t* capitals = font + ('A' - c.firstCode) * height;
  for (unsigned g = 0; g < 26; ++g) {
    const std::uint8_t* rows = capitals + g * height;
    int top = -1, bottom = -1;
    for (unsigned r = 0; r < height; ++r) {
      if (rows[r] == 0) continue;
      if (top < 0) top = static_cast<int>(r);
      bottom = static_cast<int>(r);
    }
    if (top < 0) continue;
    ++tops[top];
    ++bottoms[bottom];
  }
  const unsigned top = static_cast<unsigned>(std::max_element(tops, tops + height) - tops);
  const unsigned bottom = static_cast<unsigned>(std::max_element(bottoms, bottoms + height) - bottoms);
  const double above = top, below = height - 1.0 - bottom;
  a.topShare = above + below > 0 ? above / (above + below) : kTypicalTopShare;
  return a;
}

bool betterAlignment(const Alignment& a, const Alignment& b) {
  if (a.solid > b.solid + kSolidSlack) return true;
  if (b.solid > a.solid + kSolidSlack) return false;
  if (a.smoothTouching + kTouchingSlack < b.smoothTouching) return true;
  if (b.smoothTouching + kTouchingSlack < a.smoothTouching) return false;
  const double offA = std::abs(a.topShare - kTypicalTopShare);
  const double offB = std::abs(b.topShare - kTypicalTopShare);
  if (offA + kShareSlack < offB) return true;
  if (offB + kShareSlack < offA) return false;
  if (a.touching != b.touching) return a.touching < b.touching;
  return a.lastInk < b.lastInk;
}

namespace {

// The letters among a 9xN list's records must have their shapes: the share
// recognised opens the score as for an 8xN font, and fewer than kNineLetters
// recognised lower it. A list without as many letters cannot reach 50.
constexpr unsigned kNineLetters = 3;
constexpr double kNineWithoutLetters = 0.45;

double nineLetterFactor(const std::uint8_t* data, std::uint32_t offset, unsigned records,
                        unsigned height, Candidate& c) {
  std::uint8_t printable[0x5F * kMaxHeight] = {};
  std::uint64_t present = 0;
  unsigned count = 0;
  for (unsigned k = 0; k < records; ++k) {
    const std::uint8_t* record = data + offset + std::size_t{k} * (height + 1);
    const int letter = modelLetterIndex(record[0]);
    if (letter < 0) continue;
    std::memcpy(printable + (record[0] - 0x20) * height, record + 1, height);
    present |= std::uint64_t{1} << letter;
    ++count;
  }
  if (count < kNineLetters) return kNineWithoutLetters;
  CanonicalLetters letters;
  const unsigned recognised =
      canonicalLetters(printable, height, letters) ? recognisedLetters(letters, 3, present) : 0;
  c.letters = static_cast<std::uint8_t>(recognised);
  const double share = recognised / double(count);
  if (share >= W.lettersFloor + W.lettersGateRamp / 2) c.reasons |= kLettersRecognised;
  return ramp(share, W.lettersFloor, W.lettersGateRamp) *
         std::min(1.0, recognised / double(kNineLetters));
}

}  // namespace

Candidate scoreNineList(const std::uint8_t* data, std::uint32_t size, std::uint32_t offset,
                        unsigned height) {
  Candidate c;
  c.layout = Layout::Nine;
  c.width = 9;
  c.height = static_cast<std::uint8_t>(height);
  c.offset = offset;
  const std::uint32_t record = height + 1;
  RowStats stats;
  std::uint32_t p = offset;
  unsigned previous = 0;
  // A record lies wholly inside the data: p + height < size (no overflow:
  // p < size and height <= 16 while size - p > height is tested first).
  while (p < size && size - p > height && data[p] > previous) {
    previous = data[p];
    addGlyph(data + p + 1, height, stats);
    ++c.records;
    if (size - p <= record) {
      p = size;
      break;
    }
    p += record;
  }
  if (c.records < 3) {
    c.records = 0;
    return c;
  }
  c.reasons |= kAscendingCodes;
  const double s = smoothness(stats, c.records);
  const double gate = ramp(s, N.smoothFloor, N.smoothGateRamp);
  double total = 0;
  award(c, total, N.ascendingCodes * std::min(c.records, N.fullRecords) / double(N.fullRecords),
        N.ascendingCodes, kAscendingCodes);
  award(c, total, p < size && data[p] == 0 ? N.endMark : 0, N.endMark, kEndMark);
  award(c, total, N.rowsContinue * ramp(s, N.smoothFloor, N.smoothRamp), N.rowsContinue,
        kRowsContinue);
  if (stats.drawnGlyphs > 0) {
    const double drawn = stats.drawnGlyphs;
    award(c, total, N.blankEdgeRows * gate * ramp(stats.marginGlyphs / drawn, 0.5, 0.4), N.blankEdgeRows,
          kBlankEdgeRows);
    const double share = stats.inkRows / (drawn * height);
    award(c, total, N.inkShare * gate * plateau(share, 0.15, 0.3, 0.9, 0.97), N.inkShare,
          kInkShare);
    // Blank records carry no glyph: a list of them is no font.
    if (stats.drawnGlyphs < c.records) total *= stats.drawnGlyphs / double(c.records);
    // Three records are the least a list has; a few ascending codes with
    // glyph-like bytes turn up by chance, a long list does not.
    total *= std::min(1.0, c.records / double(N.trustedRecords));
    total *= nineLetterFactor(data, offset, c.records, height, c);
  } else {
    total = 0;
  }
  c.rank = total;
  c.score = static_cast<std::uint8_t>(std::min(100.0, total + 0.5));
  return c;
}

}  // namespace finder
