#include "core/finder/letter_model.h"

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace finder {
namespace {

// The capitals' box in the canonical cell: rows 3..12, columns 1..6.
constexpr unsigned kCapTopRow = 3, kCapRows = 10;
constexpr unsigned kCapLeftColumn = 1, kCapColumns = 6;
// Model shares are held away from 0 and 1: a design unlike all the learned
// ones costs a letter some likelihood per pixel, never all of it.
constexpr double kLowestShare = 0.03;

// The most frequent value of count values below limit; -1 when there are none.
int mostFrequent(const int* values, unsigned count, unsigned limit) {
  unsigned seen[32] = {};
  int best = -1;
  for (unsigned i = 0; i < count; ++i) {
    if (values[i] < 0 || static_cast<unsigned>(values[i]) >= limit) continue;
    const unsigned v = static_cast<unsigned>(values[i]);
    if (++seen[v] > (best < 0 ? 0u : seen[best])) best = static_cast<int>(v);
  }
  return best;
}

// The source rows (or columns) that canonical line k covers when the
// source's span [first, first + length) becomes canonical [boxFirst,
// boxFirst + boxLength): those whose centre lies in k's part of the
// source, or the one under the part's middle when none does. As a bit mask
// over up to 32 source lines, limited to [0, lines).
std::uint32_t sourceLines(unsigned k, int first, int length, unsigned boxFirst,
                          unsigned boxLength, unsigned lines) {
  const double scale = static_cast<double>(length) / boxLength;
  const double from = first + (static_cast<double>(k) - boxFirst) * scale;
  const double to = from + scale;
  std::uint32_t mask = 0;
  for (int r = static_cast<int>(std::ceil(from - 0.5)); r + 0.5 < to; ++r)
    if (r >= 0 && r < static_cast<int>(lines)) mask |= 1u << r;
  if (mask == 0) {
    const int r = static_cast<int>(std::floor((from + to) / 2));
    if (r >= 0 && r < static_cast<int>(lines)) mask = 1u << r;
  }
  return mask;
}

// Log-likelihood pieces of the model, in 1/16 of a natural log unit: for
// canonical row k, a half row (the left or right four pixels) as a nibble
// and letter j, the sum of the log-odds of its ink pixels; and per letter
// the log-likelihood of a blank cell. The likelihood of a glyph under every
// letter is then the blank row plus 32 rows of lookups, 64 lanes of 16
// bits (the two past the letters never win). Every term is below 4 * 16 in
// size and 128 of them fit in 16 bits.
constexpr unsigned kLanes = 64;
constexpr double kUnit = 16;

struct ModelTables {
  alignas(16) std::int16_t half[kModelRows][2][16][kLanes];
  alignas(16) std::int16_t blank[kLanes];

  ModelTables() {
    for (unsigned j = 0; j < kLanes; ++j) {
      if (j >= kModelLetters) {
        blank[j] = -32000;
        for (auto& row : half)
          for (auto& side : row)
            for (auto& nibble : side) nibble[j] = 0;
        continue;
      }
      double blankSum = 0;
      for (unsigned k = 0; k < kModelRows; ++k) {
        double logOdds[kModelColumns];
        for (unsigned c = 0; c < kModelColumns; ++c) {
          double p = (kLetterModel[j][k][c] + 0.5) / 256.0;
          if (p < kLowestShare) p = kLowestShare;
          if (p > 1 - kLowestShare) p = 1 - kLowestShare;
          logOdds[c] = std::log(p / (1 - p));
          blankSum += std::log(1 - p);
        }
        for (unsigned side = 0; side < 2; ++side) {
          for (unsigned nibble = 0; nibble < 16; ++nibble) {
            double sum = 0;
            for (unsigned bit = 0; bit < 4; ++bit)
              if (nibble & (8u >> bit)) sum += logOdds[side * 4 + bit];
            half[k][side][nibble][j] = static_cast<std::int16_t>(std::lround(sum * kUnit));
          }
        }
      }
      blank[j] = static_cast<std::int16_t>(std::lround(blankSum * kUnit));
    }
  }

  // The likelihoods of the glyph under every letter, into out[kLanes].
  void likelihoods(const std::uint8_t* rows, std::int16_t* out) const {
#if defined(__SSE2__)
    __m128i sum[kLanes / 8];
    for (unsigned v = 0; v < kLanes / 8; ++v)
      sum[v] = _mm_load_si128(reinterpret_cast<const __m128i*>(blank + 8 * v));
    for (unsigned k = 0; k < kModelRows; ++k) {
      const std::int16_t* left = half[k][0][rows[k] >> 4];
      const std::int16_t* right = half[k][1][rows[k] & 15];
      for (unsigned v = 0; v < kLanes / 8; ++v) {
        sum[v] = _mm_add_epi16(sum[v], _mm_load_si128(reinterpret_cast<const __m128i*>(left + 8 * v)));
        sum[v] = _mm_add_epi16(sum[v], _mm_load_si128(reinterpret_cast<const __m128i*>(right + 8 * v)));
      }
    }
    for (unsigned v = 0; v < kLanes / 8; ++v)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8 * v), sum[v]);
#else
    for (unsigned j = 0; j < kLanes; ++j) {
      int total = blank[j];
      for (unsigned k = 0; k < kModelRows; ++k)
        total += half[k][0][rows[k] >> 4][j] + half[k][1][rows[k] & 15][j];
      out[j] = static_cast<std::int16_t>(total);
    }
#endif
  }
};

const ModelTables& modelTables() {
  static const ModelTables tables;
  return tables;
}

}  // namespace

unsigned modelLetterCode(unsigned index) {
  if (index < 10) return '0' + index;
  if (index < 36) return 'A' + (index - 10);
  return 'a' + (index - 36);
}

bool canonicalLetters(const std::uint8_t* space, unsigned height, CanonicalLetters& out,
                      std::uint64_t present) {
  if (space == nullptr || height == 0 || height > 32) return false;
  // The capitals' top row, base line, left and right column: the most
  // frequent of each over A..Z.
  // (A font without capitals, such as a short list of lower-case glyphs,
  // takes the box of all its letters instead.)
  int top[kModelLetters], bottom[kModelLetters], left[kModelLetters], right[kModelLetters];
  bool anyCapital = false;
  for (unsigned g = 10; g < 36 && !anyCapital; ++g) {
    const std::uint8_t* rows = space + (modelLetterCode(g) - 0x20) * height;
    for (unsigned r = 0; r < height && !anyCapital; ++r) anyCapital = rows[r] != 0;
  }
  const unsigned boxFirst = anyCapital ? 10 : 0, boxCount = anyCapital ? 26 : kModelLetters;
  for (unsigned g = 0; g < boxCount; ++g) {
    const std::uint8_t* rows = space + (modelLetterCode(boxFirst + g) - 0x20) * height;
    top[g] = bottom[g] = left[g] = right[g] = -1;
    unsigned columns = 0;
    for (unsigned r = 0; r < height; ++r) {
      if (rows[r] == 0) continue;
      if (top[g] < 0) top[g] = static_cast<int>(r);
      bottom[g] = static_cast<int>(r);
      columns |= rows[r];
    }
    if (columns == 0) continue;
    for (int c = 0; c < 8; ++c) {
      if ((columns & (0x80u >> c)) == 0) continue;
      if (left[g] < 0) left[g] = c;
      right[g] = c;
    }
  }
  const int capTop = mostFrequent(top, boxCount, height);
  const int base = mostFrequent(bottom, boxCount, height);
  const int capLeft = mostFrequent(left, boxCount, 8), capRight = mostFrequent(right, boxCount, 8);
  if (capTop < 0 || base < 0 || capLeft < 0 || capRight < 0) return false;
  const int capRows = base - capTop + 1, capColumns = capRight - capLeft + 1;
  if (capRows < 4 || capColumns < 3) return false;
  std::uint32_t rowsOf[kModelRows];
  for (unsigned k = 0; k < kModelRows; ++k)
    rowsOf[k] = sourceLines(k, capTop, capRows, kCapTopRow, kCapRows, height);
  // Column c of the canonical cell takes the source columns in mask
  // columnsOf[c] (bit 7 the leftmost, as in a row byte).
  std::uint8_t columnsOf[kModelColumns];
  for (unsigned c = 0; c < kModelColumns; ++c) {
    const std::uint32_t lines = sourceLines(c, capLeft, capColumns, kCapLeftColumn, kCapColumns, 8);
    std::uint8_t mask = 0;
    for (unsigned s = 0; s < 8; ++s)
      if (lines & (1u << s)) mask |= static_cast<std::uint8_t>(0x80u >> s);
    columnsOf[c] = mask;
  }
  for (unsigned i = 0; i < kModelLetters; ++i) {
    if (((present >> i) & 1u) == 0) continue;
    const std::uint8_t* rows = space + (modelLetterCode(i) - 0x20) * height;
    for (unsigned k = 0; k < kModelRows; ++k) {
      unsigned ink = 0;
      for (std::uint32_t m = rowsOf[k]; m != 0; m &= m - 1) ink |= rows[__builtin_ctz(m)];
      std::uint8_t row = 0;
      for (unsigned c = 0; c < kModelColumns; ++c)
        if (ink & columnsOf[c]) row |= static_cast<std::uint8_t>(0x80u >> c);
      out.rows[i][k] = row;
    }
  }
  return true;
}

int modelLetterIndex(unsigned code) {
  if (code >= '0' && code <= '9') return static_cast<int>(code - '0');
  if (code >= 'A' && code <= 'Z') return static_cast<int>(code - 'A' + 10);
  if (code >= 'a' && code <= 'z') return static_cast<int>(code - 'a' + 36);
  return -1;
}

unsigned recognisedLetters(const CanonicalLetters& letters, unsigned within,
                           std::uint64_t present) {
  const ModelTables& model = modelTables();
  unsigned recognised = 0;
  for (unsigned i = 0; i < kModelLetters; ++i) {
    if (((present >> i) & 1u) == 0) continue;
    std::int16_t all[kLanes];
    model.likelihoods(letters.rows[i], all);
    unsigned better = 0;
    for (unsigned j = 0; j < kModelLetters; ++j) better += all[j] > all[i];
    if (better < within) ++recognised;
  }
  return recognised;
}

}  // namespace finder
