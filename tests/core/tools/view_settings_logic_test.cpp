// Trimming and reading the offset entries of the view settings dialog.
#include "core/tools/view_settings_logic.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

struct TrimCase {
  std::string name;
  std::string text;
  std::string expected;
};

void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.name; }

class TrimTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimTest, TrimsInPlace) {
  const TrimCase& c = GetParam();
  std::vector<char> buffer(c.text.begin(), c.text.end());
  buffer.push_back('\0');
  trimBlanks(buffer.data());
  EXPECT_EQ(std::string(buffer.data()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TrimTest,
    ::testing::ValuesIn(std::vector<TrimCase>{
        {"LeadingAndTrailingSpaces", "  4096  ", "4096"},
        {"TrailingControlCharacters", "12\t\r\n", "12"},
        // Only spaces lead off; a leading tab stays and the parse skips it.
        {"LeadingTabStays", "\t7 ", "\t7"},
        {"InnerBlanksStay", "1 2", "1 2"},
        // All blanks: the leading ones move out, nothing is left.
        {"OnlySpaces", "   ", ""},
        // The first character is never cleared, even when it is a blank.
        {"FirstCharacterKept", "\t\t", "\t"},
        {"Empty", "", ""},
    }),
    [](const auto& info) { return info.param.name; });

struct OffsetCase {
  std::string name;
  std::string text;
  std::uint32_t previous;
  std::uint32_t fileSize;
  std::uint32_t expected;
};

void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.name; }

class OffsetTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(OffsetTest, ReadsBoundedOffsets) {
  const OffsetCase& c = GetParam();
  std::vector<char> buffer(c.text.begin(), c.text.end());
  buffer.push_back('\0');
  EXPECT_EQ(offsetFromEntry(buffer.data(), c.previous, c.fileSize), c.expected);
}

// A decimal read: optional white space and sign, digits up to the first
// other character; no digits keeps the previous value; anything negative or
// beyond the file gives 0, the file size itself is kept.
INSTANTIATE_TEST_SUITE_P(
    Entries, OffsetTest,
    ::testing::ValuesIn(std::vector<OffsetCase>{
        {"BlanksAround", "  4096  ", 7, 32768, 4096},
        {"EmptyKeepsPrevious", "", 7, 32768, 7},
        {"LettersKeepPrevious", "abc", 7, 32768, 7},
        {"SignAloneKeepsPrevious", "-", 7, 32768, 7},
        {"MinusSixteen", "-16", 7, 32768, 0},
        {"PlusSign", "+16", 7, 32768, 16},
        {"NumberThenLetter", "12a", 7, 32768, 12},
        {"HexPrefixReadsTheZero", "0x100", 7, 32768, 0},
        {"EqualToSizeKept", "32768", 7, 32768, 32768},
        {"OneBeyondSize", "32769", 7, 32768, 0},
        {"TenDigitsBeyondFile", "4000000000", 7, 32768, 0},
        // 2^32 + 5 must not wrap to 5.
        {"WrapsNotAt32Bits", "4294967301", 7, 0xFFFFFFFFu, 0},
        {"ManyDigits", "99999999999999999999999", 7, 0xFFFFFFFFu, 0},
        {"LargestUnsigned", "4294967295", 7, 0xFFFFFFFFu, 0xFFFFFFFFu},
    }),
    [](const auto& info) { return info.param.name; });

}  // namespace
