// libxltkit's reCode, loaded the way the program loads it (dlopen, then the
// entry by name), checked against the published code page tables rather
// than against iconv, which the library itself uses.
//
// Sources of the expected bytes:
//   IBM866, IBM855, CP1251: the vendor mapping tables published by the
//     Unicode Consortium (MAPPINGS/VENDORS/MICSFT/PC/CP866.TXT, CP855.TXT,
//     MAPPINGS/VENDORS/MICSFT/WINDOWS/CP1251.TXT);
//   KOI8-R: RFC 1489;
//   ISO-8859-5: ISO/IEC 8859-5 (MAPPINGS/ISO8859/8859-5.TXT);
//   MAC-CYRILLIC: Apple's table (MAPPINGS/VENDORS/APPLE/CYRILLIC.TXT).
// Every byte below was also compared with glibc's charmaps
// (/usr/share/i18n/charmaps/{IBM866,IBM855,CP1251,KOI8-R,ISO-8859-5,
// MAC-CYRILLIC}.gz on Debian 12) and agrees with them.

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
    // A character that the result page lacks keeps its byte.
    const unsigned expected = c.byteIn[result] != 0 ? c.byteIn[result] : from;
    EXPECT_EQ(recodeByte(source, result, from), expected) << c.name;
  }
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
