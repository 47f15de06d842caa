// The command-line grammar on its own: slots, options by prefix, the file
// argument, leftovers and decimal values.
#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <string>
#include <vector>

#include "core/text/command_line.h"

namespace {

// Slots from a list of arguments; the program name is added in front.
struct Command {
  std::vector<std::string> words;
  std::vector<char*> argv;
  ArgumentSlots slots;

  explicit Command(std::vector<std::string> args) : words(std::move(args)) {
    words.insert(words.begin(), "pmvexa");
    for (std::string& w : words) argv.push_back(w.data());
    slots = fillArgumentSlots(static_cast<int>(argv.size()), argv.data());
  }
};

std::string orNone(const char* text) { return text == nullptr ? "<none>" : text; }

std::string leftovers(const ArgumentSlots& slots) {
  char out[1024];
  joinLeftovers(slots, out, sizeof out);
  return out;
}

// Takes the options in the start-up order and reports what each got.
struct Taken {
  std::string size, offset, x, y, help, file, rest;
};

const char* either(ArgumentSlots& s, const char* a, const char* b) {
  const char* v = takeOption(s, a);
  return v != nullptr ? v : takeOption(s, b);
}

Taken takeAll(const std::vector<std::string>& args) {
  Command c(args);
  Taken t;
  t.size = orNone(either(c.slots, "-f:", "-F:"));
  t.offset = orNone(either(c.slots, "-o:", "-O:"));
  t.x = orNone(either(c.slots, "-x:", "-X:"));
  t.y = orNone(either(c.slots, "-y:", "-Y:"));
  const char* help = takeOption(c.slots, "-h");
  if (help == nullptr) help = takeOption(c.slots, "-H");
  if (help == nullptr) help = takeOption(c.slots, "-?");
  t.help = orNone(help);
  t.file = orNone(takeArgument(c.slots, 1));
  t.rest = leftovers(c.slots);
  return t;
}

struct GrammarCase {
  const char* name;
  std::vector<std::string> args;
  Taken expected;
};

void PrintTo(const GrammarCase& c, std::ostream* os) { *os << c.name; }

// Expected values follow the start-up order: size, offset, x, y, help,
// then the first argument left as the file, then the rest each with a blank.
const GrammarCase kGrammar[] = {
    {"NoArguments", {}, {"<none>", "<none>", "<none>", "<none>", "<none>", "<none>", ""}},
    {"FileOnly", {"rom.bin"}, {"<none>", "<none>", "<none>", "<none>", "<none>", "rom.bin", ""}},
    {"AllOptions", {"-o:4096", "rom.bin", "-f:16", "-x:10", "-y:20"},
     {"16", "4096", "10", "20", "<none>", "rom.bin", ""}},
    // The upper-case prefix is tried only when no lower-case one matched.
    {"UpperCaseSizeAlone", {"-F:16", "a"}, {"16", "<none>", "<none>", "<none>", "<none>", "a", ""}},
    {"UpperCaseSizeLosesToLower", {"-F:16", "-f:14", "a"},
     {"14", "<none>", "<none>", "<none>", "<none>", "-F:16", "a "}},
    // Two size options: the second is the first leftover, so it is the file.
    {"SecondSizeBecomesFile", {"-f:8", "-f:14", "rom.bin"},
     {"8", "<none>", "<none>", "<none>", "<none>", "-f:14", "rom.bin "}},
    // Prefix matching: "-hello.bin" begins with "-h".
    {"HelloIsHelp", {"-hello.bin"}, {"<none>", "<none>", "<none>", "<none>", "ello.bin", "<none>", ""}},
    {"QuestionMarkIsHelp", {"rom.bin", "-?"},
     {"<none>", "<none>", "<none>", "<none>", "", "rom.bin", ""}},
    {"EmptyValue", {"-o:", "f"}, {"<none>", "", "<none>", "<none>", "<none>", "f", ""}},
    {"LeftoversInSlotOrder", {"a", "b", "c", "-x:1"},
     {"<none>", "<none>", "1", "<none>", "<none>", "a", "b c "}},
    // Only the first argument beginning with a prefix is taken.
    {"FirstMatchWins", {"-x:1", "-x:2"}, {"<none>", "<none>", "1", "<none>", "<none>", "-x:2", ""}},
};

class GrammarTest : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(GrammarTest, TakesWhatStartUpTakes) {
  const GrammarCase& c = GetParam();
  Taken t = takeAll(c.args);
  EXPECT_EQ(t.size, c.expected.size);
  EXPECT_EQ(t.offset, c.expected.offset);
  EXPECT_EQ(t.x, c.expected.x);
  EXPECT_EQ(t.y, c.expected.y);
  EXPECT_EQ(t.help, c.expected.help);
  EXPECT_EQ(t.file, c.expected.file);
  EXPECT_EQ(t.rest, c.expected.rest);
}

INSTANTIATE_TEST_SUITE_P(Table, GrammarTest, ::testing::ValuesIn(kGrammar),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArgumentSlots, ProgramNameIsNeverTaken) {
  Command c({});
  EXPECT_EQ(takeOption(c.slots, "pm"), nullptr);
  EXPECT_EQ(takeArgument(c.slots, 1), nullptr);
  EXPECT_EQ(leftovers(c.slots), "");
}

TEST(ArgumentSlots, TakeArgumentCountsFilledSlotsAndRespectsTheCount) {
  Command c({"a", "b", "c"});  // argc 4
  EXPECT_EQ(takeArgument(c.slots, 0), nullptr);
  EXPECT_EQ(takeArgument(c.slots, 4), nullptr);   // not below the count
  EXPECT_EQ(orNone(takeArgument(c.slots, 2)), "b");
  EXPECT_EQ(orNone(takeArgument(c.slots, 2)), "c");  // b's slot is empty now
  EXPECT_EQ(takeArgument(c.slots, 2), nullptr);
  EXPECT_EQ(leftovers(c.slots), "a ");
}

TEST(Leftovers, LongListStopsInsideTheBufferAtACharacterBoundary) {
  // Six arguments of 300 two-byte characters: far more than 1024 bytes.
  std::string word;
  for (int i = 0; i < 300; ++i) word += "\xD0\x96";  // Cyrillic capital Zhe
  Command c({word, word, word, word, word, word});
  // An odd room: a prefix of one byte more than the blank, so the cut
  // would land inside a letter.
  c.words[2] = "x" + word;
  c.slots.slot[2] = c.words[2].c_str();
  char out[1024];
  std::memset(out, 'x', sizeof out);
  joinLeftovers(c.slots, out, sizeof out);
  std::string joined = out;
  // The first argument and its blank (601 bytes), then "x" and the 210
  // whole letters of the second that fit in the 422 bytes left (the 211th
  // would end one byte past them); nothing after it.
  EXPECT_EQ(joined, word + " x" + word.substr(0, 420));
}

struct ValueCase {
  const char* name;
  const char* text;
  bool hasDigits;
  std::int64_t value;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

// "%ld" manner: blanks, a sign, digits up to the first other character.
const ValueCase kValues[] = {
    {"Plain", "4096", true, 4096},
    {"LeadingBlanks", "  \t 12", true, 12},
    {"Plus", "+7", true, 7},
    {"Minus", "-3", true, -3},
    {"StopsAtLetter", "14abc", true, 14},
    {"HexReadsAsZero", "0x4000", true, 0},
    {"Empty", "", false, 0},
    {"SignOnly", "-", false, 0},
    {"BlankAfterSign", "- 5", false, 0},
    {"Letters", "abc", false, 0},
    {"SaturatesHigh", "99999999999999999999999", true, INT64_MAX},
    {"SaturatesLow", "-99999999999999999999999", true, INT64_MIN},
};

class ValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueTest, ReadsLikeLd) {
  const ValueCase& c = GetParam();
  std::int64_t value = 123456;  // a value without digits must stay untouched
  EXPECT_EQ(parseDecimal(c.text, &value), c.hasDigits);
  EXPECT_EQ(value, c.hasDigits ? c.value : 123456);
}

INSTANTIATE_TEST_SUITE_P(Table, ValueTest, ::testing::ValuesIn(kValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValueNarrowing, OffsetsAndCoordinates) {
  EXPECT_EQ(toByteOffset(4096), 4096u);
  EXPECT_EQ(toByteOffset(-1), UINT32_MAX);                 // clamped later to the data
  EXPECT_EQ(toByteOffset(INT64_C(5000000000)), UINT32_MAX);
  EXPECT_EQ(toByteOffset(INT64_C(4294967295)), UINT32_MAX);
  EXPECT_EQ(clampToInt32(-5), -5);
  EXPECT_EQ(clampToInt32(INT64_C(3000000000)), INT32_MAX);
  EXPECT_EQ(clampToInt32(INT64_C(-3000000000)), INT32_MIN);
}

}  // namespace
