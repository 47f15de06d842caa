// pmvexa-tool convert over every console font of the distribution, the C
// array through the C compiler, and the interchange faults as a user meets
// them on the command line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "cli/tool_command.h"
#include "core/charmap/glyph_characters.h"
#include "core/interchange/font_formats.h"
#include "core/gzip/gzip.h"
#include "tests/support/reason_print.h"
#include "tests/cli/tool_runner.h"
#include "tests/support/file_bytes.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Replaces any earlier content. The temporary stream closes with the statement, so a command run
// next sees the complete file.
void put(const fs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Unpacks gzip and hands other data back unchanged, so callers can compare contents without caring
// how a file was stored. An unpacking error is recorded as a test failure, but the function still
// returns what it has.
Bytes plain(const Bytes& file) {
  if (!looksLikeGzip(file.data(), file.size())) return file;
  Bytes out;
  const Reason error = gunzipWhole(file.data(), file.size(), GzipMembers::All, &out);
  EXPECT_TRUE(error.ok()) << error;
  return out;
}

class Convert : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("pmvexa-convert-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) + "-" +
           testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Full path of a file in the test's folder, as a string because the tool's arguments are
  // strings.
  std::string at(const char* name) const { return (dir / name).string(); }
  fs::path dir;
};

// The console fonts of console-setup-linux, console-data and
// console-cyrillic (scripts/lib/packages.sh): 650 PSF fonts, all
// gzip-compressed, 200 of them with more than 256 glyphs, 221 wider than 8.
constexpr int kConsolePsfFonts = 650;

TEST_F(Convert, EveryConsoleFontRoundTripsThroughPsfAndBdf) {
  const fs::path folder = "/usr/share/consolefonts";
  ASSERT_TRUE(fs::is_directory(folder)) << "install console-setup-linux and console-data";
  int fonts = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const Bytes original = plain(readFileBytes(entry.path()));
    if (original.size() < 4 || (original[0] != 0x36 && original[0] != 0x72)) continue;  // .cp files
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    ++fonts;
    // PSF to PSF (gzip to gzip): the same content.
    ToolRun run = runToolWith({"convert", entry.path().string(), at("b.psf.gz")});
    ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
    ASSERT_EQ(plain(readFileBytes(at("b.psf.gz"))), original);
    // PSF to BDF to PSF: the same glyphs with the same characters.
    run = runToolWith({"convert", entry.path().string(), at("c.bdf")});
    ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
    run = runToolWith({"convert", at("c.bdf"), at("d.psf")});
    ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
    FontGlyphs before, after;
    Reason error;
    ASSERT_TRUE(readPsf(original.data(), original.size(), &before, &error)) << error;
    const Bytes back = readFileBytes(at("d.psf"));
    ASSERT_TRUE(readPsf(back.data(), back.size(), &after, &error)) << error;
    ASSERT_EQ(after.shape.width, before.shape.width);
    ASSERT_EQ(after.shape.height, before.shape.height);
    // The bits right of the width are padding, which BDF does not carry
    // (a few Terminus fonts leave ink there).
    const int rowBytes = before.shape.rowBytes();
    const auto inked = [&](const std::uint8_t* glyph) {
      Bytes rows(glyph, glyph + before.glyphBytes());
      for (std::size_t i = rowBytes - 1; i < rows.size(); i += rowBytes)
        rows[i] &= static_cast<std::uint8_t>(0xFF << (rowBytes * 8 - before.shape.width));
      return rows;
    };
    // Glyph n comes back as glyph n with its drawing and its characters
    // (a character the font gives twice stays with its first glyph: BDF
    // has one encoding per glyph); a FontSpecific BDF without them.
    ASSERT_EQ(after.glyphCount(), before.glyphCount());
    GlyphCharacters expected = charactersFromLists(before.chars, before.psf.sequences);
    dropRepeatedCharacters(&expected);
    const GlyphCharacters got = charactersFromLists(after.chars, after.psf.sequences);
    for (std::size_t g = 0; g < before.glyphCount(); ++g) {
      ASSERT_EQ(inked(after.glyph(g)), inked(before.glyph(g))) << "glyph " << g;
      ASSERT_EQ(got.glyphs[g], expected.glyphs[g]) << "glyph " << g;
    }
  }
  EXPECT_EQ(fonts, kConsolePsfFonts);
}

TEST_F(Convert, TheCArrayCompilesAndHoldsTheFontsBytes) {
  Bytes rom(4096);
  for (std::size_t i = 0; i < rom.size(); ++i) rom[i] = static_cast<std::uint8_t>(i * 13 + i / 256);
  put(at("rom.bin"), rom);
  ToolRun run = runToolWith({"export", at("rom.bin"), "--offset", "0", "--height", "16",
                             "--codepage", "437", at("vga-8x16.c")});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  const Bytes source = readFileBytes(at("vga-8x16.c"));
  const std::string text(source.begin(), source.end());
  EXPECT_NE(text.find("static const unsigned char vga_8x16[4096] = {\n"), std::string::npos);
  EXPECT_NE(text.find(" /* 0x41 U+0041 A */\n"), std::string::npos);
  put(at("main.c"), [] {
    const std::string m =
        "#include <stdio.h>\n#include \"vga-8x16.c\"\n"
        "int main(void) { return fwrite(vga_8x16, 1, sizeof vga_8x16, stdout) != 4096; }\n";
    return Bytes(m.begin(), m.end());
  }());
  const std::string command = "cd '" + dir.string() +
                              "' && gcc -std=c99 -Wall -Wextra -Werror -o dump main.c && ./dump > dumped.bin";
  ASSERT_EQ(std::system(command.c_str()), 0) << "gcc (scripts/lib/packages.sh installs it)";
  EXPECT_EQ(readFileBytes(at("dumped.bin")), rom);
  // Read back by import, the array gives the same bytes.
  put(at("blank.bin"), Bytes(4096, 0));
  run = runToolWith({"import", at("blank.bin"), "--offset", "0", "--height", "16", at("vga-8x16.c")});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  EXPECT_EQ(readFileBytes(at("blank.bin")), rom);
}

// The faults, each as the command line met it.
TEST_F(Convert, AFileThatIsNoFontAndNotTheFontsSizeIsRefused) {
  Bytes rom(8192, 0x11);
  put(at("t.bin"), rom);
  // A gzip stream of no font, and 1321 bytes of something else.
  Bytes junk(5000);
  for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<std::uint8_t>(i * 7);
  Bytes packed;
  ASSERT_TRUE(gzipCompress(junk.data(), junk.size(), &packed));
  put(at("junk.gz"), packed);
  put(at("junk.bin"), Bytes(junk.begin(), junk.begin() + 1321));
  for (const char* in : {"junk.gz", "junk.bin"}) {
    SCOPED_TRACE(in);
    const ToolRun run =
        runToolWith({"import", at("t.bin"), "--offset", "100", "--height", "16", at(in)});
    EXPECT_EQ(run.exitCode, tool::kExitFailure);
    EXPECT_NE(run.err.find("bytes of unknown data, not a font; nothing changed"), std::string::npos)
        << run.err;
    EXPECT_EQ(readFileBytes(at("t.bin")), rom);
  }
  // A console font compressed is read as the font it holds.
  const ToolRun run = runToolWith({"import", at("t.bin"), "--offset", "100", "--height", "16",
                                   "--codepage", "866", "/usr/share/consolefonts/cp866-8x16.psf.gz"});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  EXPECT_EQ(run.out.rfind("placed 256 glyphs from /usr/share/consolefonts/cp866-8x16.psf.gz (PSF1, gzip)", 0), 0u)
      << run.out;
}

TEST_F(Convert, BdfExportOfEachDosPageComesBackByteForByte) {
  Bytes rom(4096);
  for (std::size_t i = 0; i < rom.size(); ++i) rom[i] = static_cast<std::uint8_t>(i * 29 + i / 16);
  put(at("rom.bin"), rom);
  for (const char* cp : {"437", "850", "855", "866", "1251", "koi8-r", "iso-8859-5", "mac-cyrillic", "none"}) {
    SCOPED_TRACE(cp);
    for (const char* name : {"f.bdf", "f.psf", "f.bdf.gz"}) {
      ASSERT_EQ(runToolWith({"export", at("rom.bin"), "--offset", "0", "--height", "16", "--codepage", cp, at(name)}).exitCode, 0);
      put(at("back.bin"), Bytes(4096, 0));
      const ToolRun run = runToolWith({"import", at("back.bin"), "--offset", "0", "--height", "16", "--codepage", cp, at(name)});
      ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
      EXPECT_EQ(readFileBytes(at("back.bin")), rom) << name;
    }
  }
  // 437's glyph 0x10 under both of its characters.
  ASSERT_EQ(runToolWith({"export", at("rom.bin"), "--offset", "0", "--height", "16", "--codepage", "437", at("f.bdf")}).exitCode, 0);
  const Bytes bdf = readFileBytes(at("f.bdf"));
  const std::string text(bdf.begin(), bdf.end());
  EXPECT_NE(text.find("ENCODING 9654\n"), std::string::npos);
  EXPECT_NE(text.find("ENCODING 9658\n"), std::string::npos);
}

TEST_F(Convert, UnifontsNarrowGlyphsImportAndTheWideAreCounted) {
  const std::string unifont = "/usr/share/fonts/X11/misc/unifont.pcf.gz";
  ASSERT_TRUE(fs::exists(unifont)) << "install unifont";
  put(at("t.bin"), Bytes(4096, 0));
  const ToolRun run = runToolWith({"import", at("t.bin"), "--offset", "0", "--height", "16",
                                   "--codepage", "437", unifont});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  // These counts belong to the installed unifont package; another release may change them. The
  // total left out equals the number of wide glyphs, so width was the only reason for leaving any
  // out.
  EXPECT_NE(run.out.find("placed 255 glyphs"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("left out 49887 glyphs of " + unifont + ": 49887 wider than 8 pixels"),
            std::string::npos)
      << run.out;
}

TEST_F(Convert, Psf1OutAndItsLimits) {
  put(at("rom.bin"), Bytes(4096, 0x3C));
  ToolRun run = runToolWith({"export", at("rom.bin"), "--offset", "0", "--height", "16", "--codepage", "866", "--psf1", at("f.psf")});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  const Bytes psf = readFileBytes(at("f.psf"));
  ASSERT_GT(psf.size(), 4u + 4096u);
  EXPECT_EQ(Bytes(psf.begin(), psf.begin() + 4), (Bytes{0x36, 0x04, 0x02, 16}));
  // A 16-wide font has no PSF1.
  run = runToolWith({"convert", "/usr/share/consolefonts/Uni2-Terminus32x16.psf.gz", at("g.psf"), "--psf1"});
  EXPECT_EQ(run.exitCode, tool::kExitFailure);
  EXPECT_NE(run.err.find("8 pixels wide"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(at("g.psf")));
  run = runToolWith({"convert", at("f.psf"), at("g.txt")});
  EXPECT_EQ(run.exitCode, tool::kExitUsage);
  // 512 glyphs in PSF1: the mode's 512 bit, every glyph byte, back through import.
  Bytes two(8192);
  for (std::size_t i = 0; i < two.size(); ++i) two[i] = static_cast<std::uint8_t>(i / 16);
  put(at("two.bin"), two);
  run = runToolWith({"export", at("two.bin"), "--offset", "0", "--height", "16", "--glyphs", "512",
                     "--codepage", "437", "--psf1", at("two.psf")});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  const Bytes psf512 = readFileBytes(at("two.psf"));
  EXPECT_EQ(Bytes(psf512.begin(), psf512.begin() + 4), (Bytes{0x36, 0x04, 0x03, 16}));
  EXPECT_EQ(Bytes(psf512.begin() + 4, psf512.begin() + 4 + 8192), two);
}

}  // namespace
