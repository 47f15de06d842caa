// The scan of a direct image for 8xN fonts and 9xN lists.
//
// Scoring every offset would cost thousands of byte reads per offset. The
// scan instead starts from a property every font of 256 glyphs shares: glyph
// 0x20 is N zero bytes and glyph 0x21 has ink. So a font's space glyph lies
// in a run of at least N zero bytes that ends less than N bytes behind it;
// only the offsets that put glyph 0x20 at the end of such a run (fewer than
// N per run) are tested further. A 9xN list is looked for where a zero byte
// (the blank bottom row of a record) is followed by a nonzero one (the next
// record's code).
//
// Both events come from one bit mask per 64 bytes (bit i: byte i is zero),
// built with SSE2 where the compiler offers it. Random bytes and 0xFF
// regions have almost no zero bytes, a zero region has one run end, so the
// cost is the mask itself for most data.
//
// Programs hold many short zero runs and far more zero bytes followed by a
// nonzero one. The masks of a block and its neighbours drop most record
// ends before any byte is read, and the offsets of one run end are first
// tested together (anyMayBeFont) before each goes through mayBeFont.
#include <algorithm>
#include <bit>
#include <cstring>
#include <thread>
#include <vector>

#include "core/finder/braille.h"
#include "core/finder/font_finder.h"
#include "core/finder/glyph_score.h"
#include "core/finder/letter_model.h"
#include "core/finder/scan_parts.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace finder {
namespace {

// 8-wide raw fonts of every height from 6 to 32 rows are looked for; 9xN
// lists of the heights the program shows.
constexpr unsigned kShortestHeight = 6, kTallestHeight = 32;
constexpr unsigned kNineHeights[] = {8, 14, 16};
constexpr std::uint32_t kItemBytes = 4u << 20;  // the unit of work of one thread
// Candidates under this score are not kept at all (a font scores far above).
constexpr double kKeepRank = 20;
// Shifted views of one font within this many points of the best on the row
// tests, and within this many letters of the most recognised, are judged
// by their alignment alone (a row test such as ink cut off at a cell's
// edge can favour a wrong view of a font that draws into its edge rows).
constexpr double kShiftTolerance = 12;
constexpr unsigned kLetterTolerance = 2;
constexpr std::uint32_t kLetterLookStep = 3;

// Bit i set when block[i] is zero, for the 64 bytes at block (all inside).
std::uint64_t zeroMask64(const std::uint8_t* block) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  std::uint64_t mask = 0;
  for (int part = 0; part < 4; ++part) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
    const auto bits = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)));
    mask |= static_cast<std::uint64_t>(bits & 0xFFFFu) << (16 * part);
  }
  return mask;
#else
  std::uint64_t mask = 0;
  for (unsigned i = 0; i < 64; ++i) mask |= static_cast<std::uint64_t>(block[i] == 0) << i;
  return mask;
#endif
}

// The mask of the 64-byte block at start; bytes at or past size count as
// nonzero.
std::uint64_t zeroMaskAt(const std::uint8_t* data, std::uint32_t size, std::uint64_t start) {
  if (start >= size) return 0;
  if (size - start >= 64) return zeroMask64(data + start);
  std::uint64_t mask = 0;
  for (std::uint64_t i = 0; start + i < size; ++i)
    mask |= static_cast<std::uint64_t>(data[start + i] == 0) << i;
  return mask;
}

struct Scanner {
  const std::uint8_t* data;
  std::uint32_t size;
  Layout layout;
  bool nine;
  std::vector<Candidate>& out;

  void keep(Candidate c) {
    if (c.rank >= kKeepRank) out.push_back(c);
  }

  // A run of zero bytes ends at end (data[end] nonzero, end < size); it is at
  // least kShortestHeight long.
  void runEnd(std::uint32_t end) {
    // The space glyph may lie up to height - 1 rows before the run's end
    // (the top margin of glyph 0x21): a run is measured up to twice the
    // tallest height.
    std::uint32_t length = kShortestHeight;
    // Dot 1 of a braille set has dot 4 to its right: never in the last column.
    const bool dotRow = (data[end] & 1u) == 0;
    while (length < 2 * kTallestHeight - 1 && length < end && data[end - length - 1] == 0) ++length;
    for (unsigned height = kShortestHeight; height <= length && height <= kTallestHeight; ++height) {
      if (dotRow && std::uint64_t{end} + 127 * height < size && mayBeBrailleAfterRun(data, end, height))
        brailleAt(end, length, height);
      // The space glyph at p: p >= end - length, and glyph 0x21 (which has
      // ink) starts before end: p + height <= end < p + 2 * height. Glyphs
      // 0x20..0x7F lie in the data.
      const std::int64_t first = std::max<std::int64_t>(std::int64_t{end} - length,
                                                        std::int64_t{end} - 2 * height + 1);
      const std::int64_t last = std::min<std::int64_t>(std::int64_t{end} - height,
                                                       std::int64_t{size} - 0x60 * height);
      // One test of them all together drops most runs at once.
      if (last < first ||
          !anyMayBeFont(data + first, static_cast<unsigned>(last - first + 1), height)) {
        continue;
      }
      chooseView(static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(last), height);
    }
  }

  // A braille set whose glyph 0 lies in the run of length zero bytes that
  // ends at end, glyph 1's first ink row there: glyph 0 at end - height - t
  // for t blank rows on top of glyph 1. Of the views shifted by rows that
  // pass, the one with its dots in the middle of the cell is kept.
  void brailleAt(std::uint32_t end, unsigned length, unsigned height) {
    bool found = false;
    std::uint32_t best = 0;
    unsigned bestOff = 0;
    for (unsigned t = 0; t < height && height + t <= length; ++t) {
      const std::uint32_t p = end - height - t;
      BrailleMargins margins;
      if (std::uint64_t{p} + 256 * height > size || !isBrailleSet(data + p, height, &margins)) continue;
      const unsigned off = brailleOffCentre(margins);
      if (!found || off < bestOff) {
        found = true;
        best = p;
        bestOff = off;
      }
    }
    if (!found) return;
    Candidate c = brailleCandidate(best, height);
    c.layout = layout;
    keep(c);
  }

  // The views with glyph 0x20 at first..last are one font shifted by a few
  // rows: keep the one whose letters and cell boundaries fit best among
  // those scoring near the best.
  void chooseView(std::uint32_t first, std::uint32_t last, unsigned height) {
    Candidate views[kTallestHeight];
    std::uint32_t spaces[kTallestHeight];
    unsigned count = 0;
    double bestRows = 0;
    unsigned bestView = 0;
    bool lettersSeen = false;
    std::uint32_t lastLook = 0;
    bool looked = false;
    const std::uint32_t margins = marginViews(data + first, last - first + 1, height);
    for (std::uint32_t p = first; p <= last; ++p) {
      if (((margins >> (p - first)) & 1u) == 0 || !mayBeFontPastMargins(data + p, height)) continue;
      // The letters hardly change with a shift of a row or two: a look at
      // one view in every kLetterLookStep rows tells whether they have any.
      if (!lettersSeen) {
        if (looked && p - lastLook < kLetterLookStep) continue;
        looked = true;
        lastLook = p;
        if (!mayHaveLetters(data + p, height)) continue;
        lettersSeen = true;
      }
      views[count] = scoreRows(data, size, p, height);
      spaces[count] = p;
      if (views[count].rank > bestRows) {
        bestRows = views[count].rank;
        bestView = count;
      }
      ++count;  // at most height views per run
    }
    if (count == 0 || bestRows < kScoreWeights.letterStage) return;
    // The letters hardly change with a shift of a row: when the best view
    // recognises too few, none of them is a font.
    const unsigned letters = fontLetters(data + spaces[bestView], height);
    if (letters < kScoreWeights.lettersFloor * kModelLetters) return;
    unsigned mostLetters = 0;
    for (unsigned i = 0; i < count; ++i) {
      if (views[i].rank < bestRows - kShiftTolerance) {
        views[i].rank = 0;
        continue;
      }
      addLetters(views[i], i == bestView ? letters : fontLetters(data + spaces[i], height));
      views[i].layout = layout;
      mostLetters = std::max<unsigned>(mostLetters, views[i].letters);
    }
    const Candidate* chosen = nullptr;
    Alignment chosenAlignment;
    for (unsigned i = 0; i < count; ++i) {
      if (views[i].rank < kKeepRank || views[i].letters + kLetterTolerance < mostLetters) continue;
      const Alignment alignment = alignmentOf(data, views[i]);
      if (chosen == nullptr || betterAlignment(alignment, chosenAlignment)) {
        chosen = &views[i];
        chosenAlignment = alignment;
      }
    }
    if (chosen == nullptr) return;
    Candidate kept = *chosen;
    findSecondHalf(data, size, kept);
    keep(kept);
  }

  // data[zero] is 0 and data[zero + 1] a nonzero byte: zero may be the blank
  // bottom row of a 9xN record whose successor's code follows.
  void recordEnd(std::uint32_t zero) {
    const unsigned next = data[zero + 1];
    for (unsigned height : kNineHeights) {
      if (zero < height) continue;
      const std::uint32_t start = zero - height;
      const unsigned code = data[start];
      if (code == 0 || code >= next) continue;
      // The second record at zero + 1 and the third code behind it.
      const std::uint32_t second = zero + 1;
      if (size - second <= height + 1) continue;  // second < size
      const unsigned third = data[second + height + 1];
      if (third <= next) continue;
      if (data[second + 1] != 0 && data[second + height] != 0) continue;
      if (start >= height + 1 && data[start - height - 1] != 0 &&
          data[start - height - 1] < code && data[start - 1] == 0) {
        continue;  // a record before this one: the list starts there
      }
      Candidate c = scoreNineList(data, size, start, height);
      if (c.records >= 3) keep(c);
    }
  }

  // Of the zero bytes in ends (bit i: byte i of the current block, the
  // masks of the blocks before and after it given), those that pass the
  // tests of recordEnd that the masks can answer for some height: the code
  // bytes height bytes before and height + 2 bytes after are nonzero (the
  // third code is above the second), and the next record's first or last
  // row is blank. Bytes past the data count as nonzero, so an end near
  // the data's end may be dropped only where recordEnd finds no room.
  static std::uint64_t recordEnds(std::uint64_t ends, std::uint64_t previous,
                                  std::uint64_t current, std::uint64_t next) {
    // Bit i: byte i + k (k > 0) or i - k (k < 0) is zero.
    auto at = [&](int k) {
      return k > 0 ? (current >> k) | (next << (64 - k))
                   : (current << -k) | (previous >> (64 + k));
    };
    const std::uint64_t secondRow = at(2);
    std::uint64_t any = 0;
    for (unsigned height : kNineHeights) {
      const int h = static_cast<int>(height);
      any |= ~at(-h) & ~at(2 + h) & (secondRow | at(1 + h));
    }
    return ends & any;
  }

  // Every event whose position lies in [begin, end) (begin a multiple of 64).
  void scanItem(std::uint32_t begin, std::uint32_t end) {
    std::uint64_t previous = begin >= 64 ? zeroMaskAt(data, size, begin - 64) : 0;
    std::uint64_t current = zeroMaskAt(data, size, begin);
    for (std::uint64_t base = begin; base < end; base += 64) {
      const std::uint64_t next = zeroMaskAt(data, size, base + 64);
      if (current != 0) {
        // Zero at i, nonzero at i + 1.
        const std::uint64_t ends = current & ~((current >> 1) | (next << 63));
        if (ends != 0) {
          // Bytes i - 5 .. i all zero: a run as long as the shortest space glyph.
          std::uint64_t runs = current;
          for (unsigned k = 1; k < kShortestHeight; ++k) runs &= (current << k) | (previous >> (64 - k));
          runs &= ends;
          const std::uint64_t records = nine ? recordEnds(ends, previous, current, next) : 0;
          for (std::uint64_t bits = runs | records; bits != 0; bits &= bits - 1) {
            const unsigned bit = static_cast<unsigned>(std::countr_zero(bits));
            const std::uint64_t zero = base + bit;
            if (zero >= end || zero + 1 >= size) break;
            const auto z = static_cast<std::uint32_t>(zero);
            if ((runs >> bit) & 1) runEnd(z + 1);
            if ((records >> bit) & 1) recordEnd(z);
          }
        }
      }
      previous = current;
      current = next;
    }
  }
};

}  // namespace

std::vector<Candidate> scanDirect(const std::uint8_t* data, std::uint32_t size,
                                  const ScanOptions& options, Layout layout, bool nine,
                                  std::vector<PackedMember>* members) {
  std::vector<Candidate> all;
  if (data == nullptr || size == 0) return all;
  const std::uint32_t items = (size - 1) / kItemBytes + 1;
  unsigned threads = options.threads != 0 ? options.threads : std::thread::hardware_concurrency();
  threads = std::max(1u, std::min(threads, items));
  std::atomic<std::uint32_t> nextItem{0};
  std::vector<std::vector<Candidate>> found(threads);
  std::vector<std::vector<PackedMember>> headers(threads);
  auto work = [&](unsigned t) {
    Scanner scanner{data, size, layout, nine, found[t]};
    for (;;) {
      if (options.cancel != nullptr && options.cancel->load(std::memory_order_relaxed)) return;
      const std::uint32_t item = nextItem.fetch_add(1);
      if (item >= items) return;
      const std::uint32_t begin = item * kItemBytes;
      const std::uint32_t end = size - begin > kItemBytes ? begin + kItemBytes : size;
      scanner.scanItem(begin, end);
      if (members != nullptr) findPackedHeaders(data, size, begin, end, headers[t]);
      if (options.progress != nullptr) options.progress->fetch_add(end - begin);
    }
  };
  if (threads == 1) {
    work(0);
  } else {
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work, t);
    for (std::thread& th : pool) th.join();
  }
  for (auto& part : found) all.insert(all.end(), part.begin(), part.end());
  if (members != nullptr)
    for (auto& part : headers) members->insert(members->end(), part.begin(), part.end());
  return all;
}

std::vector<Candidate> scanDirect(const std::uint8_t* data, std::uint32_t size,
                                  const ScanOptions& options) {
  return scanDirect(data, size, options, Layout::Direct, true);
}

Candidate scoreFont(const std::uint8_t* data, std::uint32_t size, std::uint32_t offset,
                    unsigned height) {
  Candidate c;
  if (data == nullptr || height < 1 || height > kTallestHeight || offset > size ||
      (size - offset) / height < 0x80) {
    return c;
  }
  return scoreGlyphView(data, size, offset + 0x20 * height, height);
}

}  // namespace finder
