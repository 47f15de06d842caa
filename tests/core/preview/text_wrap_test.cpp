// The text preview's lines: broken at spaces as a text view breaks them, a
// word longer than a line broken where the line is full.
#include "core/preview/text_wrap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/preview/text_line.h"

namespace {

// perLine counts code points, not bytes, because the text is decoded before it is wrapped: "Съешь
// же ещё" fills a line of 12 although it takes 22 bytes in UTF-8. Each span is encoded again so
// that cases can be written as plain strings.
std::vector<std::string> wrappedLines(const char* text, int perLine) {
  const std::vector<std::uint32_t> chars = decodeUtf8(text);
  std::vector<std::string> lines;
  // A span is a start and a length in chars. Spaces dropped at a break lie in no span, so they are
  // missing from the returned lines.
  for (const TextLineSpan& span : wrapAtSpaces(chars, perLine)) {
    std::string line;
    for (std::size_t i = span.first; i < span.first + span.length; ++i) line += utf8Of(chars[i]);
    lines.push_back(line);
  }
  return lines;
}

// No text is expected to give an empty list, not one empty line.
struct WrapCase {
  const char* name;
  const char* text;
  int perLine;
  std::vector<std::string> lines;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WrapAtSpaces : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapAtSpaces, GivesTheLines) {
  EXPECT_EQ(wrappedLines(GetParam().text, GetParam().perLine), GetParam().lines);
}

// For example, "the quick brown" at 10: "the quick" takes 9, and " brown" would make it 15, so the
// break falls after "quick". The case names become test names, so they must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapAtSpaces,
    ::testing::Values(
        WrapCase{"NoText", "", 5, {}},
        WrapCase{"FitsWhole", "ab cd", 5, {"ab cd"}},
        WrapCase{"BreaksAfterTheLastSpaceThatFits", "the quick brown", 10, {"the quick", "brown"}},
        WrapCase{"FullUpToASpace", "abcd efg", 4, {"abcd", "efg"}},
        WrapCase{"TheSpacesOfTheBreakAreNotShown", "ab   cd", 3, {"ab", "cd"}},
        WrapCase{"SpacesInsideALineStay", "a  b c", 4, {"a  b", "c"}},
        WrapCase{"TrailingSpacesThatFitStay", "ab  ", 5, {"ab  "}},
        WrapCase{"LeadingSpacesStay", "  ab cd", 5, {"  ab", "cd"}},
        WrapCase{"LeadingSpacesAloneOnTheirLine", "   abcdefg", 5, {"   ", "abcde", "fg"}},
        WrapCase{"ALongWordStartsANewLineAndBreaksWhereItMust", "ab verylongword", 5,
                 {"ab", "veryl", "ongwo", "rd"}},
        WrapCase{"CyrillicWordsStayWhole", "Съешь же ещё этих мягких", 12,
                 {"Съешь же ещё", "этих мягких"}},
        WrapCase{"OneCharacterALine", "ab c", 1, {"a", "b", "c"}},
        WrapCase{"ANonPositiveWidthIsOne", "ab", 0, {"a", "b"}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

// Both interface languages' first lines at every line length from a single
// glyph to more than the whole text: what a text view shows.
TEST(WrapAtSpaces, PangramsAtEveryWidthBreakOnlyWhereATextViewDoes) {
  // The checks below need texts with single spaces between words and none at either end.
  const char* const pangrams[] = {
      "Съешь же ещё этих мягких французских булок, да выпей чаю. 0123456789",
      "The quick brown fox jumps over the lazy dog. 0123456789"};
  for (const char* pangram : pangrams) {
    const std::vector<std::uint32_t> text = decodeUtf8(pangram);
    // For a position inside a word, wordEnd gives the index just past it and wordStart its first
    // character, so their difference is the word's length.
    auto wordEnd = [&](std::size_t at) {
      while (at < text.size() && text[at] != ' ') ++at;
      return at;
    };
    auto wordStart = [&](std::size_t at) {
      while (at > 0 && text[at - 1] != ' ') --at;
      return at;
    };
    for (int perLine = 1; perLine <= static_cast<int>(text.size()) + 2; ++perLine) {
      // Eight bytes are four whole Cyrillic letters, so the cut splits none.
      SCOPED_TRACE(std::string(pangram).substr(0, 8) + " at " + std::to_string(perLine));
      const std::vector<TextLineSpan> lines = wrapAtSpaces(text, perLine);
      // An assertion that stops the test, since front() and back() need at least one line.
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.front().first, 0u);
      // Together with the start at 0 and the gap check below, this proves that only spaces are
      // ever left out.
      EXPECT_EQ(lines.back().first + lines.back().length, text.size());
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextLineSpan& line = lines[i];
        // Must hold before the last character is looked up at first + length - 1.
        ASSERT_GE(line.length, 1u);
        EXPECT_LE(line.length, static_cast<std::size_t>(perLine));
        EXPECT_NE(text[line.first], ' ') << "line " << i << " starts with a space";
        EXPECT_NE(text[line.first + line.length - 1], ' ') << "line " << i << " ends with a space";
        if (i + 1 == lines.size()) break;
        const std::size_t end = line.first + line.length;
        const std::size_t next = lines[i + 1].first;
        for (std::size_t gap = end; gap < next; ++gap) EXPECT_EQ(text[gap], ' ');
        // For example, "The quick" at 4 cuts "quick" after "quic": end and next are both 8, and
        // the word runs from 4 to 9, so 5 > 4.
        if (next == end) {
          // Broken inside a word: only a word longer than a line, where the
          // line is full.
          EXPECT_GT(wordEnd(end) - wordStart(end), static_cast<std::size_t>(perLine)) << "line " << i;
          EXPECT_EQ(line.length, static_cast<std::size_t>(perLine)) << "line " << i;
        } else {
          // Broken at spaces: the next word would not have fitted.
          EXPECT_GT(line.length + 1 + (wordEnd(next) - next), static_cast<std::size_t>(perLine))
              << "line " << i;
        }
      }
    }
  }
}

}  // namespace
