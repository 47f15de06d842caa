// libxltkit's reCode, loaded the way the program loads it (dlopen, then the
// entry by name), checked against the published code page tables rather
// than against iconv, which the library itself uses.
//
// Sources of the sample bytes:
//   IBM866, IBM855, CP1251: the vendor mapping tables published by the
//     Unicode Consortium (MAPPINGS/VENDORS/MICSFT/PC/CP866.TXT, CP855.TXT,
//     MAPPINGS/VENDORS/MICSFT/WINDOWS/CP1251.TXT);
//   KOI8-R: RFC 1489;
//   ISO-8859-5: ISO/IEC 8859-5 (MAPPINGS/ISO8859/8859-5.TXT);
//   MAC-CYRILLIC: Apple's table (MAPPINGS/VENDORS/APPLE/CYRILLIC.TXT).
// The whole tables (kUpperHalf below) come from Python's codecs, which are
// generated from the same published tables.

#include <dlfcn.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using ReCode = int (*)(int, int, char*);

// Code page numbers of the reCode call.
enum Page { Cp866 = 1, Cp855, Cp1251, Koi8r, Iso88595, MacCyrillic };
constexpr int kPageCount = 6;
const char* const kPageNames[kPageCount + 1] = {"",       "Cp866",    "Cp855",      "Cp1251",
                                                "Koi8r", "Iso88595", "MacCyrillic"};

ReCode loadReCode() {
  // The same file the program loads: the one next to the running program.
  static ReCode entry = [] {
    const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libxltkit.so";
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    return library ? reinterpret_cast<ReCode>(dlsym(library, "reCode")) : nullptr;
  }();
  return entry;
}

// Recodes one byte as part of a one-character string.
unsigned recodeByte(int source, int result, unsigned byte) {
  char text[2] = {static_cast<char>(byte), 0};
  loadReCode()(source, result, text);
  return static_cast<unsigned char>(text[0]);
}

TEST(ReCodeLibrary, LoadsByNameAndMaps866CapitalAToKoi8r) {
  ASSERT_NE(loadReCode(), nullptr) << "libxltkit.so exports reCode with C linkage";
  // U+0410 CYRILLIC CAPITAL LETTER A: 0x80 in CP866, 0xE1 in KOI8-R.
  char text[] = "\x80";
  EXPECT_EQ(loadReCode()(Cp866, Koi8r, text), 0);
  EXPECT_EQ(static_cast<unsigned char>(text[0]), 0xE1);
}

// ---------------------------------------------------------------- samples
// A handful of characters and their byte in each page, 0 where the page
// lacks the character.
struct Character {
  const char* name;
  std::array<unsigned, kPageCount + 1> byteIn;  // indexed by Page; [0] unused
};

const Character kCharacters[] = {
    //                                866   855   1251  KOI8  8859-5 Mac
    {"CapitalA",          {0, 0x80, 0xA1, 0xC0, 0xE1, 0xB0, 0x80}},  // U+0410
    {"CapitalYa",         {0, 0x9F, 0xE0, 0xDF, 0xF1, 0xCF, 0x9F}},  // U+042F
    {"SmallA",            {0, 0xA0, 0xA0, 0xE0, 0xC1, 0xD0, 0xE0}},  // U+0430
    {"SmallYa",           {0, 0xEF, 0xDE, 0xFF, 0xD1, 0xEF, 0xDF}},  // U+044F
    {"CapitalIo",         {0, 0xF0, 0x85, 0xA8, 0xB3, 0xA1, 0xDD}},  // U+0401
    {"SmallIo",           {0, 0xF1, 0x84, 0xB8, 0xA3, 0xF1, 0xDE}},  // U+0451
    {"NumeroSign",        {0, 0xFC, 0xEF, 0xB9, 0,    0xF0, 0xDC}},  // U+2116
    {"NoBreakSpace",      {0, 0xFF, 0xFF, 0xA0, 0x9A, 0xA0, 0xCA}},  // U+00A0
    {"BoxHorizontal",     {0, 0xC4, 0xC4, 0,    0x80, 0,    0   }},  // U+2500
    {"SmallDje",          {0, 0,    0x80, 0x90, 0,    0xF2, 0xAC}},  // U+0452
    {"CapitalUkrainianIe",{0, 0xF2, 0x87, 0xAA, 0,    0xA4, 0xB8}},  // U+0404
};

struct PairCase {
  int source;
  int result;
};

std::vector<PairCase> allPairs() {
  std::vector<PairCase> pairs;
  for (int s = 1; s <= kPageCount; ++s)
    for (int r = 1; r <= kPageCount; ++r) pairs.push_back({s, r});
  return pairs;
}

void PrintTo(const PairCase& c, std::ostream* os) {
  *os << kPageNames[c.source] << "To" << kPageNames[c.result];
}

class ReCodePairTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(ReCodePairTest, MovesEachSampleCharacterToItsByteInTheResultPage) {
  ASSERT_NE(loadReCode(), nullptr);
  const auto [source, result] = GetParam();
  for (const Character& c : kCharacters) {
    const unsigned from = c.byteIn[source];
    if (from == 0) continue;  // not in the source page
    if (c.byteIn[result] != 0) {
      EXPECT_EQ(recodeByte(source, result, from), c.byteIn[result]) << c.name;
    } else {
      // A character that the result page lacks takes a byte whose
      // character the source page lacks.
      const unsigned to = recodeByte(source, result, from);
      for (const Character& other : kCharacters)
        EXPECT_FALSE(other.byteIn[result] == to && other.byteIn[source] != 0)
            << c.name << " onto " << other.name;
    }
  }
}

// ------------------------------------------------------------ whole pages
// The characters of the bytes 0x80..0xFF of each page (0: the byte is
// undefined); 0x01..0x7F are ASCII in all six. Written once with
//   python3 -c 'for c in ["cp866","cp855","cp1251","koi8_r","iso8859_5",
//     "mac_cyrillic"]: print([ord(bytes([b]).decode(c, "ignore") or "\0")
//     for b in range(128, 256)])'
// and laid out by hand; the same run checked that 1..127 decode to
// themselves. mac_cyrillic is Apple's current table (0xFF the euro sign).
const std::uint32_t kUpperHalf[kPageCount][128] = {
    {  // Cp866 (python3 codec cp866)
        0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 0x80
        0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 0x88
        0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 0x90
        0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 0x98
        0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // 0xA0
        0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // 0xA8
        0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 0xB0
        0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 0xB8
        0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 0xC0
        0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 0xC8
        0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 0xD0
        0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 0xD8
        0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // 0xE0
        0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // 0xE8
        0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,  // 0xF0
        0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // 0xF8
    },
    {  // Cp855 (python3 codec cp855)
        0x0452, 0x0402, 0x0453, 0x0403, 0x0451, 0x0401, 0x0454, 0x0404,  // 0x80
        0x0455, 0x0405, 0x0456, 0x0406, 0x0457, 0x0407, 0x0458, 0x0408,  // 0x88
        0x0459, 0x0409, 0x045A, 0x040A, 0x045B, 0x040B, 0x045C, 0x040C,  // 0x90
        0x045E, 0x040E, 0x045F, 0x040F, 0x044E, 0x042E, 0x044A, 0x042A,  // 0x98
        0x0430, 0x0410, 0x0431, 0x0411, 0x0446, 0x0426, 0x0434, 0x0414,  // 0xA0
        0x0435, 0x0415, 0x0444, 0x0424, 0x0433, 0x0413, 0x00AB, 0x00BB,  // 0xA8
        0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x0445, 0x0425, 0x0438,  // 0xB0
        0x0418, 0x2563, 0x2551, 0x2557, 0x255D, 0x0439, 0x0419, 0x2510,  // 0xB8
        0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x043A, 0x041A,  // 0xC0
        0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // 0xC8
        0x043B, 0x041B, 0x043C, 0x041C, 0x043D, 0x041D, 0x043E, 0x041E,  // 0xD0
        0x043F, 0x2518, 0x250C, 0x2588, 0x2584, 0x041F, 0x044F, 0x2580,  // 0xD8
        0x042F, 0x0440, 0x0420, 0x0441, 0x0421, 0x0442, 0x0422, 0x0443,  // 0xE0
        0x0423, 0x0436, 0x0416, 0x0432, 0x0412, 0x044C, 0x042C, 0x2116,  // 0xE8
        0x00AD, 0x044B, 0x042B, 0x0437, 0x0417, 0x0448, 0x0428, 0x044D,  // 0xF0
        0x042D, 0x0449, 0x0429, 0x0447, 0x0427, 0x00A7, 0x25A0, 0x00A0,  // 0xF8
    },
    {  // Cp1251 (python3 codec cp1251)
        0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
        0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
        0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
        0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
        0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
        0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
        0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
        0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
        0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 0xC0
        0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 0xC8
        0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 0xD0
        0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 0xD8
        0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // 0xE0
        0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // 0xE8
        0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // 0xF0
        0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // 0xF8
    },
    {  // Koi8r (python3 codec koi8_r)
        0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518, 0x251C, 0x2524,  // 0x80
        0x252C, 0x2534, 0x253C, 0x2580, 0x2584, 0x2588, 0x258C, 0x2590,  // 0x88
        0x2591, 0x2592, 0x2593, 0x2320, 0x25A0, 0x2219, 0x221A, 0x2248,  // 0x90
        0x2264, 0x2265, 0x00A0, 0x2321, 0x00B0, 0x00B2, 0x00B7, 0x00F7,  // 0x98
        0x2550, 0x2551, 0x2552, 0x0451, 0x2553, 0x2554, 0x2555, 0x2556,  // 0xA0
        0x2557, 0x2558, 0x2559, 0x255A, 0x255B, 0x255C, 0x255D, 0x255E,  // 0xA8
        0x255F, 0x2560, 0x2561, 0x0401, 0x2562, 0x2563, 0x2564, 0x2565,  // 0xB0
        0x2566, 0x2567, 0x2568, 0x2569, 0x256A, 0x256B, 0x256C, 0x00A9,  // 0xB8
        0x044E, 0x0430, 0x0431, 0x0446, 0x0434, 0x0435, 0x0444, 0x0433,  // 0xC0
        0x0445, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E,  // 0xC8
        0x043F, 0x044F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0436, 0x0432,  // 0xD0
        0x044C, 0x044B, 0x0437, 0x0448, 0x044D, 0x0449, 0x0447, 0x044A,  // 0xD8
        0x042E, 0x0410, 0x0411, 0x0426, 0x0414, 0x0415, 0x0424, 0x0413,  // 0xE0
        0x0425, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E,  // 0xE8
        0x041F, 0x042F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0416, 0x0412,  // 0xF0
        0x042C, 0x042B, 0x0417, 0x0428, 0x042D, 0x0429, 0x0427, 0x042A,  // 0xF8
    },
    {  // Iso88595 (python3 codec iso8859_5)
        0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087,  // 0x80
        0x0088, 0x0089, 0x008A, 0x008B, 0x008C, 0x008D, 0x008E, 0x008F,  // 0x88
        0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097,  // 0x90
        0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F,  // 0x98
        0x00A0, 0x0401, 0x0402, 0x0403, 0x0404, 0x0405, 0x0406, 0x0407,  // 0xA0
        0x0408, 0x0409, 0x040A, 0x040B, 0x040C, 0x00AD, 0x040E, 0x040F,  // 0xA8
        0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 0xB0
        0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 0xB8
        0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 0xC0
        0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 0xC8
        0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // 0xD0
        0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // 0xD8
        0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // 0xE0
        0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // 0xE8
        0x2116, 0x0451, 0x0452, 0x0453, 0x0454, 0x0455, 0x0456, 0x0457,  // 0xF0
        0x0458, 0x0459, 0x045A, 0x045B, 0x045C, 0x00A7, 0x045E, 0x045F,  // 0xF8
    },
    {  // MacCyrillic (python3 codec mac_cyrillic)
        0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 0x80
        0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 0x88
        0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 0x90
        0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 0x98
        0x2020, 0x00B0, 0x0490, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x0406,  // 0xA0
        0x00AE, 0x00A9, 0x2122, 0x0402, 0x0452, 0x2260, 0x0403, 0x0453,  // 0xA8
        0x221E, 0x00B1, 0x2264, 0x2265, 0x0456, 0x00B5, 0x0491, 0x0408,  // 0xB0
        0x0404, 0x0454, 0x0407, 0x0457, 0x0409, 0x0459, 0x040A, 0x045A,  // 0xB8
        0x0458, 0x0405, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,  // 0xC0
        0x00BB, 0x2026, 0x00A0, 0x040B, 0x045B, 0x040C, 0x045C, 0x0455,  // 0xC8
        0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x201E,  // 0xD0
        0x040E, 0x045E, 0x040F, 0x045F, 0x2116, 0x0401, 0x0451, 0x044F,  // 0xD8
        0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // 0xE0
        0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // 0xE8
        0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // 0xF0
        0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x20AC,  // 0xF8
    },
};

std::uint32_t characterOf(int page, unsigned byte) {
  return byte < 0x80 ? byte : kUpperHalf[page - 1][byte - 0x80];
}

// The byte of a character in a page, 0 when the page lacks it.
unsigned byteOf(int page, std::uint32_t character) {
  if (character == 0) return 0;
  for (unsigned b = 1; b < 256; ++b)
    if (characterOf(page, b) == character) return b;
  return 0;
}

// reCode of the whole string 1..255.
std::array<unsigned, 256> recodeAll(int source, int result) {
  char text[256];
  for (int i = 0; i < 255; ++i) text[i] = static_cast<char>(i + 1);
  text[255] = 0;
  loadReCode()(source, result, text);
  std::array<unsigned, 256> map{};
  for (int i = 0; i < 255; ++i) map[i + 1] = static_cast<unsigned char>(text[i]);
  return map;
}

TEST_P(ReCodePairTest, MapsTheBytes1To255OneToOneOntoThemselves) {
  ASSERT_NE(loadReCode(), nullptr);
  const auto [source, result] = GetParam();
  const std::array<unsigned, 256> map = recodeAll(source, result);
  std::array<int, 256> hits{};
  for (unsigned b = 1; b < 256; ++b) {
    ASSERT_GE(map[b], 1u);
    ++hits[map[b]];
  }
  for (unsigned b = 1; b < 256; ++b) EXPECT_EQ(hits[b], 1) << "result byte " << b;
}

TEST_P(ReCodePairTest, PutsEveryCharacterOfBothPagesOnItsOwnByte) {
  ASSERT_NE(loadReCode(), nullptr);
  const auto [source, result] = GetParam();
  const std::array<unsigned, 256> map = recodeAll(source, result);
  int shared = 0;
  for (unsigned b = 1; b < 256; ++b) {
    const unsigned to = byteOf(result, characterOf(source, b));
    if (to == 0) continue;
    ++shared;
    EXPECT_EQ(map[b], to) << "source byte " << b << ", U+" << std::hex << characterOf(source, b);
  }
  EXPECT_GE(shared, 127 + 66) << "ASCII and the Russian letters at least";
}

TEST_P(ReCodePairTest, SendsTheCharactersTheResultLacksToTheFreeBytesInOrder) {
  ASSERT_NE(loadReCode(), nullptr);
  const auto [source, result] = GetParam();
  const std::array<unsigned, 256> map = recodeAll(source, result);
  std::vector<unsigned> lacking, free;
  for (unsigned b = 1; b < 256; ++b) {
    if (byteOf(result, characterOf(source, b)) == 0) lacking.push_back(b);
    if (byteOf(source, characterOf(result, b)) == 0) free.push_back(b);
  }
  ASSERT_EQ(lacking.size(), free.size());
  for (std::size_t i = 0; i < lacking.size(); ++i)
    EXPECT_EQ(map[lacking[i]], free[i]) << "source byte " << lacking[i];
}

TEST_P(ReCodePairTest, KeepsAsciiAndTheLengthOfTheWholeByteString) {
  ASSERT_NE(loadReCode(), nullptr);
  const auto [source, result] = GetParam();
  // The string the recoding tool passes: bytes 1..255 and the terminator,
  // here followed by guard bytes that must survive.
  std::array<char, 256 + 8> text;
  for (int i = 0; i < 255; ++i) text[i] = static_cast<char>(i + 1);
  text[255] = 0;
  std::memset(text.data() + 256, 0x5A, 8);
  EXPECT_EQ(loadReCode()(source, result, text.data()), 0);
  EXPECT_EQ(std::strlen(text.data()), 255u) << "no byte became a terminator";
  for (int i = 256; i < 264; ++i) EXPECT_EQ(text[i], 0x5A) << "written past the terminator";
  // All six pages share ASCII (0x01..0x7F) with each other.
  for (int i = 0; i < 0x7F; ++i) EXPECT_EQ(static_cast<unsigned char>(text[i]), i + 1u);
}

INSTANTIATE_TEST_SUITE_P(AllPairs, ReCodePairTest, ::testing::ValuesIn(allPairs()),
                         [](const auto& info) {
                           return std::string(kPageNames[info.param.source]) + "To" +
                                  kPageNames[info.param.result];
                         });

// ---------------------------------------------------------------- alphabet
// The 32 letters А..Я (U+0410..U+042F) and а..я (U+0430..U+044F), laid out
// by the published tables; CP855 scatters them and is covered by the
// samples above.
unsigned letterByte(int page, int index, bool capital) {
  // KOI8-R orders its letters phonetically (RFC 1489): the lower case
  // letters at 0xC0..0xDF are ю а б ц д е ф г х и й к л м н о п я р с т у
  // ж в ь ы з ш э щ ч ъ, the capitals the same at 0xE0..0xFF. Listed here
  // as offsets from А.
  static const int koi8Order[32] = {30, 0,  1,  22, 4,  5,  20, 3,  21, 8,  9,
                                    10, 11, 12, 13, 14, 15, 31, 16, 17, 18, 19,
                                    6,  2,  28, 27, 7,  24, 29, 25, 23, 26};
  switch (page) {
    case Cp866:  // А..Я 0x80.., а..п 0xA0.., р..я 0xE0..
      if (capital) return 0x80 + index;
      return index < 16 ? 0xA0 + index : 0xE0 + index - 16;
    case Cp1251:  // А..Я 0xC0.., а..я 0xE0..
      return (capital ? 0xC0 : 0xE0) + index;
    case Iso88595:  // А..Я 0xB0.., а..я 0xD0..
      return (capital ? 0xB0 : 0xD0) + index;
    case MacCyrillic:  // А..Я 0x80.., а..ю 0xE0.., я at 0xDF
      if (capital) return 0x80 + index;
      return index == 31 ? 0xDF : 0xE0 + index;
    case Koi8r:
      for (int position = 0; position < 32; ++position)
        if (koi8Order[position] == index) return (capital ? 0xE0 : 0xC0) + position;
  }
  return 0;
}

TEST(ReCodeAlphabet, EveryLetterFindsItsPlaceBetweenTheRegularPages) {
  ASSERT_NE(loadReCode(), nullptr);
  const int pages[] = {Cp866, Cp1251, Koi8r, Iso88595, MacCyrillic};
  for (int source : pages) {
    for (int result : pages) {
      for (int index = 0; index < 32; ++index) {
        for (bool capital : {true, false}) {
          EXPECT_EQ(recodeByte(source, result, letterByte(source, index, capital)),
                    letterByte(result, index, capital))
              << kPageNames[source] << " to " << kPageNames[result] << ", letter " << index
              << (capital ? " capital" : " small");
        }
      }
    }
  }
}

// ---------------------------------------------------------- named cases
// 866 to KOI8-R: the Ukrainian and Belarusian letters, the numero sign and
// the currency sign (866 0xF2..0xF7, 0xFC, 0xFD) have no place in KOI8-R
// and must not land on the KOI8-R places of Р С Т У Ж В Э Щ.
TEST(ReCodeNamed, Cp866ToKoi8rKeepsTheRussianCapitalsApart) {
  ASSERT_NE(loadReCode(), nullptr);
  const std::array<unsigned, 256> map = recodeAll(Cp866, Koi8r);
  // Р С Т У Ж В Э Щ: 866 0x90 0x91 0x92 0x93 0x86 0x82 0x9D 0x99.
  const unsigned capitals866[] = {0x90, 0x91, 0x92, 0x93, 0x86, 0x82, 0x9D, 0x99};
  const unsigned capitalsKoi8[] = {0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xFC, 0xFD};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(map[capitals866[i]], capitalsKoi8[i]) << i;
  for (unsigned b : {0xF2u, 0xF3u, 0xF4u, 0xF5u, 0xF6u, 0xF7u, 0xFCu, 0xFDu})
    for (unsigned c : capitalsKoi8) EXPECT_NE(map[b], c) << "866 byte " << b;
}

// Code page 6 is Apple's current Macintosh Cyrillic: Ґ at 0xA2, ґ at 0xB6
// and the euro sign at 0xFF (the older table had the currency sign there).
TEST(ReCodeNamed, MacintoshCyrillicIsTheCurrentTable) {
  ASSERT_NE(loadReCode(), nullptr);
  // Windows-1251: Ґ 0xA5, ґ 0xB4, € 0x88, ¤ 0xA4.
  EXPECT_EQ(recodeByte(MacCyrillic, Cp1251, 0xFF), 0x88u);
  EXPECT_EQ(recodeByte(Cp1251, MacCyrillic, 0x88), 0xFFu);
  EXPECT_EQ(recodeByte(MacCyrillic, Cp1251, 0xA2), 0xA5u);
  EXPECT_EQ(recodeByte(MacCyrillic, Cp1251, 0xB6), 0xB4u);
  EXPECT_NE(recodeByte(Cp1251, MacCyrillic, 0xA4), 0xFFu)
      << "the currency sign is not in the table";
}

// ---------------------------------------------------------------- refusals
struct BadCall {
  const char* name;
  int source;
  int result;
};

void PrintTo(const BadCall& c, std::ostream* os) { *os << c.name; }

class ReCodeRefusalTest : public ::testing::TestWithParam<BadCall> {};

TEST_P(ReCodeRefusalTest, NumbersOutsideOneToSixChangeNothing) {
  ASSERT_NE(loadReCode(), nullptr);
  char text[] = "\x80\xA0\xE1 Az";
  const std::string before = text;
  EXPECT_NE(loadReCode()(GetParam().source, GetParam().result, text), 0);
  EXPECT_EQ(std::string(text), before);
}

INSTANTIATE_TEST_SUITE_P(Numbers, ReCodeRefusalTest,
                         ::testing::ValuesIn(std::vector<BadCall>{
                             {"SourceZero", 0, 4},
                             {"ResultZero", 1, 0},
                             {"SourceSeven", 7, 1},
                             {"ResultSeven", 1, 7},
                             {"Negative", -1, 4},
                             {"SourceInHighByte", 256 + 1, 4},  // not a packed pair
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReCodeLibrary, ANullTextIsRefused) {
  ASSERT_NE(loadReCode(), nullptr);
  EXPECT_NE(loadReCode()(Cp866, Koi8r, nullptr), 0);
}

TEST(ReCodeLibrary, AnEmptyTextStaysEmpty) {
  ASSERT_NE(loadReCode(), nullptr);
  char text[2] = {0, 0x33};
  EXPECT_EQ(loadReCode()(Cp866, Koi8r, text), 0);
  EXPECT_EQ(text[0], 0);
  EXPECT_EQ(text[1], 0x33);
}

}  // namespace
