#include "core/tools/checksum_logic.h"

std::uint8_t checksumSum(const std::uint8_t* data, std::uint32_t size) {
  if (data == nullptr || size < 2) return 0;
  std::uint32_t sum = 0;
  for (std::uint32_t i = 0; i + 1 < size; ++i) sum += data[i];  // wraps harmlessly mod 256
  return static_cast<std::uint8_t>(sum);
}

std::uint8_t directChecksum(std::uint8_t sum) { return sum; }

std::uint8_t inverseChecksum(std::uint8_t sum) { return static_cast<std::uint8_t>(256 - sum); }

// size / 128 equals size * 8 / 1024 without forming the product, which would
// wrap in 32 bits for images of 512 MiB and more.
std::uint32_t romSizeKbit(std::uint32_t size) { return size / 128; }

void formatByte(std::uint8_t value, char* out) {
  static const char kDigits[] = "0123456789ABCDEF";
  out[0] = '0';
  out[1] = 'x';
  out[2] = kDigits[value >> 4];
  out[3] = kDigits[value & 15];
  out[4] = '\0';
}
