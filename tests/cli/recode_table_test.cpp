// pmvexa-tool recode on a PSF with a Unicode table: for every pair of the
// recoding library's six code pages, each character of the result's table
// names the glyph that drew it before (kbd's psfxtable agrees where it is
// installed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "cli/tool_command.h"
#include "cli/tool_io.h"
#include "core/charmap/glyph_characters.h"
#include "core/interchange/font_formats.h"
#include "tests/cli/tool_runner.h"
#include "tests/support/reason_print.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A PSF2 of 256 glyphs 8x8 whose glyph g draws its own number in rows 0
// and 7 (every drawing distinct), with the characters of `page`.
Bytes numberedFont(CodePage page) {
  CodePageTable table;
  EXPECT_TRUE(tool::loadCodePageTable(page, &table));
  FontGlyphs font;
  font.format = FontFormat::Psf2;
  font.psf.psf2Flags = kPsf2HasTable;
  font.shape = GlyphShape{8, 8, 0};
  for (int g = 0; g < 256; ++g) {
    std::uint8_t rows[8] = {static_cast<std::uint8_t>(g), 0x18, 0x24, 0x42, 0x42, 0x24, 0x18,
                            static_cast<std::uint8_t>(~g)};
    std::vector<std::uint32_t> chars;
    if (table.main[g] != 0) chars.push_back(table.main[g]);
    font.addGlyph(rows, chars, g);
  }
  font.shape.count = 256;
  font.psf.sequences.assign(256, {});
  return writePsf2(font);
}

struct PagePair {
  const char* from;
  const char* to;
  CodePage fromPage;
};

std::vector<PagePair> allPairs() {
  const std::pair<const char*, CodePage> pages[] = {
      {"866", CodePage::Cp866},       {"855", CodePage::Cp855},
      {"1251", CodePage::Cp1251},     {"koi8-r", CodePage::Koi8r},
      {"iso-8859-5", CodePage::Iso88595}, {"mac-cyrillic", CodePage::MacCyrillic}};
  std::vector<PagePair> pairs;
  for (const auto& a : pages)
    for (const auto& b : pages)
      if (a.second != b.second) pairs.push_back({a.first, b.first, a.second});
  return pairs;
}

std::string pairName(const PagePair& p);
void PrintTo(const PagePair& p, std::ostream* os) { *os << pairName(p); }

std::string pairName(const PagePair& p) {
  std::string name = std::string(p.from) + "_to_" + p.to;
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
}

class RecodeWithTable : public testing::TestWithParam<PagePair> {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("pmvexa-recode-table-" + std::to_string(getpid_like()) + "-" + pairName(GetParam()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  static long getpid_like() { return ::testing::UnitTest::GetInstance()->random_seed(); }
  fs::path dir;
};

TEST_P(RecodeWithTable, EveryCharacterStillNamesItsDrawing) {
  const PagePair& pair = GetParam();
  const Bytes source = numberedFont(pair.fromPage);
  const fs::path in = dir / "in.psf", out = dir / "out.psf";
  std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(source.data()),
                                            static_cast<std::streamsize>(source.size()));
  const ToolRun run = runToolWith({"recode", in.string(), "--from", pair.from, "--to", pair.to,
                                   "-o", out.string()});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  const Bytes result = readAll(out);
  FontGlyphs before, after;
  Reason error;
  ASSERT_TRUE(readPsf(source.data(), source.size(), &before, &error)) << error;
  ASSERT_TRUE(readPsf(result.data(), result.size(), &after, &error)) << error;
  ASSERT_EQ(after.glyphCount(), 256u);
  // A page may give one character to two glyphs (855's U+00A7 at 0x15 and
  // 0xFD): the result draws it as one of them.
  std::map<std::uint32_t, std::vector<std::size_t>> wasAt;
  for (std::size_t g = 0; g < 256; ++g)
    for (std::uint32_t u : before.chars[g]) wasAt[u].push_back(g);
  const auto drawsAsBefore = [&](std::size_t g, std::uint32_t u) {
    for (std::size_t s : wasAt[u])
      if (std::memcmp(after.glyph(g), before.glyph(s), 8) == 0) return true;
    return false;
  };
  std::size_t checked = 0;
  for (std::size_t g = 0; g < 256; ++g)
    for (std::uint32_t u : after.chars[g]) {
      ASSERT_TRUE(wasAt.count(u)) << codePointText(u);
      EXPECT_TRUE(drawsAsBefore(g, u)) << codePointText(u) << " at glyph " << g;
      ++checked;
    }
  // Cyrillic A is in all six pages: it is in the result, with its drawing.
  const GlyphCharacters characters = charactersFromLists(after.chars, after.psf.sequences);
  const int a = glyphOfCharacter(characters, {0x0410});
  ASSERT_GE(a, 0);
  EXPECT_TRUE(drawsAsBefore(static_cast<std::size_t>(a), 0x0410));
  EXPECT_GT(checked, 150u) << "the table came through (ISO-8859-5 has 191 characters with glyphs)";

  // psfxtable reads the same: "0x0NN\tU+0410" at that glyph.
  if (std::system("command -v psfxtable >/dev/null 2>&1") != 0) return;
  const fs::path text = dir / "table.txt";
  ASSERT_EQ(std::system(("psfxtable -i " + out.string() + " -ot " + text.string() + " 2>/dev/null").c_str()), 0);
  const Bytes printed = readAll(text);
  const std::string lines(printed.begin(), printed.end());
  char expected[32];
  std::snprintf(expected, sizeof expected, "\n0x%03x\tU+0410", a);
  EXPECT_NE(lines.find(expected), std::string::npos) << lines;
}

INSTANTIATE_TEST_SUITE_P(SixPages, RecodeWithTable, testing::ValuesIn(allPairs()),
                         [](const auto& info) { return pairName(info.param); });

}  // namespace
