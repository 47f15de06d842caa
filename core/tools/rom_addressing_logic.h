// Byte order of ROM images: direct (address order) and interleaved (the
// bytes at even addresses form the first half of the file, those at odd
// addresses the second half).
//
// With M = size rounded down to even and H = M / 2, image byte k lies
//   direct:       at k
//   interleaved:  at k / 2 when k is even, at H + (k - 1) / 2 when k is odd
// for k < M. A file of odd size keeps its last byte in place in both layouts,
// so that both conversions are permutations and undo each other.
#pragma once

#include <cstdint>

// Both write all size bytes of out (which must not overlap in).
void directToInterleaved(const std::uint8_t* in, std::uint8_t* out, std::uint32_t size);
void interleavedToDirect(const std::uint8_t* in, std::uint8_t* out, std::uint32_t size);

// The same conversions in place, for images too large for a second copy.
// They work in three passes over blocks of `blockBytes` bytes (the even
// bytes of a block, then its odd ones): each pair of blocks is converted
// through a scratch buffer of 2 * blockBytes bytes, the blocks are then
// carried to their places along the cycles of the block order, and a short
// rest of the image, when the half size is no multiple of blockBytes, is
// rotated into place. Extra memory: the scratch buffer and one bit per
// block. Return 0; nonzero, changing nothing, when the scratch buffer
// cannot be had or blockBytes is 0. The result equals the copying
// conversions' above byte for byte.
constexpr std::uint32_t kRomBlockBytes = 128u << 10;
int directToInterleavedInPlace(std::uint8_t* data, std::uint32_t size,
                               std::uint32_t blockBytes = kRomBlockBytes);
int interleavedToDirectInPlace(std::uint8_t* data, std::uint32_t size,
                               std::uint32_t blockBytes = kRomBlockBytes);
