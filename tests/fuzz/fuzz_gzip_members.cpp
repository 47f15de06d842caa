// Fuzz target: the gzip reader on arbitrary bytes, held in a heap block of
// exactly their length: the finder's member search and inflation (headers
// lie inside the data, inflation stops at its limit, and the fonts found in
// members say which member they come from), and the strict readers of a
// whole stream and of a first member (a refusal leaves nothing, a stream
// taken is no longer than the bytes and inflates within the limit); where
// each header's compressed data starts, with and without the shared
// cursor (the same answer, inside the data), and the skipped members the
// bounded scan names (headers it found, the first one before them).
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/finder/font_finder.h"
#include "core/gzip/gzip.h"
#include "core/gzip/inflate_budget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t length) {
  if (length == 0 || length > (1u << 16)) return 0;
  std::vector<std::uint8_t> copy(input, input + length);
  const auto size = static_cast<std::uint32_t>(length);
  std::vector<std::uint32_t> headers;
  findGzipHeaders(copy.data(), size, 0, size, headers);
  constexpr std::size_t kLimit = 1u << 20;  // keeps a run short
  ZeroCursor zeros;
  for (std::uint32_t at : headers) {
    if (at > size - 10 || copy[at] != 0x1F || copy[at + 1] != 0x8B) std::abort();
    if (inflateAsFarAsItGoes(copy.data(), size, at, kLimit).size() > kLimit) std::abort();
    std::size_t plain = 0, shared = 0;
    const bool found = gzipDataStart(copy.data(), size, at, &plain);
    if (gzipDataStart(copy.data(), size, at, &shared, &zeros) != found) std::abort();
    if (found && (plain != shared || plain < at + 10 || plain > size)) std::abort();
  }
  std::vector<std::uint8_t> out;
  for (GzipMembers members : {GzipMembers::One, GzipMembers::All}) {
    const Reason whole = gunzipWhole(copy.data(), size, members, &out, kLimit);
    if (whole.ok() ? out.size() > kLimit : !out.empty()) std::abort();
  }
  std::size_t used = 0;
  const Reason first = gunzipFirst(copy.data(), size, kLimit, &out, &used);
  if (first.ok() ? (used == 0 || used > size || out.size() > kLimit) : (!out.empty() || used != 0))
    std::abort();
  finder::ScanOptions options;
  options.threads = 1;
  const finder::ScanResult scan = finder::findFonts(copy.data(), size, options);
  // A stream skipped as one already decompressed names an earlier header
  // (the skipped streams may be of any compression the data happens to
  // hold, not only the gzip members made here).
  for (const finder::SkippedMember& m : scan.skipped)
    if (m.why == finder::SkippedMember::SameStream && m.first >= m.offset) std::abort();
  for (const finder::Candidate& c : scan.candidates) {
    if (c.member != Packing::Gzip) continue;
    bool known = false;
    for (std::uint32_t at : headers) known = known || at == c.memberOffset;
    if (!known || c.score > 100) std::abort();
  }
  return 0;
}
