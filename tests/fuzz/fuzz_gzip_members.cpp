// Fuzz target: the gzip member search and inflation of the font finder on
// arbitrary bytes, held in a heap block of exactly their length. Headers
// lie inside the data, inflation stops at its limit, and the fonts found in
// members say which member they come from.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/finder/font_finder.h"
#include "core/finder/gzip_members.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t length) {
  if (length == 0 || length > (1u << 16)) return 0;
  std::vector<std::uint8_t> copy(input, input + length);
  const auto size = static_cast<std::uint32_t>(length);
  std::vector<std::uint32_t> headers;
  finder::findGzipHeaders(copy.data(), size, 0, size, headers);
  constexpr std::size_t kLimit = 1u << 20;  // keeps a run short
  for (std::uint32_t at : headers) {
    if (at > size - 10 || copy[at] != 0x1F || copy[at + 1] != 0x8B) std::abort();
    if (finder::inflateMember(copy.data(), size, at, kLimit).size() > kLimit) std::abort();
  }
  finder::ScanOptions options;
  options.threads = 1;
  for (const finder::Candidate& c : finder::findFonts(copy.data(), size, options).candidates) {
    if (!c.inGzip) continue;
    bool known = false;
    for (std::uint32_t at : headers) known = known || at == c.gzipOffset;
    if (!known || c.score > 100) std::abort();
  }
  return 0;
}
