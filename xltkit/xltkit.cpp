// libxltkit: recodes single-byte Cyrillic text between six code pages.
//
//   int reCode(int source, int result, char* text)
//
// `text` is a NUL-terminated byte string; each byte, read as a character of
// code page `source`, is replaced in place by the byte of the same character
// in code page `result`. The length never changes and nothing past the NUL
// is touched. Code page numbers:
//   1 IBM866  2 IBM855  3 CP1251  4 KOI8-R  5 ISO-8859-5  6 MAC-CYRILLIC
// A character that the result page lacks (or a byte the source page leaves
// undefined) keeps its byte. Returns 0 on success; a number outside 1..6,
// a null text, or a code page the system's iconv does not know leaves the
// text unchanged and returns nonzero.
//
// The correspondence comes from iconv: every byte of the source page is
// decoded to its code point, which is encoded in the result page. The 256
// byte table of a pair is built once, on its first use.

#include <iconv.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>

namespace {

constexpr int kPages = 6;
const char* const kPageNames[kPages] = {"IBM866", "IBM855", "CP1251",
                                        "KOI8-R", "ISO-8859-5", "MAC-CYRILLIC"};

struct PairTable {
  std::once_flag built;
  bool usable = false;
  std::uint8_t byteFor[256];
};

PairTable pairTables[kPages][kPages];

// Runs one single-step conversion of `length` bytes; true when all of it
// was converted and the output has exactly `outLength` bytes.
bool convertExactly(iconv_t converter, const char* in, std::size_t length, char* out,
                    std::size_t outLength) {
  iconv(converter, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
  char* input = const_cast<char*>(in);
  std::size_t inLeft = length;
  char* output = out;
  std::size_t outLeft = outLength;
  if (iconv(converter, &input, &inLeft, &output, &outLeft) == static_cast<std::size_t>(-1))
    return false;
  return inLeft == 0 && outLeft == 0;
}

void buildPair(int source, int result, PairTable& table) {
  for (int b = 0; b < 256; ++b) table.byteFor[b] = static_cast<std::uint8_t>(b);
  iconv_t decode = iconv_open("UTF-32LE", kPageNames[source]);
  if (decode == reinterpret_cast<iconv_t>(-1)) return;
  iconv_t encode = iconv_open(kPageNames[result], "UTF-32LE");
  if (encode == reinterpret_cast<iconv_t>(-1)) {
    iconv_close(decode);
    return;
  }
  // Byte 0 is the terminator and never part of the text.
  for (int b = 1; b < 256; ++b) {
    const char in = static_cast<char>(b);
    char codePoint[4];
    if (!convertExactly(decode, &in, 1, codePoint, sizeof codePoint)) continue;  // undefined byte
    char out = 0;
    if (!convertExactly(encode, codePoint, sizeof codePoint, &out, 1)) continue;  // lacking there
    // Only the character U+0000 encodes to a zero byte; keep the length safe anyway.
    if (out != 0) table.byteFor[b] = static_cast<std::uint8_t>(out);
  }
  iconv_close(encode);
  iconv_close(decode);
  table.usable = true;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int reCode(int source, int result, char* text) {
  if (text == nullptr || source < 1 || source > kPages || result < 1 || result > kPages) return 1;
  PairTable& table = pairTables[source - 1][result - 1];
  std::call_once(table.built, buildPair, source - 1, result - 1, std::ref(table));
  if (!table.usable) return 1;
  for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p != 0; ++p)
    *p = table.byteFor[*p];
  return 0;
}
