#include "core/finder/glyph_score.h"

#include <algorithm>
#include <bit>
#include <cstring>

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

}  // namespace

void addGlyph(const std::uint8_t* rows, unsigned height, RowStats& stats) {
  ++stats.glyphs;
  std::uint32_t inkMask = 0;
  unsigned pairs = 0, smooth = 0;
  for (unsigned r = 0; r < height; ++r) {
    if (rows[r] == 0) continue;
    inkMask |= 1u << r;
    if (r > 0 && rows[r - 1] != 0) {
      ++pairs;
      if (nearRows(rows[r], rows[r - 1])) ++smooth;
    }
  }
  if (inkMask == 0) {
    ++stats.rowShapedGlyphs;
    return;
  }
  const unsigned inkRows = static_cast<unsigned>(std::popcount(inkMask));
  ++stats.drawnGlyphs;
  stats.inkRows += inkRows;
  stats.inkPairs += pairs;
  stats.smoothPairs += smooth;
  const std::uint32_t top = 1u, bottom = 1u << (height - 1);
  if ((inkMask & top) == 0 || (inkMask & bottom) == 0) ++stats.marginGlyphs;
  // Ink in the edge row, a blank row next to it, and more ink further in.
  const bool cutTop = (inkMask & top) != 0 && (inkMask & (top << 1)) == 0 && (inkMask >> 2) != 0;
  const bool cutBottom = (inkMask & bottom) != 0 && (inkMask & (bottom >> 1)) == 0 &&
                         (inkMask & ((bottom >> 1) - 1)) != 0;
  if (cutTop || cutBottom) ++stats.cutGlyphs;
  // A glyph of one or two ink rows (a dash, an underline) has few pairs.
  if (pairs == 0 ? inkRows <= 2 : smooth * 2 >= pairs) ++stats.rowShapedGlyphs;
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
  for (unsigned g = 'A'; g <= 'Z'; ++g) {
    const std::uint8_t* rows = font + g * height;
    for (unsigned r = 1; r < height; ++r) {
      if (rows[r] == 0 || rows[r - 1] == 0) continue;
      ++pairs;
      smooth += nearRows(rows[r], rows[r - 1]);
    }
  }
  if (pairs < 26 || smooth * 5 < pairs * 2) return false;
  unsigned blanks = 0;
  for (unsigned g = kFirstPrintable; g < 0x7F; ++g) {
    if (glyphBlank(font + g * height, height) && ++blanks > 4) return false;
  }
  return true;
}

Candidate scoreGlyphBlock(const std::uint8_t* font, unsigned height) {
  Candidate c;
  c.height = static_cast<std::uint8_t>(height);
  RowStats printable, whole;
  std::uint64_t hashes[kPrintableCount];
  for (unsigned g = 0; g < 256; ++g) {
    const std::uint8_t* rows = font + g * height;
    addGlyph(rows, height, whole);
    if (g < kFirstPrintable || g >= 0x7F) continue;
    addGlyph(rows, height, printable);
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
