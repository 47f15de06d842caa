// Cutting UTF-8 texts by characters and bytes, and filling a message format.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "core/text/utf8_text.h"

namespace {

const char kCyr[] = "\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB";  // four two-byte letters
const char kEuro[] = "a\xE2\x82\xAC" "b";                // a, three-byte euro sign, b

TEST(Utf8Cut, CountsCharactersNotBytes) {
  EXPECT_EQ(utf8PrefixBytes(kCyr, 2), 4u);
  EXPECT_EQ(utf8PrefixBytes(kCyr, 10), 8u);
  EXPECT_EQ(utf8PrefixBytes(kEuro, 2), 4u);
  EXPECT_EQ(utf8PrefixBytes(kEuro, 0), 0u);
}

TEST(Utf8Cut, ByteLimitBacksOffToABoundary) {
  EXPECT_EQ(utf8FitBytes(kCyr, 5), 4u);
  EXPECT_EQ(utf8FitBytes(kCyr, 4), 4u);
  EXPECT_EQ(utf8FitBytes(kEuro, 3), 1u);
  EXPECT_EQ(utf8FitBytes(kEuro, 4), 4u);
  EXPECT_EQ(utf8FitBytes(kEuro, 100), 5u);
}

TEST(Utf8Cut, CopyKeepsBothLimits) {
  char out[6];
  copyUtf8Cut(out, sizeof out, kCyr, 10);  // 5 bytes of room: two letters
  EXPECT_EQ(std::string(out), std::string(kCyr, 4));
  copyUtf8Cut(out, sizeof out, kEuro, 2);
  EXPECT_EQ(std::string(out), "a\xE2\x82\xAC");
  appendUtf8Cut(out, sizeof out, "xyz", 5);  // one byte of room left
  EXPECT_EQ(std::string(out), "a\xE2\x82\xAC" "x");
}

struct FormatCase {
  const char* name;
  const char* format;
  const char* text;
  std::size_t size;
  const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

const FormatCase kFormats[] = {
    {"Placed", "file:  \n%s", "/a/b", 64, "file:  \n/a/b"},
    {"OnlyFirstPlaceholder", "%s and %s", "x", 64, "x and %s"},
    {"PercentPercent", "100%% %s", "x", 64, "100% x"},
    {"NoPlaceholder", "plain", "x", 64, "plain"},
    // 7 bytes of room: "ab" and two whole letters; the third would split.
    {"CutInsideTheText", "ab%s!", kCyr, 8, "ab\xD0\xA4\xD0\xB0"},
    {"NothingAfterACut", "%s!", "abcdefgh", 6, "abcde"},
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, FillsTheFirstPlaceholder) {
  const FormatCase& c = GetParam();
  char out[64];
  formatWithText(out, c.size, c.format, c.text);
  EXPECT_EQ(std::string(out), std::string(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Table, FormatTest, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

struct WrapCase {
  const char* name;
  const char* text;
  std::size_t size;
  const char* expected;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

// Lines of 8 characters; the breaks were placed by hand by the rule: after
// the last "/" in characters 5..8 of a line, else after character 8.
const WrapCase kWraps[] = {
    {"Short", "/a/b", 64, "/a/b"},
    {"ExactlyOneLine", "abcdefgh", 64, "abcdefgh"},
    {"HardBreak", "abcdefghij", 64, "abcdefgh\nij"},
    {"AfterASlash", "/usr/share/x", 64, "/usr/\nshare/x"},
    {"SlashTooEarly", "/a/bcdefghij", 64, "/a/bcdef\nghij"},
    {"ManyLines", "0123456789abcdefghijklmnopqrstuvwxyz", 64,
     "01234567\n89abcdef\nghijklmn\nopqrstuv\nwxyz"},
    // Ten two-byte letters: eight, then two; no letter is split.
    {"CountsCharacters", "\xD0\xAF\xD0\xAF\xD0\xAF\xD0\xAF\xD0\xAF\xD0\xAF\xD0\xAF\xD0\xAF\xD0\xAF\xD0\xAF", 64,
     "\xD0\xAF\xD0\xAF\xD0\xAF\xD0\xAF\xD0\xAF\xD0\xAF\xD0\xAF\xD0\xAF\n\xD0\xAF\xD0\xAF"},
    // 11 bytes of room: the first line, its break and "ij".
    {"CutToTheBuffer", "abcdefghijklmnop", 12, "abcdefgh\nij"},
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksLongLines) {
  const WrapCase& c = GetParam();
  char out[64];
  wrapLongLines(out, c.size, c.text, 8);
  EXPECT_EQ(std::string(out), std::string(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Table, WrapTest, ::testing::ValuesIn(kWraps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
