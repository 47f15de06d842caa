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
