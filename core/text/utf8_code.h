// Code points to and from UTF-8: the one encoder and decoder that the PSF
// tables, the BDF and C writers and the command-line tool's output use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The UTF-8 bytes of u (at most 0x10FFFF) into out; returns how many (1-4).
std::size_t encodeUtf8(std::uint32_t u, std::uint8_t out[4]);
void appendUtf8(std::vector<std::uint8_t>& out, std::uint32_t u);
void appendUtf8(std::string& out, std::uint32_t u);

// One character at p (p < end): the bytes it takes, 0 for a malformed,
// overlong or out-of-range one.
std::size_t decodeUtf8(const std::uint8_t* p, const std::uint8_t* end, std::uint32_t* u);
