#include "core/tools/rom_addressing_logic.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

void directToInterleaved(const std::uint8_t* in, std::uint8_t* out, std::uint32_t size) {
  const std::uint32_t even = size & ~std::uint32_t{1};
  const std::uint32_t half = even / 2;
  for (std::uint32_t i = 0; i < half; ++i) {
    out[i] = in[2 * i];
    out[half + i] = in[2 * i + 1];
  }
  if (even != size) out[even] = in[even];  // odd size: the last byte stays
}

void interleavedToDirect(const std::uint8_t* in, std::uint8_t* out, std::uint32_t size) {
  const std::uint32_t even = size & ~std::uint32_t{1};
  const std::uint32_t half = even / 2;
  for (std::uint32_t i = 0; i < half; ++i) {
    out[2 * i] = in[i];
    out[2 * i + 1] = in[half + i];
  }
  if (even != size) out[even] = in[even];
}

namespace {

// The even part of the image is `half` bytes: `blocks` whole blocks of
// `block` bytes and a rest of `rest` bytes. In the direct layout the image
// reads, pair by pair, E0 O0 E1 O1 ... (after the first pass each pair of
// blocks holds its even bytes, then its odd ones) and the rest pair Er Or;
// in the interleaved layout E0 E1 ... Er O0 O1 ... Or.
struct Blocks {
  std::uint8_t* data;
  std::uint32_t half;
  std::uint32_t block;
  std::uint32_t blocks;
  std::uint32_t rest;
  std::uint8_t* scratch;  // 2 * block bytes, or 2 * half when that is less
};

std::unique_ptr<std::uint8_t[]> scratchFor(std::uint32_t half, std::uint32_t block) {
  const std::size_t bytes = 2 * static_cast<std::size_t>(half < block ? half : block);
  return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[bytes == 0 ? 1 : bytes]);
}

// Pass 1 both ways: every pair of blocks and the rest pair on its own.
void splitPairs(const Blocks& b) {
  for (std::uint32_t j = 0; j <= b.blocks; ++j) {
    const std::uint32_t count = j < b.blocks ? b.block : b.rest;
    std::uint8_t* pair = b.data + 2 * static_cast<std::size_t>(j) * b.block;
    std::memcpy(b.scratch, pair, 2 * static_cast<std::size_t>(count));
    directToInterleaved(b.scratch, pair, 2 * count);
  }
}

void joinPairs(const Blocks& b) {
  for (std::uint32_t j = 0; j <= b.blocks; ++j) {
    const std::uint32_t count = j < b.blocks ? b.block : b.rest;
    std::uint8_t* pair = b.data + 2 * static_cast<std::size_t>(j) * b.block;
    std::memcpy(b.scratch, pair, 2 * static_cast<std::size_t>(count));
    interleavedToDirect(b.scratch, pair, 2 * count);
  }
}

// Pass 2: the 2 * blocks whole blocks take their places; `from(p)` names the
// block position whose block belongs at position p. Each block is copied
// once, through the scratch buffer only at the start of a cycle.
template <typename From>
void carryBlocks(const Blocks& b, From from) {
  const std::uint32_t count = 2 * b.blocks;
  std::vector<bool> placed(count, false);
  auto at = [&b](std::uint32_t p) { return b.data + static_cast<std::size_t>(p) * b.block; };
  for (std::uint32_t start = 0; start < count; ++start) {
    if (placed[start]) continue;
    placed[start] = true;
    if (from(start) == start) continue;
    std::memcpy(b.scratch, at(start), b.block);
    std::uint32_t p = start;
    for (std::uint32_t q = from(p); q != start; p = q, q = from(p)) {
      std::memcpy(at(p), at(q), b.block);
      placed[q] = true;
    }
    std::memcpy(at(p), b.scratch, b.block);
  }
}

// Pass 3: the rest's even part Er and the whole blocks' odd parts trade
// places (Er is shorter than a block, so it fits the scratch buffer).
void restEvenBeforeOdd(const Blocks& b) {
  if (b.rest == 0 || b.blocks == 0) return;
  const std::size_t whole = static_cast<std::size_t>(b.blocks) * b.block;
  std::memcpy(b.scratch, b.data + 2 * whole, b.rest);
  std::memmove(b.data + whole + b.rest, b.data + whole, whole);
  std::memcpy(b.data + whole, b.scratch, b.rest);
}

void restEvenAfterOdd(const Blocks& b) {
  if (b.rest == 0 || b.blocks == 0) return;
  const std::size_t whole = static_cast<std::size_t>(b.blocks) * b.block;
  std::memcpy(b.scratch, b.data + whole, b.rest);
  std::memmove(b.data + whole, b.data + whole + b.rest, whole);
  std::memcpy(b.data + 2 * whole, b.scratch, b.rest);
}

}  // namespace

int directToInterleavedInPlace(std::uint8_t* data, std::uint32_t size, std::uint32_t blockBytes) {
  if (blockBytes == 0) return 1;
  const std::uint32_t half = (size & ~std::uint32_t{1}) / 2;
  if (half == 0) return 0;  // at most one byte: nothing moves
  auto scratch = scratchFor(half, blockBytes);
  if (!scratch) return 1;
  const Blocks b{data, half, blockBytes, half / blockBytes, half % blockBytes, scratch.get()};
  splitPairs(b);
  // Position 2j holds E_j, bound for j; 2j + 1 holds O_j, bound for blocks + j.
  carryBlocks(b, [&b](std::uint32_t p) { return p < b.blocks ? 2 * p : 2 * (p - b.blocks) + 1; });
  restEvenBeforeOdd(b);
  return 0;
}

int interleavedToDirectInPlace(std::uint8_t* data, std::uint32_t size, std::uint32_t blockBytes) {
  if (blockBytes == 0) return 1;
  const std::uint32_t half = (size & ~std::uint32_t{1}) / 2;
  if (half == 0) return 0;  // at most one byte: nothing moves
  auto scratch = scratchFor(half, blockBytes);
  if (!scratch) return 1;
  const Blocks b{data, half, blockBytes, half / blockBytes, half % blockBytes, scratch.get()};
  restEvenAfterOdd(b);
  carryBlocks(b, [&b](std::uint32_t p) { return p % 2 == 0 ? p / 2 : b.blocks + p / 2; });
  joinPairs(b);
  return 0;
}
