// pmvexa-tool on console fonts: info names the format, shape, count and
// Unicode table of PSF1 and PSF2 files, plain or gzip; recode takes the
// shape from the header and writes the same kind of file back; the 8-wide
// commands refuse other widths; --width sets the shape of raw data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "cli/tool_command.h"
#include "core/gzip/gzip.h"
#include "core/interchange/font_formats.h"
#include "tests/support/reason_print.h"
#include "tests/cli/tool_runner.h"
#include "tests/support/damaged_fonts.h"
#include "tests/support/file_bytes.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

struct InfoCase {
  const char* name;
  const char* file;      // in /usr/share/consolefonts
  // These lines must follow each other without a gap, since the test looks for them as one piece
  // of the output.
  const char* expected;  // the lines info adds for a font file
};

void PrintTo(const InfoCase& c, std::ostream* os) { *os << c.name; }

class ToolInfoOfFonts : public testing::TestWithParam<InfoCase> {};

TEST_P(ToolInfoOfFonts, NamesFormatShapeCountAndTable) {
  const fs::path path = fs::path("/usr/share/consolefonts") / GetParam().file;
  // The font packages are optional: a machine without the file skips the case instead of failing.
  if (!fs::exists(path)) GTEST_SKIP() << path << " is not installed";
  const ToolRun run = runToolWith({"info", path.string()});
  EXPECT_EQ(run.exitCode, tool::kExitOk) << run.err;
  EXPECT_NE(run.out.find(GetParam().expected), std::string::npos) << run.out;
}

// The Terminus file names give height before width, info gives width before height:
// "Terminus32x16" is the shape 16x32.
INSTANTIATE_TEST_SUITE_P(
    Packages, ToolInfoOfFonts,
    testing::Values(
        InfoCase{"Psf2Gzip16x32of512", "Uni2-Terminus32x16.psf.gz",
                 "format\tpsf2 gzip\nshape\t16x32\nglyphs\t512\nunicode\tyes\ncontent\t"},
        InfoCase{"Psf1Gzip8x16", "Lat2-Fixed16.psf.gz", "format\tpsf1 gzip\nshape\t8x16\nglyphs\t256\nunicode\tyes\n"},
        InfoCase{"Psf2Gzip6x12", "Uni2-Terminus12x6.psf.gz", "format\tpsf2 gzip\nshape\t6x12\nglyphs\t512\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each test gets a folder of its own, emptied before and removed after; recode needs one because
// it writes back to the file it reads.
class ToolFontFiles : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("pmvexa-fonts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(ToolFontFiles, RecodeOfAGzipPsfKeepsItsKindAndHeaderAndMovesItsTable) {
  const fs::path source = "/usr/share/consolefonts/CyrKoi-Terminus32x16.psf.gz";
  if (!fs::exists(source)) GTEST_SKIP() << "no Terminus fonts";
  const fs::path copy = dir / "koi.psf.gz";
  fs::copy_file(source, copy);
  const Bytes packed = readFileBytes(copy);
  Bytes before, after;
  ASSERT_TRUE(gunzipWhole(packed.data(), packed.size(), GzipMembers::One, &before).ok());
  const ToolRun run = runToolWith({"recode", copy.string(), "--from", "koi8-r", "--to", "866"});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  const Bytes saved = readFileBytes(copy);
  ASSERT_GE(saved.size(), 2u);
  EXPECT_EQ(saved[0], 0x1F) << "still gzip";
  const Reason reason = gunzipWhole(saved.data(), saved.size(), GzipMembers::One, &after);
  ASSERT_TRUE(reason.ok()) << reason;
  // 32-byte header kept, 256 glyphs of 64 bytes moved, the table behind
  // them rewritten to follow the glyphs: the same characters, at their new
  // glyphs.
  const std::size_t glyphsEnd = 32 + 256 * 64;
  EXPECT_TRUE(std::equal(before.begin(), before.begin() + 32, after.begin()));
  // The header in this range is equal, by the check above, so a difference can only lie in the
  // glyph bytes, 32 to 16415.
  EXPECT_FALSE(std::equal(before.begin(), before.begin() + glyphsEnd, after.begin()));
  // Both files are parsed, since the next checks are about the characters the Unicode table gives
  // each glyph, not about its bytes.
  FontGlyphs was, now;
  Reason error;
  ASSERT_TRUE(readPsf(before.data(), before.size(), &was, &error)) << error;
  ASSERT_TRUE(readPsf(after.data(), after.size(), &now, &error)) << error;
  // The character of glyph 0xC1 now belongs to glyph 0xA0: the table went along with the image,
  // which moved from byte 32 + 193 * 64 = 12384 to 32 + 160 * 64 = 10272.
  EXPECT_EQ(now.chars[0xA0], was.chars[0xC1]);
  ASSERT_EQ(now.glyphCount(), was.glyphCount());
  // KOI8-R's 0xB3 (Ё) goes to CP866 0xF0.
  EXPECT_EQ(now.chars[0xF0], was.chars[0xB3]);
  // KOI8-R 0xC1 (а) goes to CP866 0xA0: its 64 bytes come along whole.
  EXPECT_TRUE(std::equal(before.begin() + 32 + 0xC1 * 64, before.begin() + 32 + 0xC2 * 64,
                         after.begin() + 32 + 0xA0 * 64));
}

TEST_F(ToolFontFiles, ExportOfA512GlyphGzipFontTakesTheWholeFontOrWithGlyphs256ItsFirstPage) {
  const fs::path source = "/usr/share/consolefonts/Uni2-Terminus16.psf.gz";
  if (!fs::exists(source)) GTEST_SKIP() << "no Terminus fonts";
  const Bytes packed = readFileBytes(source);
  Bytes plain;
  ASSERT_TRUE(gunzipWhole(packed.data(), packed.size(), GzipMembers::One, &plain).ok());
  // A PSF1 of 512 glyphs: 4 bytes of header, then 16 bytes a glyph.
  ASSERT_EQ(plain[0], 0x36);
  // Bit 0 of the third byte, the PSF1 mode, raises the count from 256 to 512.
  ASSERT_EQ(plain[2] & 1, 1) << "512 glyphs";
  struct Case {
    std::vector<std::string> extra;
    std::size_t glyphs;
  };
  // The export must be bare glyph bytes: 512 * 16 = 8192 for the whole font, 256 * 16 = 4096 with
  // the option. The comparison skips the 4 header bytes of the source and runs for the length of
  // the export, so whatever follows the glyphs there does not count.
  for (const Case& c : {Case{{}, 512}, Case{{"--glyphs", "256"}, 256}}) {
    const fs::path out = dir / ("glyphs" + std::to_string(c.glyphs) + ".raw");
    std::vector<std::string> args = {"export", source.string(), out.string()};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const ToolRun run = runToolWith(args);
    ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
    const Bytes exported = readFileBytes(out);
    ASSERT_EQ(exported.size(), c.glyphs * 16) << c.glyphs;
    EXPECT_TRUE(std::equal(exported.begin(), exported.end(), plain.begin() + 4)) << c.glyphs;
  }
}

TEST_F(ToolFontFiles, InfoOfAPlainPsf1WithoutTableAndOfADamagedOne) {
  const fs::path font = dir / "font.psf";
  // The magic 36 04, a mode byte of 0 for 256 glyphs and no table, and a height of 14: with the
  // glyphs, 4 + 256 * 14 = 3588 bytes.
  Bytes psf1 = {0x36, 0x04, 0x00, 14};
  psf1.resize(4 + 256 * 14, 0x18);
  { std::ofstream(font, std::ios::binary).write(reinterpret_cast<const char*>(psf1.data()), psf1.size()); }
  ToolRun run = runToolWith({"info", font.string()});
  EXPECT_EQ(run.exitCode, tool::kExitOk) << run.err;
  EXPECT_NE(run.out.find("format\tpsf1\nshape\t8x14\nglyphs\t256\nunicode\tno\n"), std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find("content\t"), std::string::npos) << "only a gzip file has a content size";
  // The header still promises 3584 bytes of glyphs but 100 are left, which must be refused as
  // damage, not shown as a shorter font.
  psf1.resize(4 + 100);
  { std::ofstream(font, std::ios::binary).write(reinterpret_cast<const char*>(psf1.data()), psf1.size()); }
  run = runToolWith({"info", font.string()});
  EXPECT_EQ(run.exitCode, tool::kExitFailure);
  EXPECT_NE(run.err.find("damaged font file"), std::string::npos) << run.err;
}

TEST_F(ToolFontFiles, EightWideCommandsRefuseOtherWidthsAndRawNeedsItsShape) {
  // Room for 256 glyphs of 12x24: a 12-pixel row takes 2 bytes, so a glyph has 48 and the file
  // 12288.
  const fs::path raw = dir / "raw.bin";
  { std::ofstream(raw, std::ios::binary) << std::string(256 * 48, '\x11'); }
  // Export takes every width: a 12x24 BDF.
  ToolRun run = runToolWith({"export", raw.string(), "--offset", "0", "--height", "24", "--width", "12",
                             (dir / "out.bdf").string()});
  EXPECT_EQ(run.exitCode, tool::kExitOk) << run.err;
  {
    std::ifstream in(dir / "out.bdf");
    const std::string bdf((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(bdf.find("\nFONTBOUNDINGBOX 12 24 "), std::string::npos);
  }
  // Without the shape options a raw file has nothing to go by; that counts as a usage error, not
  // as a damaged file.
  run = runToolWith({"export", raw.string(), (dir / "out.bdf").string()});
  EXPECT_EQ(run.exitCode, tool::kExitUsage);
  EXPECT_NE(run.err.find("no PSF font"), std::string::npos) << run.err;
  // A PSF font keeps its header's width when --offset and --height are given.
  const fs::path wide = "/usr/share/consolefonts/Uni2-Terminus32x16.psf.gz";
  // Offset and height come from the command line here, while the width 16 can only come from the
  // PSF header.
  if (fs::exists(wide)) {
    run = runToolWith({"export", wide.string(), "--offset", "32", "--height", "32",
                       (dir / "wide.bdf").string()});
    EXPECT_EQ(run.exitCode, tool::kExitOk) << run.err;
    std::ifstream in(dir / "wide.bdf");
    const std::string bdf((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(bdf.find("\nFONTBOUNDINGBOX 16 32 "), std::string::npos);
  }
  // 33 is the first value above the range, and the message must repeat it.
  run = runToolWith({"recode", raw.string(), "--offset", "0", "--height", "24", "--width", "33",
                     "--from", "866", "--to", "1251"});
  EXPECT_EQ(run.exitCode, tool::kExitUsage);
  EXPECT_NE(run.err.find("--width '33' is not 1 to 32"), std::string::npos) << run.err;
}

}  // namespace

namespace {

// Russian letters in UTF-8 start with byte 0xD0 or 0xD1: Ё is D0 81, я is D1 8F. The loop variable
// is unsigned because a signed char would hold these bytes as negative numbers and never equal
// 0xD0.
bool hasCyrillic(const std::string& text) {
  for (unsigned char c : text)
    if (c == 0xD0 || c == 0xD1) return true;
  return false;
}

class ToolDamagedFonts : public testing::TestWithParam<damaged_fonts::Case> {
 protected:
  void TearDown() override {
    // The path is empty until the test has chosen its file, and then there is nothing to remove.
    if (!path.empty()) fs::remove(path);
  }
  std::string path;
};

// info and a command that takes the font (recode) name the file and give
// the reason in English.
TEST_P(ToolDamagedFonts, AreRefusedWithTheEnglishReason) {
  path = (fs::temp_directory_path() /
          ("pmvexa-damaged-" + std::string(GetParam().name) + ".psf.gz")).string();
  const Bytes bytes = GetParam().make();
  // The unnamed stream is closed at the end of the statement, so the bytes are written out before
  // the tool opens the file.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"info", path}, std::vector<std::string>{"recode", path, "--from", "cp866", "--to", "koi8-r", "--dry-run"}}) {
    // Names the command in a failure message, since both share the checks below.
    SCOPED_TRACE(args[0]);
    const ToolRun run = runToolWith(args);
    EXPECT_EQ(run.exitCode, tool::kExitFailure);
    EXPECT_NE(run.err.find("'" + path + "' is a damaged font file: " + GetParam().english),
              std::string::npos)
        << run.err;
    // Catches a Russian text that stands beside the English reason, which the search above would
    // not notice.
    EXPECT_FALSE(hasCyrillic(run.err)) << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ToolDamagedFonts, testing::ValuesIn(damaged_fonts::cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
