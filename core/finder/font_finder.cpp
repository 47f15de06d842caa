#include "core/finder/font_finder.h"

#include "core/gzip/inflate_budget.h"

#include <algorithm>
#include <map>

#include "core/finder/scan_parts.h"
#include "core/packed/unpack.h"
#include "core/tools/rom_addressing_logic.h"

namespace finder {
namespace {

const char* const kLayoutNames[] = {"direct", "interleaved", "nine", "psf1",
                                    "psf2",   "viotbl",      "cpi",  "cp"};
const char* const kReasonTexts[kReasonCount] = {
    "space glyph blank",    "printable glyphs drawn", "rows continue",
    "blank edge rows",      "glyph-like ink share",   "glyphs distinct",
    "whole font drawn",     "ink inside cells",       "ascending codes",
    "end mark",             "container header",       "letters recognised",
    "braille dot patterns"};

bool isContainer(Layout layout) {
  return layout != Layout::Direct && layout != Layout::Interleaved && layout != Layout::Nine;
}

// The bytes a candidate's font takes, as [first, end) in its own image.
std::uint64_t extent(const Candidate& c) {
  if (c.layout == Layout::Nine) return std::uint64_t{c.records} * (c.height + 1u);
  if (c.width == 9) return 1;  // a 9-wide container list: its length is not known here
  if (c.layout == Layout::Direct || c.layout == Layout::Interleaved)
    return (c.lastCode - c.firstCode + 1ull) * c.height;
  return std::uint64_t{c.glyphs} * c.height * ((c.width + 7u) / 8u);
}

// Two scan fonts of different heights that overlap are two fonts, one
// right behind the other, when the earlier one keeps its printable glyphs
// (0x20..0x7E) before the later one starts: the earlier one ends there.
// Below this score neither is taken for a font.
constexpr unsigned kNeighbourScore = 50;
constexpr unsigned kLastPrintable = 0x7E;

bool isScanFont(const Candidate& c) {
  return (c.layout == Layout::Direct || c.layout == Layout::Interleaved) && c.width == 8 &&
         c.score >= kNeighbourScore;
}

// Whether `earlier` may end where `later` starts, and if so ends it there:
// its last glyph the last one wholly before later's offset.
bool endBefore(Candidate& earlier, const Candidate& later) {
  if (!isScanFont(earlier) || !isScanFont(later) || earlier.height == later.height ||
      earlier.offset >= later.offset || earlier.firstCode > 0x20) {
    return false;
  }
  const std::uint64_t glyphs = (later.offset - earlier.offset) / earlier.height;
  const std::uint64_t last = earlier.firstCode + glyphs - 1;
  if (glyphs == 0 || last < kLastPrintable || last >= earlier.lastCode) return false;
  earlier.lastCode = static_cast<std::uint16_t>(last);
  if (earlier.lastCode < 256) earlier.glyphs = 256;
  return true;
}

// Readings of half a font's height that count towards an interleaved image.
constexpr unsigned kHalfFontScore = 40;
// Interleaved images are ROMs: files larger than this are not converted
// for a second scan (the copy would cost as much memory as the file).
constexpr std::uint32_t kInterleavedLimit = 16u << 20;

}  // namespace

const char* layoutName(Layout layout) { return kLayoutNames[static_cast<unsigned>(layout)]; }

const char* reasonText(unsigned bit) { return bit < kReasonCount ? kReasonTexts[bit] : ""; }

std::string reasonList(std::uint32_t reasons) {
  std::string text;
  for (unsigned bit = 0; bit < kReasonCount; ++bit) {
    if ((reasons & (1u << bit)) == 0) continue;
    if (!text.empty()) text += ", ";
    text += kReasonTexts[bit];
  }
  return text;
}

bool looksInterleaved(const std::uint8_t* data, std::uint32_t size) {
  return data != nullptr && size >= 4 && data[0] == 0x55 && data[1] != 0xAA &&
         data[size / 2] == 0xAA;
}

std::uint64_t scanWork(const std::uint8_t* data, std::uint32_t size) {
  return looksInterleaved(data, size) && size <= kInterleavedLimit ? 2ull * size : size;
}

namespace {

// A font of 512 glyphs whose second half holds a font found on its own
// (one of another height right behind a font of 256, which its own height
// reads as glyphs much like the first half's) is a font of 256.
// A braille set right behind a font of 256 is its second half (the
// braille glyphs of a console font of 512), not a font of its own.
void splitDoubleFonts(std::vector<Candidate>& all) {
  struct Start {
    int image;
    std::uint32_t offset;
    std::size_t index;
    bool operator<(const Start& o) const {
      return image != o.image ? image < o.image : offset < o.offset;
    }
  };
  std::vector<Start> starts;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].score >= 50 && all[i].glyphs != 512)
      starts.push_back({all[i].layout == Layout::Interleaved, all[i].offset, i});
  std::sort(starts.begin(), starts.end());
  std::vector<bool> drop(all.size(), false);
  for (Candidate& c : all) {
    if (c.glyphs != 512 || (c.layout != Layout::Direct && c.layout != Layout::Interleaved)) continue;
    const int image = c.layout == Layout::Interleaved;
    const std::uint32_t second = c.offset + 256u * c.height, end = c.offset + 512u * c.height;
    auto it = std::lower_bound(starts.begin(), starts.end(), Start{image, second, 0});
    bool split = false;
    for (; it != starts.end() && it->image == image && it->offset < end; ++it) {
      const Candidate& inner = all[it->index];
      if (inner.offset == second && inner.height == c.height && (inner.reasons & kBrailleDots) != 0)
        drop[it->index] = true;
      else
        split = true;
    }
    if (split) {
      c.glyphs = 256;
      c.lastCode = 255;
    }
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (!drop[i]) all[kept++] = all[i];
  all.resize(kept);
}

}  // namespace

std::vector<Candidate> mergeCandidates(std::vector<Candidate> all, std::uint32_t size) {
  splitDoubleFonts(all);
  std::stable_sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) {
    if (a.rank != b.rank) return a.rank > b.rank;
    return a.offset < b.offset;
  });
  // Kept fonts of the scan, as start -> end and their place in kept, per
  // image (0 direct, 1 interleaved); they never overlap each other.
  // Container fonts are kept always and shadow scan hits on their bytes.
  struct Taken {
    std::uint64_t end;
    std::size_t index;
  };
  std::map<std::uint64_t, Taken> taken[2];
  std::vector<Candidate> kept;
  // The kept font that overlaps [first, end), or none.
  auto overlapping = [&](int image, std::uint64_t first, std::uint64_t end) {
    auto it = taken[image].lower_bound(end);  // the first one starting at or after end
    if (it == taken[image].begin()) return taken[image].end();
    --it;
    return it->second.end > first ? it : taken[image].end();
  };
  for (const Candidate& c : all) {
    if (!isContainer(c.layout)) continue;
    kept.push_back(c);
  }
  // Bytes of the file that a kept font owns: the containers' fonts, and the
  // two halves of the file that an interleaved font comes from (even rows
  // of its glyphs in one half, odd ones in the other, each of which would
  // look like a font of half the height in the direct view).
  std::vector<std::pair<std::uint64_t, std::uint64_t>> owned;
  for (const Candidate& c : kept) owned.emplace_back(c.offset, c.offset + extent(c));
  const std::uint64_t half = size / 2;
  auto accept = [&](Candidate c) {
    const int image = c.layout == Layout::Interleaved ? 1 : 0;
    const std::uint64_t first = c.offset;
    std::uint64_t end = c.offset + extent(c);
    if (image == 0) {
      for (const auto& [a, b] : owned)
        if (a < end && first < b) return;
    }
    // A kept font of another height that overlaps this one's start or end
    // is its neighbour: the earlier of them ends where the later starts.
    for (auto it = overlapping(image, first, end); it != taken[image].end();
         it = overlapping(image, first, end)) {
      Candidate& other = kept[it->second.index];
      if (endBefore(c, other)) {
        end = c.offset + extent(c);
      } else if (endBefore(other, c)) {
        it->second.end = other.offset + extent(other);
      } else {
        return;
      }
    }
    taken[image][first] = {end, kept.size()};
    kept.push_back(c);
    if (image == 1) {
      owned.emplace_back(first / 2, (end + 1) / 2);
      owned.emplace_back(half + first / 2, half + (end + 1) / 2);
    }
  };
  // An interleaved image's fonts go first: the file says it is one.
  for (const Candidate& c : all)
    if (c.layout == Layout::Interleaved) accept(c);
  for (const Candidate& c : all)
    if (!isContainer(c.layout) && c.layout != Layout::Interleaved) accept(c);
  std::stable_sort(kept.begin(), kept.end(), [](const Candidate& a, const Candidate& b) {
    if (a.rank != b.rank) return a.rank > b.rank;
    return a.offset < b.offset;
  });
  return kept;
}

namespace {

// The glyph bytes of two readings of one height differ in at least one in
// kHalvesDiffer of them: the even and the odd rows of a font do, two copies
// of one font in a file that repeats do not.
constexpr unsigned kHalvesDiffer = 8;

bool differentRows(const std::uint8_t* data, const Candidate& a, const Candidate& b) {
  const std::uint64_t count = (a.lastCode - a.firstCode + 1ull) * a.height;
  if (b.lastCode - b.firstCode != a.lastCode - a.firstCode) return true;
  std::uint64_t differ = 0;
  for (std::uint64_t i = 0; i < count; ++i) differ += data[a.offset + i] != data[b.offset + i];
  return differ * kHalvesDiffer >= count;
}

// Two direct readings of one height that lie half the file apart (within
// a byte): the even and the odd rows of the fonts of an interleaved image,
// each of which reads as a font of half the height.
bool halvesLookInterleaved(const std::uint8_t* data, const std::vector<Candidate>& direct,
                           std::uint32_t size) {
  const std::uint32_t half = size / 2;
  for (const Candidate& a : direct) {
    if (a.layout != Layout::Direct || a.score < kHalfFontScore) continue;
    for (const Candidate& b : direct) {
      if (b.layout != Layout::Direct || b.height != a.height || b.offset <= a.offset ||
          b.score < kHalfFontScore) {
        continue;
      }
      const std::uint32_t apart = b.offset - a.offset;
      if (apart + 1 >= half && apart <= half + 1 && differentRows(data, a, b)) return true;
    }
  }
  return false;
}

// The fonts of one image: containers, the 8xN and 9xN scan, and for a
// ROM image that is interleaved the scan of its direct form.
std::vector<Candidate> imageFonts(const std::uint8_t* data, std::uint32_t size,
                                  const ScanOptions& options,
                                  std::vector<PackedMember>* members, bool& cancelled) {
  std::vector<Candidate> all = findContainerFonts(data, size);
  std::vector<Candidate> direct = scanDirect(data, size, options, Layout::Direct, true, members);
  cancelled = options.cancel != nullptr && options.cancel->load(std::memory_order_relaxed);
  const bool interleaved =
      size <= kInterleavedLimit &&
      (looksInterleaved(data, size) || halvesLookInterleaved(data, direct, size));
  all.insert(all.end(), direct.begin(), direct.end());
  if (!cancelled && interleaved) {
    std::vector<std::uint8_t> image(size);
    interleavedToDirect(data, image.data(), size);
    std::vector<Candidate> found = scanDirect(image.data(), size, options, Layout::Interleaved, false);
    all.insert(all.end(), found.begin(), found.end());
    cancelled = options.cancel != nullptr && options.cancel->load(std::memory_order_relaxed);
  }
  return mergeCandidates(std::move(all), size);
}

}  // namespace

std::size_t unpackBudget(std::size_t fileSize) { return InflateBudget(fileSize).total(); }

namespace {

// The fonts of the compressed streams, each scanned as an image of its own
// (streams inside a stream are not looked into), within the file's budget
// (core/gzip/inflate_budget.h). Each stream is decompressed once: gzip
// headers that lead into one deflate stream share it, and a header that
// lies inside the compressed bytes of a stream already decompressed is part
// of that stream's data, not a stream of its own. What the budget skips or
// cuts is listed in *result.
void packedFonts(const std::uint8_t* data, std::uint32_t size, std::vector<PackedMember>& members,
                 const ScanOptions& options, ScanResult* result, bool& cancelled) {
  std::sort(members.begin(), members.end());
  // Progress counts the file's bytes only.
  ScanOptions inner = options;
  inner.progress = nullptr;
  InflateBudget budget(size);
  ZeroCursor zeros;
  result->inflateBudget = budget.total();
  std::uint64_t insideUntil = 0;
  for (const PackedMember& m : members) {
    if (cancelled) break;
    if (m.offset < insideUntil) continue;
    std::size_t stream = m.offset;
    if (m.packing == Packing::Gzip && !gzipDataStart(data, size, m.offset, &stream, &zeros)) continue;
    std::size_t limit = 0, first = 0;
    const InflateBudget::Verdict verdict = budget.admit(m.offset, stream, kGzipMemberLimit, &limit, &first);
    if (verdict != InflateBudget::Verdict::Inflate) {
      result->skipped.push_back({verdict == InflateBudget::Verdict::SameStream ? SkippedMember::SameStream
                                                                              : SkippedMember::BudgetSpent,
                                 m.offset, static_cast<std::uint32_t>(first)});
      continue;
    }
    std::size_t used = 0;
    const std::vector<std::uint8_t> content = unpackAsFarAsItGoes(m.packing, data, size, m.offset, limit, &used);
    budget.spend(content.size());
    if (limit < kGzipMemberLimit && content.size() == limit)
      result->skipped.push_back({SkippedMember::BudgetCut, m.offset});
    insideUntil = std::max<std::uint64_t>(insideUntil, std::uint64_t{m.offset} + used);
    if (content.empty()) continue;
    const auto length = static_cast<std::uint32_t>(content.size());
    for (Candidate c : imageFonts(content.data(), length, inner, nullptr, cancelled)) {
      c.member = m.packing;
      c.memberOffset = m.offset;
      result->candidates.push_back(c);
    }
  }
}

}  // namespace

ScanResult findFonts(const std::uint8_t* data, std::uint32_t size, const ScanOptions& options) {
  ScanResult result;
  if (data == nullptr || size == 0) return result;
  std::vector<PackedMember> members;
  bool cancelled = false;
  result.candidates = imageFonts(data, size, options, &members, cancelled);
  packedFonts(data, size, members, options, &result, cancelled);
  if (cancelled) {
    result.candidates.clear();
    result.cancelled = true;
    return result;
  }
  std::stable_sort(result.candidates.begin(), result.candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.rank > b.rank; });
  return result;
}

}  // namespace finder
