// Fuzz target: the font finder's container readers and scan on arbitrary
// bytes, held with nothing readable behind them (a heap copy of exactly the
// input's length, so that AddressSanitizer sees any read past the end).
// Every candidate must lie inside the data.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/finder/font_finder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t length) {
  if (length == 0 || length > (1u << 16)) return 0;  // keeps a run short
  std::vector<std::uint8_t> copy(input, input + length);
  const auto size = static_cast<std::uint32_t>(length);
  for (const finder::Candidate& c : finder::findContainerFonts(copy.data(), size)) {
    if (c.offset > size || c.score != 100) std::abort();
  }
  finder::ScanOptions options;
  options.threads = 1;
  for (const finder::Candidate& c : finder::findFonts(copy.data(), size, options).candidates) {
    if (c.score > 100) std::abort();
    if (c.offset > size) std::abort();
    if ((c.layout == finder::Layout::Direct || c.layout == finder::Layout::Interleaved) &&
        size - c.offset < (c.lastCode - c.firstCode + 1u) * c.height) {
      std::abort();
    }
  }
  return 0;
}
