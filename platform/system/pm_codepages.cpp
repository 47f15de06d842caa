// Code-page tables from the system's iconv: the character of every byte of
// a single-byte code page.

#include <iconv.h>

#include <cstdint>

#include "core/bytes/little_endian.h"
#include "platform/system/pm_system.h"

APIRET DosQueryCodePageChars(PCSZ iconvName, ULONG chars[256]) {
  for (int b = 0; b < 256; ++b) chars[b] = 0;
  if (iconvName == nullptr) return 1;
  iconv_t decode = iconv_open("UTF-32LE", iconvName);
  if (decode == reinterpret_cast<iconv_t>(-1)) return 1;
  for (int b = 0; b < 256; ++b) {
    iconv(decode, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    char in = static_cast<char>(b);
    char* input = &in;
    std::size_t inLeft = 1;
    unsigned char out[4] = {0, 0, 0, 0};
    char* output = reinterpret_cast<char*>(out);
    std::size_t outLeft = sizeof out;
    // A byte the page leaves undefined fails and keeps 0.
    if (iconv(decode, &input, &inLeft, &output, &outLeft) == static_cast<std::size_t>(-1)) continue;
    if (inLeft != 0 || outLeft != 0) continue;
    chars[b] = readLe32(out);
  }
  iconv_close(decode);
  return 0;
}
