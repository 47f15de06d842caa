// Fuzz target: the gzip reader on arbitrary bytes, held in a heap block of
// exactly their length: the finder's member search and inflation (headers
// lie inside the data, inflation stops at its limit, and the fonts found in
// members say which member they come from), and the strict readers of a
// whole stream and of a first member (a refusal leaves nothing, a stream
// taken is no longer than the bytes and inflates within the limit).
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/finder/font_finder.h"
#include "core/gzip/gzip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t length) {
  if (length == 0 || length > (1u << 16)) return 0;
  std::vector<std::uint8_t> copy(input, input + length);
  const auto size = static_cast<std::uint32_t>(length);
  std::vector<std::uint32_t> headers;
  findGzipHeaders(copy.data(), size, 0, size, headers);
  constexpr std::size_t kLimit = 1u << 20;  // keeps a run short
  for (std::uint32_t at : headers) {
    if (at > size - 10 || copy[at] != 0x1F || copy[at + 1] != 0x8B) std::abort();
    if (inflateAsFarAsItGoes(copy.data(), size, at, kLimit).size() > kLimit) std::abort();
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
  for (const finder::Candidate& c : finder::findFonts(copy.data(), size, options).candidates) {
    if (c.member != Packing::Gzip) continue;
    bool known = false;
    for (std::uint32_t at : headers) known = known || at == c.memberOffset;
    if (!known || c.score > 100) std::abort();
  }
  return 0;
}
