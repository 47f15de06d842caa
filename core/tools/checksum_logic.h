// Checksum arithmetic of a ROM image: the checksum byte is the image's last
// byte; the sum runs over all other bytes.
#pragma once

#include <cstdint>

// Sum modulo 256 of data[0] .. data[size - 2]; 0 for sizes 0 and 1.
std::uint8_t checksumSum(const std::uint8_t* data, std::uint32_t size);
// The direct checksum is the sum itself; the inverse one brings the sum of
// the whole image to 0 modulo 256.
std::uint8_t directChecksum(std::uint8_t sum);
std::uint8_t inverseChecksum(std::uint8_t sum);
// Whole Kbit in size bytes: floor(size * 8 / 1024).
std::uint32_t romSizeKbit(std::uint32_t size);
// "0x" and two upper-case hexadecimal digits into out (at least 5 bytes).
void formatByte(std::uint8_t value, char* out);
