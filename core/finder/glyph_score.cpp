#include "core/finder/glyph_score.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace finder {
namespace {

constexpr unsigned kFirstPrintable = 0x21;
constexpr unsigned kPrintableCount = 0x7F - kFirstPrintable;  // 94

// Two rows differ in at most two pixels (without a popcount instruction,
// which the baseline x86-64 target lacks).
bool nearRows(unsigned a, unsigned b) {
  unsigned x = a ^ b;
  x &= x - 1;
  x &= x - 1;
  return x == 0;
}

double clamp01(double x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }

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

#if defined(__SSE2__)
// Bytes of 0xFF where row i of the capitals' rows (26 glyphs from 'A') and
// row i + 1 lie in one glyph, rounded up to whole 16-byte blocks.
template <unsigned kHeight>
struct SameGlyphMask {
  static constexpr unsigned kBytes = (26 * kHeight + 15) / 16 * 16;
  alignas(16) std::uint8_t bytes[kBytes] = {};
  constexpr SameGlyphMask() {
    for (unsigned i = 0; i + 1 < 26 * kHeight; ++i) bytes[i] = i % kHeight != kHeight - 1 ? 0xFF : 0;
  }
};
constexpr SameGlyphMask<8> kSameGlyph8;
constexpr SameGlyphMask<14> kSameGlyph14;
constexpr SameGlyphMask<16> kSameGlyph16;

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
// how many of them differ in at most two pixels. font holds 0x80 * height
// bytes, which covers the blocks read past 'Z'.
void capitalPairs(const std::uint8_t* font, unsigned height, unsigned& pairs, unsigned& smooth) {
  const std::uint8_t* capitals = font + 'A' * height;
#if defined(__SSE2__)
  switch (height) {
    case 8: return pairBlocks(capitals, kSameGlyph8.bytes, sizeof kSameGlyph8.bytes, pairs, smooth);
    case 14: return pairBlocks(capitals, kSameGlyph14.bytes, sizeof kSameGlyph14.bytes, pairs, smooth);
    case 16: return pairBlocks(capitals, kSameGlyph16.bytes, sizeof kSameGlyph16.bytes, pairs, smooth);
    default: break;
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

unsigned bitCount(std::uint32_t x) {  // no popcount instruction on the baseline target
  x = x - ((x >> 1) & 0x55555555u);
  x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0Fu;
  return (x * 0x01010101u) >> 24;
}

// One glyph by its rows: bit r of ink set when row r has ink, bit r of
// smooth when rows r - 1 and r both have ink and differ in at most two
// pixels.
void addGlyphMasks(std::uint32_t ink, std::uint32_t smoothRows, unsigned height, RowStats& stats) {
  ++stats.glyphs;
  if (ink == 0) {
    ++stats.rowShapedGlyphs;
    return;
  }
  const unsigned inkRows = bitCount(ink);
  const unsigned pairs = bitCount(ink & (ink << 1));
  const unsigned smooth = bitCount(smoothRows);
  ++stats.drawnGlyphs;
  stats.inkRows += inkRows;
  stats.inkPairs += pairs;
  stats.smoothPairs += smooth;
  const std::uint32_t top = 1u, bottom = 1u << (height - 1);
  if ((ink & top) == 0 || (ink & bottom) == 0) ++stats.marginGlyphs;
  // Ink in the edge row, a blank row next to it, and more ink further in.
  const bool cutTop = (ink & top) != 0 && (ink & (top << 1)) == 0 && (ink >> 2) != 0;
  const bool cutBottom = (ink & bottom) != 0 && (ink & (bottom >> 1)) == 0 &&
                         (ink & ((bottom >> 1) - 1)) != 0;
  if (cutTop || cutBottom) ++stats.cutGlyphs;
  // A glyph of one or two ink rows (a dash, an underline) has few pairs.
  if (pairs == 0 ? inkRows <= 2 : smooth * 2 >= pairs) ++stats.rowShapedGlyphs;
}

// The ink and smooth bits of one glyph for addGlyphMasks.
void glyphRowBits(const std::uint8_t* rows, unsigned height, std::uint32_t& ink,
                  std::uint32_t& smooth) {
  ink = smooth = 0;
  for (unsigned r = 0; r < height; ++r) {
    if (rows[r] == 0) continue;
    ink |= 1u << r;
    if (r > 0 && rows[r - 1] != 0 && nearRows(rows[r], rows[r - 1])) smooth |= 1u << r;
  }
}

#if defined(__SSE2__)
// The ink and smooth bits (as for addGlyphMasks) of every row of the 256
// glyphs of a font, 16 rows to a word; height * 16 words.
void fontRowBits(const std::uint8_t* font, unsigned height, std::uint16_t* ink,
                 std::uint16_t* smooth) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i ones = _mm_set1_epi8(-1);
  __m128i before = zero;
  for (unsigned i = 0; i < 16 * height; ++i) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(font + 16 * i));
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
}

// height bits from bit first of a row-bit array.
std::uint32_t rowBits(const std::uint16_t* bits, unsigned first, unsigned height) {
  const unsigned word = first / 16;
  const std::uint32_t both = bits[word] | (static_cast<std::uint32_t>(bits[word + 1]) << 16);
  return (both >> (first % 16)) & ((1u << height) - 1);
}
#endif

}  // namespace

void addGlyph(const std::uint8_t* rows, unsigned height, RowStats& stats) {
  std::uint32_t ink = 0, smooth = 0;
  glyphRowBits(rows, height, ink, smooth);
  addGlyphMasks(ink, smooth, height, stats);
}

bool mayBeFont(const std::uint8_t* font, unsigned height) {
  if (!glyphBlank(font + 0x20 * height, height)) return false;
  // The capital letters: nearly all keep a blank top or bottom row, and
  // their rows mostly continue; code and random bytes fail here at once.
  unsigned noMargin = 0;
  for (unsigned g = 'A'; g <= 'Z'; ++g) {
    const std::uint8_t* rows = font + g * height;
    if (rows[0] != 0 && rows[height - 1] != 0 && ++noMargin > 8) return false;
  }
  unsigned pairs = 0, smooth = 0;
  capitalPairs(font, height, pairs, smooth);
  if (pairs < 26 || smooth * 5 < pairs * 2) return false;
  unsigned blanks = 0;
  for (unsigned g = kFirstPrintable; g < 0x7F; ++g) {
    if (glyphBlank(font + g * height, height) && ++blanks > 4) return false;
  }
  return true;
}

bool anyMayBeFont(const std::uint8_t* font, unsigned count, unsigned height) {
  if (count == 0) return false;
#if defined(__SSE2__)
  // Every pair of one of the fonts lies among the pairs of the bytes from
  // the first one's 'A' to the last one's 'Z'. A font that passes has 26
  // pairs and at least 11 smooth ones (two in five).
  unsigned pairs = 0, smooth = 0;
  pairRun(font + 'A' * height, (count - 1) + 26 * height - 1, pairs, smooth);
  return pairs >= 26 && smooth >= 11;
#else
  (void)font;
  (void)height;
  return true;
#endif
}

Candidate scoreGlyphBlock(const std::uint8_t* font, unsigned height) {
  Candidate c;
  c.height = static_cast<std::uint8_t>(height);
  RowStats printable, whole;
  std::uint64_t hashes[kPrintableCount];
#if defined(__SSE2__)
  // The row bits of all glyphs at once where a glyph fits in 16 rows (one
  // word more for rowBits to read).
  std::uint16_t inkBits[16 * 16 + 1], smoothBits[16 * 16 + 1];
  const bool masked = height <= 16;
  if (masked) {
    fontRowBits(font, height, inkBits, smoothBits);
    inkBits[16 * height] = smoothBits[16 * height] = 0;
  }
#endif
  for (unsigned g = 0; g < 256; ++g) {
    const std::uint8_t* rows = font + g * height;
    std::uint32_t ink = 0, smooth = 0;
#if defined(__SSE2__)
    if (masked) {
      ink = rowBits(inkBits, g * height, height);
      // A glyph's first row pairs with the previous glyph's last: not counted.
      smooth = rowBits(smoothBits, g * height, height) & ~1u;
    } else
#endif
      glyphRowBits(rows, height, ink, smooth);
    addGlyphMasks(ink, smooth, height, whole);
    if (g < kFirstPrintable || g >= 0x7F) continue;
    addGlyphMasks(ink, smooth, height, printable);
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the rows
    for (unsigned r = 0; r < height; ++r) h = (h ^ rows[r]) * 1099511628211ull;
    hashes[g - kFirstPrintable] = h;
  }
  std::sort(hashes, hashes + kPrintableCount);
  const auto distinct = static_cast<unsigned>(std::unique(hashes, hashes + kPrintableCount) - hashes);

  const double s = smoothness(printable, kPrintableCount);
  const double gate = clamp01((s - 0.3) / 0.3);
  const double drawn = printable.drawnGlyphs;
  double total = 0;
  const bool spaceBlank = glyphBlank(font + 0x20 * height, height);
  award(c, total, spaceBlank ? 5 : 0, 5, kSpaceBlank);
  award(c, total, printable.drawnGlyphs == kPrintableCount ? 15 : (printable.drawnGlyphs >= 90 ? 10 : 0),
        15, kPrintableDrawn);
  award(c, total, 25 * clamp01((s - 0.3) / 0.4), 25, kRowsContinue);
  if (drawn > 0) {
    award(c, total, 15 * gate * clamp01((printable.marginGlyphs / drawn - 0.5) / 0.4), 15,
          kBlankEdgeRows);
    const double share = printable.inkRows / (drawn * height);
    award(c, total, 10 * gate * plateau(share, 0.15, 0.3, 0.9, 0.97), 10, kInkShare);
  }
  award(c, total, 10 * gate * clamp01((distinct / double(kPrintableCount) - 0.8) / 0.15), 10,
        kGlyphsDistinct);
  award(c, total, 10 * gate * clamp01((whole.rowShapedGlyphs / 256.0 - 0.5) / 0.4), 10,
        kWholeFontDrawn);
  // Ink in a glyph's last row that runs on into the next glyph's first row:
  // a few glyphs (descenders, line drawing) do that, a view of a taller
  // font as a shorter one does it in every other cell.
  unsigned touching = 0;
  for (unsigned g = kFirstPrintable; g + 1 < 0x7F; ++g)
    touching += font[g * height + height - 1] != 0 && font[(g + 1) * height] != 0;
  const double runOn = clamp01((touching / double(kPrintableCount) - 0.15) / 0.25);
  award(c, total, 10 * gate * clamp01(1 - whole.cutGlyphs / 24.0) * (1 - runOn), 10,
        kInkInsideCells);
  total *= 1 - 0.4 * runOn;
  c.rank = total;
  c.score = static_cast<std::uint8_t>(std::min(100.0, total + 0.5));
  return c;
}

double alignmentKey(const std::uint8_t* font, unsigned height) {
  unsigned full = 0, edgeInk = 0;
  for (unsigned g = 0; g < 256; ++g) {
    const std::uint8_t* rows = font + g * height;
    unsigned ink = 0;
    for (unsigned r = 0; r < height; ++r) ink += rows[r] != 0;
    full += ink == height;
    edgeInk += (rows[0] != 0) + (rows[height - 1] != 0);
  }
  return full * 1024.0 - edgeInk;  // edgeInk <= 512
}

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
  const double gate = clamp01((s - 0.3) / 0.3);
  double total = 0;
  award(c, total, 35 * std::min(c.records, 12u) / 12.0, 35, kAscendingCodes);
  award(c, total, p < size && data[p] == 0 ? 15 : 0, 15, kEndMark);
  award(c, total, 25 * clamp01((s - 0.3) / 0.4), 25, kRowsContinue);
  if (stats.drawnGlyphs > 0) {
    const double drawn = stats.drawnGlyphs;
    award(c, total, 15 * gate * clamp01((stats.marginGlyphs / drawn - 0.5) / 0.4), 15,
          kBlankEdgeRows);
    const double share = stats.inkRows / (drawn * height);
    award(c, total, 10 * gate * plateau(share, 0.15, 0.3, 0.9, 0.97), 10, kInkShare);
    // Blank records carry no glyph: a list of them is no font.
    if (stats.drawnGlyphs < c.records) total *= stats.drawnGlyphs / double(c.records);
    // Three records are the least a list has; a few ascending codes with
    // glyph-like bytes turn up by chance, a long list does not.
    total *= std::min(1.0, c.records / 8.0);
  } else {
    total = 0;
  }
  c.rank = total;
  c.score = static_cast<std::uint8_t>(std::min(100.0, total + 0.5));
  return c;
}

}  // namespace finder
