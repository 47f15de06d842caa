// pmvexa-tool table: prints a font's characters as kbd's psfxtable does and
// writes a PSF with a new table as psfaddtable does, checked byte for byte
// against both over every console font; the input forms, JSON and faults on
// small fixtures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/tool_command.h"
#include "core/gzip/gzip.h"
#include "core/interchange/font_formats.h"
#include "tests/cli/tool_runner.h"
#include "tests/support/reason_print.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes get(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void put(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

void put(const fs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool haveKbd() { return std::system("command -v psfxtable psfaddtable psfstriptable >/dev/null 2>&1") == 0; }

int sh(const std::string& command) { return std::system((command + " 2>/dev/null").c_str()); }

// A PSF1 of 256 blank 8x2 glyphs without a table: magic, mode 0, height 2.
Bytes blankPsf1() {
  Bytes font = {0x36, 0x04, 0x00, 0x02};
  font.resize(4 + 256 * 2, 0);
  return font;
}

class TableCommand : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("pmvexa-table-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) + "-" +
           testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string at(const char* name) const { return (dir / name).string(); }
  fs::path dir;
};

// Every console font: `table` prints what psfxtable prints, and `table
// --set` of that text on the font without its table writes the file
// psfaddtable writes.
TEST_F(TableCommand, EveryConsoleFontAgreesWithPsfxtableAndPsfaddtable) {
  if (!haveKbd()) GTEST_SKIP() << "install kbd";
  int fonts = 0;
  for (const char* folder : {"/usr/share/consolefonts", "/usr/share/console-cyrillic"}) {
    if (!fs::is_directory(folder)) continue;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string path = entry.path().string();
      if (path.find(".psf") == std::string::npos) continue;
      SCOPED_TRACE(path);
      // psfxtable reads plain files only.
      Bytes file = get(path), plain;
      if (looksLikeGzip(file.data(), file.size()))
        ASSERT_TRUE(gunzipWhole(file.data(), file.size(), GzipMembers::All, &plain).ok());
      else
        plain = file;
      put(at("x.psf"), plain);
      if (sh("psfxtable -i " + at("x.psf") + " -ot " + at("kbd.txt")) != 0) continue;  // no table
      ++fonts;
      const ToolRun run = runToolWith({"table", path});
      ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
      const Bytes kbdText = get(at("kbd.txt"));
      ASSERT_EQ(run.out, std::string(kbdText.begin(), kbdText.end()));
      ASSERT_EQ(sh("psfstriptable " + at("x.psf") + " " + at("bare.psf")), 0);
      ASSERT_EQ(sh("psfaddtable " + at("bare.psf") + " " + at("kbd.txt") + " " + at("kbd.psf")), 0);
      const ToolRun set = runToolWith({"table", at("bare.psf"), "--set", at("kbd.txt"), "-o", at("ours.psf")});
      ASSERT_EQ(set.exitCode, tool::kExitOk) << set.err;
      ASSERT_EQ(get(at("ours.psf")), get(at("kbd.psf")));
    }
  }
  EXPECT_GT(fonts, 600) << "console-setup-linux, console-data and console-cyrillic hold 693";
}

// psfaddtable's ranges, idem and a sequence on a PSF1 without a table: the
// mode gets 0x04 (kbd's mode for a table with sequences; it refuses
// 0x06), and the table reads back as written.
TEST_F(TableCommand, SetGivesAPsf1ATableWithSequences) {
  put(at("bare.psf"), blankPsf1());
  put(at("t.txt"),
      "# a comment\n"
      "0x20-0x7e idem\n"
      "0x80-0x9f U+0410-U+042F\n"
      "0x41 U+0391\n"
      "0xc1 U+0041,U+0301\n");
  ToolRun run = runToolWith({"table", at("bare.psf"), "--set", at("t.txt"), "-o", at("out.psf")});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  EXPECT_EQ(run.out, "wrote " + at("out.psf") + ": PSF1, 256 glyphs with 129 characters\n");
  const Bytes out = get(at("out.psf"));
  ASSERT_GE(out.size(), 4u);
  EXPECT_EQ(out[2], 0x04) << "a table with sequences";
  run = runToolWith({"table", at("out.psf")});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  EXPECT_NE(run.out.find("\n0x041\tU+0041 U+0391\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\n0x09f\tU+042f\n"), std::string::npos);
  EXPECT_NE(run.out.find("\n0x0c1\tU+0041, U+0301\n"), std::string::npos);
  EXPECT_NE(run.out.find("\n0x000\t\n"), std::string::npos);
  run = runToolWith({"table", at("out.psf"), "--json"});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  EXPECT_NE(run.out.find("\"glyphs\": 256, \"characters\": [[], "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("[\"U+0041\", \"U+0391\"]"), std::string::npos);
  EXPECT_NE(run.out.find("[\"U+0041 U+0301\"]"), std::string::npos);
  if (!haveKbd()) return;
  ASSERT_EQ(sh("psfxtable -i " + at("out.psf") + " -ot " + at("kbd.txt")), 0);
  const Bytes kbd = get(at("kbd.txt"));
  EXPECT_EQ(std::string(kbd.begin(), kbd.end()), runToolWith({"table", at("out.psf")}).out);
}

struct FaultCase {
  const char* name;
  std::vector<std::string> args;  // "@x" is the test folder's file x
  int exitCode;
  const char* message;  // part of stderr
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class TableFaults : public TableCommand, public testing::WithParamInterface<FaultCase> {};

TEST_P(TableFaults, RefusedWithoutWriting) {
  put(at("bare.psf"), blankPsf1());
  put(at("raw.bin"), Bytes(4096, 0x55));
  put(at("bad.txt"), "0x41 U+0041\n0x100 U+0042\n");
  put(at("wide.txt"), "0x41 U+1F600\n");
  put(at("good.txt"), "0x41 U+0041\n");
  std::vector<std::string> args;
  for (const std::string& a : GetParam().args) args.push_back(a[0] == '@' ? at(a.c_str() + 1) : a);
  const ToolRun run = runToolWith(args);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(at("out.psf")));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TableFaults,
    testing::Values(
        FaultCase{"GlyphPastCount", {"table", "@bare.psf", "--set", "@bad.txt", "-o", "@out.psf"},
                  tool::kExitFailure, "line 2"},
        FaultCase{"Psf1AboveFFFF", {"table", "@bare.psf", "--set", "@wide.txt", "-o", "@out.psf"},
                  tool::kExitFailure, "glyph 65"},
        FaultCase{"SetOnRawData", {"table", "@raw.bin", "--set", "@good.txt", "-o", "@out.psf"},
                  tool::kExitFailure, "no PSF font"},
        FaultCase{"SetWithoutOutput", {"table", "@bare.psf", "--set", "@good.txt"}, tool::kExitUsage,
                  "-o OUT"},
        FaultCase{"OutputWithoutSet", {"table", "@bare.psf", "-o", "@out.psf"}, tool::kExitUsage,
                  "go with --set"},
        FaultCase{"PrintRawData", {"table", "@raw.bin"}, tool::kExitFailure, "raw.bin"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// ą of ISO8859-2 is byte 0xB1: converted to PSF it stands at glyph 0xB1
// with U+0105, through the system's iconv.
TEST_F(TableCommand, AnIso8859_2FontKeepsItsBytesWithTheirCharacters) {
  const char* font = "/usr/share/fonts/X11/misc/6x13-ISO8859-2.pcf.gz";
  if (!fs::exists(font)) GTEST_SKIP() << "install xfonts-base";
  ToolRun run = runToolWith({"convert", font, at("l2.psf")});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  EXPECT_NE(run.out.find("256 glyphs 6x13"), std::string::npos) << run.out;
  run = runToolWith({"table", at("l2.psf")});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  EXPECT_NE(run.out.find("\n0x0b1\tU+0105\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\n0x041\tU+0041\n"), std::string::npos);
  // The PCF itself, printed: the same characters at the same bytes.
  EXPECT_EQ(runToolWith({"table", font}).out, run.out);
}

}  // namespace

namespace {

// resize of a console font: 8x16 to 8x14 in the middle drops one row at the
// top and one at the bottom; 256 to 512 glyphs adds blank glyphs without
// characters and keeps the table of the others; the kind stays PSF1.
TEST_F(TableCommand, ResizeKeepsTheCharactersOfTheGlyphsThatStay) {
  const char* source = "/usr/share/consolefonts/Lat2-Fixed16.psf.gz";
  if (!fs::exists(source)) GTEST_SKIP() << "install console-setup-linux";
  ToolRun run = runToolWith({"resize", source, at("r.psf"), "--height", "14", "--anchor", "middle",
                             "--glyphs", "512"});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  EXPECT_EQ(run.out, "wrote " + at("r.psf") + ": PSF1, 512 glyphs 8x14 (from 256 glyphs 8x16)\n");
  Bytes file = get(source), plain;
  ASSERT_TRUE(gunzipWhole(file.data(), file.size(), GzipMembers::All, &plain).ok());
  FontGlyphs before, after;
  Reason error;
  ASSERT_TRUE(readPsf(plain.data(), plain.size(), &before, &error)) << error;
  const Bytes out = get(at("r.psf"));
  ASSERT_TRUE(readPsf(out.data(), out.size(), &after, &error)) << error;
  ASSERT_EQ(after.glyphCount(), 512u);
  EXPECT_EQ(after.format, FontFormat::Psf1);
  for (std::size_t g = 0; g < 256; ++g) {
    ASSERT_EQ(Bytes(after.glyph(g), after.glyph(g) + 14), Bytes(before.glyph(g) + 1, before.glyph(g) + 15))
        << "glyph " << g;
    ASSERT_EQ(after.chars[g], before.chars[g]) << "glyph " << g;
  }
  EXPECT_EQ(Bytes(after.glyph(300), after.glyph(300) + 14), Bytes(14, 0));
  EXPECT_TRUE(after.chars[300].empty());
  // 10 wide: no PSF1 can hold it, PSF2 with the table.
  run = runToolWith({"resize", source, at("w.psf"), "--width", "10", "--anchor", "bottom"});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  const Bytes wide = get(at("w.psf"));
  ASSERT_TRUE(readPsf(wide.data(), wide.size(), &after, &error)) << error;
  EXPECT_EQ(after.format, FontFormat::Psf2);
  EXPECT_EQ(after.shape.width, 10);
  EXPECT_EQ(after.chars[0x41], before.chars[0x41]);
  EXPECT_EQ(runToolWith({"resize", source, at("x.psf"), "--anchor", "left"}).exitCode, tool::kExitUsage);
  EXPECT_EQ(runToolWith({"resize", source, at("x.psf"), "--height", "33"}).exitCode, tool::kExitUsage);
}

}  // namespace
