// libxltkit: recodes single-byte Cyrillic text between six code pages.
//
//   int reCode(int source, int result, char* text)
//
// `text` is a NUL-terminated byte string; each byte, read as a character of
// code page `source`, is replaced in place by the byte of the same character
// in code page `result`. The length never changes and nothing past the NUL
// is touched. Code page numbers:
//   1 IBM866  2 IBM855  3 CP1251  4 KOI8-R  5 ISO-8859-5  6 Macintosh Cyrillic
// The bytes 1..255 whose characters the result page lacks (a byte that the
// source page leaves undefined among them) go, in increasing order, to the
// result bytes whose characters the source page lacks, also in increasing
// order. Every pair thus maps 1..255 one to one onto 1..255: recoding a
// font moves each glyph to a place of its own and loses none. Returns 0 on
// success; a number outside 1..6, a null text, or a code page the system's
// iconv does not know leaves the text unchanged and returns nonzero.
//
// The characters come from iconv: every byte of a page is decoded to its
// code point once, on the first use of the page. glibc's MAC-CYRILLIC is
// the older Macintosh table, with the currency sign at 0xFF; the current
// Macintosh Cyrillic table has the euro sign there, and this library uses
// the current table. The 256-byte table of a pair is built on its first use.

#include <iconv.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>

namespace {

constexpr int kPages = 6;
const char* const kPageNames[kPages] = {"IBM866", "IBM855", "CP1251",
                                        "KOI8-R", "ISO-8859-5", "MAC-CYRILLIC"};
constexpr int kMacCyrillic = 5;
constexpr std::uint32_t kEuroSign = 0x20AC;

// Code point of every byte of a page; 0 for a byte that the page leaves
// undefined (byte 0 itself is the terminator and never recoded).
struct PageTable {
  std::once_flag built;
  bool usable = false;
  std::uint32_t codePoint[256];
};

struct PairTable {
  std::once_flag built;
  bool usable = false;
  std::uint8_t byteFor[256];
};

PageTable pageTables[kPages];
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

void buildPage(int page, PageTable& table) {
  for (std::uint32_t& c : table.codePoint) c = 0;
  iconv_t decode = iconv_open("UTF-32LE", kPageNames[page]);
  if (decode == reinterpret_cast<iconv_t>(-1)) return;
  for (int b = 1; b < 256; ++b) {
    const char in = static_cast<char>(b);
    unsigned char out[4];
    if (!convertExactly(decode, &in, 1, reinterpret_cast<char*>(out), sizeof out)) continue;
    table.codePoint[b] = out[0] | (out[1] << 8) | (out[2] << 16) |
                         (static_cast<std::uint32_t>(out[3]) << 24);
  }
  iconv_close(decode);
  if (page == kMacCyrillic) table.codePoint[0xFF] = kEuroSign;
  table.usable = true;
}

const PageTable& page(int index) {
  PageTable& table = pageTables[index];
  std::call_once(table.built, buildPage, index, std::ref(table));
  return table;
}

void buildPair(int source, int result, PairTable& table) {
  for (int b = 0; b < 256; ++b) table.byteFor[b] = static_cast<std::uint8_t>(b);
  const PageTable& from = page(source);
  const PageTable& to = page(result);
  if (!from.usable || !to.usable) return;
  bool taken[256] = {};     // result bytes whose character the source page has
  bool placed[256] = {};    // source bytes whose character the result page has
  for (int b = 1; b < 256; ++b) {
    const std::uint32_t c = from.codePoint[b];
    if (c == 0) continue;
    for (int r = 1; r < 256; ++r) {
      if (!taken[r] && to.codePoint[r] == c) {
        table.byteFor[b] = static_cast<std::uint8_t>(r);
        placed[b] = true;
        taken[r] = true;
        break;
      }
    }
  }
  // The rest, pairwise in increasing order: as many source bytes are left
  // as result bytes, since every match above takes one of each.
  int free = 1;
  for (int b = 1; b < 256; ++b) {
    if (placed[b]) continue;
    while (free < 256 && taken[free]) ++free;
    if (free == 256) break;
    table.byteFor[b] = static_cast<std::uint8_t>(free);
    taken[free] = true;
  }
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
