#include "core/tools/rom_addressing_logic.h"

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
