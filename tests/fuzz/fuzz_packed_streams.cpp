// Fuzz target: the decoders of the compressed formats besides gzip on
// arbitrary bytes, held in a heap block of exactly their length. Every
// decoder runs on the bytes whatever their header says (a decoder must
// stand data it does not expect): output within the limit, no more input
// taken than there is; the strict reader of whole files refuses with
// nothing left or gives no more than the limit; the header search finds
// only what the header test names, in order; the finder's fonts in
// streams come from headers the search found.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/finder/font_finder.h"
#include "core/packed/packing.h"
#include "core/packed/unpack.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t length) {
  if (length == 0 || length > (1u << 16)) return 0;
  std::vector<std::uint8_t> copy(input, input + length);
  const auto size = static_cast<std::uint32_t>(length);
  constexpr std::size_t kLimit = 1u << 20;  // keeps a run short
  for (const Packing p : {Packing::Xz, Packing::Lzma, Packing::LzmaRaw, Packing::Zstd, Packing::Bzip2,
                          Packing::Lz4}) {
    std::size_t used = 0;
    const std::vector<std::uint8_t> part = unpackAsFarAsItGoes(p, copy.data(), size, 0, kLimit, &used);
    if (part.size() > kLimit || used > size) std::abort();
    std::vector<std::uint8_t> whole;
    const Reason why = unpackStreams(p, copy.data(), size, kLimit, &whole, &used);
    if (why.ok() ? (whole.size() > kLimit || used == 0 || used > size) : (!whole.empty() || used != 0))
      std::abort();
  }
  std::vector<PackedMember> headers;
  findPackedHeaders(copy.data(), size, 0, size, headers);
  for (std::size_t i = 0; i < headers.size(); ++i) {
    if (packedHeaderAt(copy.data(), size, headers[i].offset) != headers[i].packing) std::abort();
    if (i > 0 && headers[i].offset < headers[i - 1].offset) std::abort();
  }
  const Packing whole = wholeFilePacking(copy.data(), size);
  if (whole != Packing::None && whole != Packing::Gzip && whole != packedHeaderAt(copy.data(), size, 0))
    std::abort();
  finder::ScanOptions options;
  options.threads = 1;
  for (const finder::Candidate& c : finder::findFonts(copy.data(), size, options).candidates) {
    if (!c.packed()) continue;
    bool known = false;
    for (const PackedMember& m : headers) known = known || (m.offset == c.memberOffset && m.packing == c.member);
    if (!known || c.score > 100) std::abort();
  }
  return 0;
}
