// pmvexa-tool on the font files it reads as themselves: info and find name
// their kind and fonts, convert writes every format and reads it back, a
// file of several fonts gives the one --codepage and --height pick, and the
// names it writes stay unique per font.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/tool_command.h"
#include "core/bytes/little_endian.h"
#include "core/interchange/font_formats.h"
#include "tests/cli/tool_runner.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes get(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void put(const fs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

const std::string kCp737 = "/usr/share/consolefonts/737.cp";
const std::string kCp880 = "/usr/share/consolefonts/880.cp";

// A CPI (FONT) of .cp entries, their offsets made absolute.
Bytes cpiOf(const std::vector<Bytes>& entries) {
  Bytes out(23, 0);
  std::copy_n("\xFF" "FONT   ", 8, out.begin());
  writeLe16(out.data() + 16, 1);
  out[18] = 1;
  writeLe32(out.data() + 19, 23);
  appendLe16(out, static_cast<std::uint16_t>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::size_t at = out.size();
    out.insert(out.end(), entries[i].begin(), entries[i].end());
    writeLe32(out.data() + at + 2, static_cast<std::uint32_t>(i + 1 < entries.size() ? out.size() : 0));
    writeLe32(out.data() + at + 24, static_cast<std::uint32_t>(at + 28));
  }
  return out;
}

class FontFileCommands : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("pmvexa-fontfiles-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) + "-" +
           testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    ASSERT_TRUE(fs::exists(kCp737)) << "console-data (scripts/lib/packages.sh installs it)";
    put(at("two.cpi"), cpiOf({get(kCp737), get(kCp880)}));
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string at(const std::string& name) const { return (dir / name).string(); }
  FontGlyphs read(const std::string& path, int codePage = 0, int height = 0) const {
    const Bytes file = get(path);
    FontGlyphs font;
    Reason error;
    ReadRequest request;
    request.codePage = codePage;
    request.height = height;
    EXPECT_TRUE(readFontFile(file.data(), file.size(), request, &font, &error)) << path;
    return font;
  }
  fs::path dir;
};

TEST_F(FontFileCommands, InfoNamesTheKindShapeCountCharsetAndFonts) {
  const struct {
    std::string path;
    std::vector<std::string> lines;
  } cases[] = {
      {kCp737, {"format\tcp\n", "shape\t8x16\n", "glyphs\t256\n", "charset\tnone\n",
                "font\t40\t8x16\t737\n", "font\t7732\t8x8\t737\n"}},
      {at("two.cpi"), {"format\tcpi\n", "container\tcpi\n", "\t8x14\t880\n"}},
      {"/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz",
       {"format\tpcf gzip\n", "shape\t8x16\n", "charset\tISO10646-1\n"}},
      {"/usr/share/unifont/unifont.hex", {"format\thex\n", "shape\t16x16\n", "charset\tISO10646-1\n"}},
  };
  for (const auto& c : cases) {
    const ToolRun run = runToolWith({"info", c.path});
    ASSERT_EQ(run.exitCode, tool::kExitOk) << c.path << ": " << run.err;
    for (const std::string& line : c.lines) EXPECT_NE(run.out.find(line), std::string::npos) << c.path << "\n" << run.out;
  }
}

// Every format convert writes reads back to the same glyphs, from the 8x14
// font of 880 in a CPI of two code pages.
TEST_F(FontFileCommands, ConvertWritesEveryFormatAndReadsItBack) {
  const FontGlyphs source = read(kCp880, 880, 14);
  ASSERT_EQ(source.glyphCount(), 256u);
  for (const char* name : {"f.pcf", "f.pcf.gz", "f.hex", "f.fnt", "f.yaff", "f.draw", "f.bdf"}) {
    ToolRun run = runToolWith({"convert", at("two.cpi"), at(name), "--codepage", "880", "--height", "14"});
    ASSERT_EQ(run.exitCode, tool::kExitOk) << name << ": " << run.err;
    // And back from the written file: the same 256 glyphs by code.
    run = runToolWith({"convert", at(name), at(std::string(name) + ".psf")});
    ASSERT_EQ(run.exitCode, tool::kExitOk) << name << ": " << run.err;
    const FontGlyphs back = read(at(name));
    ASSERT_EQ(back.shape.width, 8) << name;
    // Unifont hex is 16 rows high: the 14 rows lie at the top.
    const bool hex = back.format == FontFormat::Hex;
    ASSERT_EQ(back.shape.height, hex ? 16 : 14) << name;
    ASSERT_GE(back.glyphCount(), 256u) << name;
    // Glyph code c of the source is the glyph naming c, or at U+F000 + c.
    for (std::size_t g = 0; g < source.glyphCount(); ++g) {
      std::size_t found = back.glyphCount();
      for (std::size_t b = 0; b < back.glyphCount() && found == back.glyphCount(); ++b) {
        const bool byCode = back.codes[b] == static_cast<int>(g) && back.chars[b].empty();
        bool byChar = false;
        // hex and draw name a glyph without a character by its code.
        const bool codeIsChar = back.format == FontFormat::Hex || back.format == FontFormat::Draw;
        for (std::uint32_t u : back.chars[b]) byChar = byChar || u == kDirectToFont + g || (codeIsChar && u == g);
        if (byCode || byChar) found = b;
      }
      ASSERT_LT(found, back.glyphCount()) << name << " glyph " << g;
      EXPECT_TRUE(std::equal(source.glyph(g), source.glyph(g) + 14, back.glyph(found))) << name << " glyph " << g;
      if (hex) {
        EXPECT_EQ(back.glyph(found)[14] | back.glyph(found)[15], 0) << name << " glyph " << g;
      }
    }
  }
  // A code page the file does not hold is named.
  const ToolRun run = runToolWith({"convert", at("two.cpi"), at("x.bdf"), "--codepage", "866"});
  EXPECT_EQ(run.exitCode, tool::kExitFailure);
}

TEST_F(FontFileCommands, FindListsTheFontsOfACpiAndAFon) {
  ToolRun run = runToolWith({"find", at("two.cpi")});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  EXPECT_NE(run.out.find("\t14\tcpi\t"), std::string::npos) << run.out;
  // A .fon made by FontForge of the 737 font's BDF.
  run = runToolWith({"convert", kCp737, at("c.bdf"), "--codepage", "737", "--height", "16"});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  const std::string command = "cd '" + dir.string() +
                              "' && fontforge -quiet -lang=ff -c 'Open($1); Generate($2, \"fon\")' c.bdf c.fon > ff.log 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << "fontforge-nox (scripts/lib/packages.sh installs it)";
  run = runToolWith({"find", at("c.fon")});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  EXPECT_NE(run.out.find("\t16\tfon\t100\twidth 8, charset "), std::string::npos) << run.out;
  run = runToolWith({"info", at("c.fon")});
  EXPECT_NE(run.out.find("format\tfon\n"), std::string::npos) << run.out;
}

// lat4-16+ and lat4-16 get two names; a C array keeps its file's whole name
// and compiles on its own.
TEST_F(FontFileCommands, NamesStayUniqueAndTheCArrayCompilesAlone) {
  std::vector<std::string> names;
  for (const char* font : {"lat4-16+", "lat4-16"}) {
    for (const char* ext : {".bdf", ".pcf"}) {
      const std::string out = at(std::string(font) + ext);
      const ToolRun run = runToolWith({"convert", std::string("/usr/share/consolefonts/") + font + ".psf.gz", out});
      ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
      names.push_back(read(out).fontName);
    }
  }
  EXPECT_EQ(names[0], "-pmVexa-lat4_16+-Medium-R-Normal--16-160-72-72-C-80-ISO10646-1");
  EXPECT_EQ(names[0], names[1]);  // BDF and PCF name the font alike
  EXPECT_EQ(names[2], "-pmVexa-lat4_16-Medium-R-Normal--16-160-72-72-C-80-ISO10646-1");
  // A BDF converted again keeps its FONT.
  ToolRun run = runToolWith({"convert", at("lat4-16+.bdf"), at("again.pcf")});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  EXPECT_EQ(read(at("again.pcf")).fontName, names[0]);

  run = runToolWith({"convert", "/usr/share/consolefonts/iso01.f08.psf.gz", at("iso01.f08.c")});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  const Bytes source = get(at("iso01.f08.c"));
  EXPECT_NE(std::string(source.begin(), source.end()).find("static const unsigned char iso01_f08[2048] = {"),
            std::string::npos);
  const std::string command = "cd '" + dir.string() + "' && gcc -std=c99 -Wall -Wextra -Werror -c iso01.f08.c";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
