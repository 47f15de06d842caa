// pmvexa-tool export --glyphs 512 and import back: a real 512-glyph console
// font through every format, into a blanked copy of the PSF (its header's
// count) and into raw data read with --glyphs 512; all 512 glyphs return.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "cli/tool_command.h"
#include "core/gzip/gzip.h"
#include "tests/support/reason_print.h"
#include "tests/cli/tool_runner.h"
#include "tests/support/file_bytes.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The stream is a temporary, so the file is flushed and closed when the statement ends, and the
// tool run that follows reads it whole. A file already there is replaced.
void writeAll(const fs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The cell is given by hand and must agree with the file's own header, since the byte counts below
// come from width and height. The file must also hold 512 glyphs, as that many are cut from it.
struct Font {
  const char* file;  // in /usr/share/consolefonts
  int width;
  int height;
};

constexpr Font kFixed16{"Uni2-Fixed16.psf.gz", 8, 16};          // PSF1
constexpr Font kTerminus32{"Uni2-Terminus32x16.psf.gz", 16, 32};  // PSF2

// One case of the round trip. Its name goes into the test's name and its folder's, so it has to be
// unique and made of letters, digits and underscores, as GoogleTest demands of parameter names.
struct ToolTrip {
  const char* name;
  Font font;
  const char* out;       // the exported file's name picks its format
  const char* codePage;  // of the export and the import
  bool psf1;
};

// GoogleTest finds this by argument lookup and prints the case's name where it would otherwise
// dump the struct's bytes.
void PrintTo(const ToolTrip& c, std::ostream* os) { *os << c.name; }

class ToolRoundTrip512 : public testing::TestWithParam<ToolTrip> {
 protected:
  // Leaves the unpacked font in font.psf and its bitmaps in glyphs. A failed ASSERT here keeps the
  // test body from running, while TearDown still removes the folder.
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("pmvexa-import512-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) +
           "-" + GetParam().name);
    fs::create_directories(dir);
    const fs::path source = fs::path("/usr/share/consolefonts") / GetParam().font.file;
    ASSERT_TRUE(fs::exists(source)) << "console-setup-linux (scripts/lib/packages.sh) installs it";
    const Bytes packed = readFileBytes(source);
    const Reason unpacked = gunzipWhole(packed.data(), packed.size(), GzipMembers::One, &plain);
    ASSERT_TRUE(unpacked.ok()) << unpacked;
    // PSF1: a 4-byte header; PSF2: its header size at byte 8.
    headerSize = plain[0] == 0x36 ? 4 : plain[8] | plain[9] << 8;
    // A row is padded to whole bytes: 8x16 takes 1 * 16 = 16 bytes a glyph and 16x32 takes 2 * 32
    // = 64, so 512 glyphs are 8192 or 32768 bytes.
    glyphBytes = static_cast<std::size_t>((GetParam().font.width + 7) / 8 * GetParam().font.height);
    // Cut without the header and whatever follows the glyphs, because the raw half of the test has
    // bitmaps alone to compare.
    glyphs.assign(plain.begin() + static_cast<long>(headerSize),
                  plain.begin() + static_cast<long>(headerSize + 512 * glyphBytes));
    writeAll(dir / "font.psf", plain);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string path(const char* name) const { return (dir / name).string(); }

  fs::path dir;
  Bytes plain;  // the font file decompressed
  std::size_t headerSize = 0;
  std::size_t glyphBytes = 0;
  Bytes glyphs;  // its 512 glyphs
};

// One exported file is imported twice: into a PSF whose header describes the font, then into
// headerless data where the options have to.
TEST_P(ToolRoundTrip512, ImportBringsBackAll512Glyphs) {
  const ToolTrip& c = GetParam();
  std::vector<std::string> exportArgs = {"export", path("font.psf"), "--glyphs", "512",
                                         "--codepage", c.codePage, path(c.out)};
  if (c.psf1) exportArgs.push_back("--psf1");
  ToolRun run = runToolWith(exportArgs);
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;

  // A copy of the PSF with every glyph blank: its header gives 512.
  Bytes blank = plain;
  // The header and the bytes behind the glyphs stay, so comparing the result with the whole of
  // plain also shows that import left them alone.
  std::fill(blank.begin() + static_cast<long>(headerSize),
            blank.begin() + static_cast<long>(headerSize + 512 * glyphBytes), 0);
  writeAll(dir / "blank.psf", blank);
  run = runToolWith({"import", path("blank.psf"), "--codepage", c.codePage, path(c.out), "--json"});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  EXPECT_NE(run.out.find("\"placed\": 512, \"fit\": 512"), std::string::npos) << run.out;
  EXPECT_EQ(readFileBytes(dir / "blank.psf"), plain);

  // Raw data behind 100 bytes of lead-in, read as 512 glyphs.
  const Bytes lead(100, 0xEE);
  // The file ends exactly with the last glyph: 100 + 8192 = 8292 bytes for 8x16, 100 + 32768 =
  // 32868 for 16x32.
  Bytes raw = lead;
  raw.resize(100 + 512 * glyphBytes, 0);
  writeAll(dir / "raw.bin", raw);
  run = runToolWith({"import", path("raw.bin"), "--offset", "100", "--width",
                     std::to_string(c.font.width), "--height", std::to_string(c.font.height),
                     "--glyphs", "512", "--codepage", c.codePage, path(c.out)});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  EXPECT_NE(run.out.find("placed 512 glyphs"), std::string::npos) << run.out;
  Bytes expected = lead;
  // Reserved first: GCC 12 warns falsely (-Warray-bounds) on an insert that grows
  // a vector of a size it knows.
  expected.reserve(lead.size() + glyphs.size());
  expected.insert(expected.end(), glyphs.begin(), glyphs.end());
  EXPECT_EQ(readFileBytes(dir / "raw.bin"), expected);
}

// The PSF1 case takes the 8-wide font, as PSF1 has no other width. Each row's code page serves
// both export and import, so the two commands map codes alike.
INSTANTIATE_TEST_SUITE_P(
    Formats, ToolRoundTrip512,
    testing::Values(ToolTrip{"Psf2_8x16", kFixed16, "f.psf", "437", false},
                    ToolTrip{"Psf1_8x16", kFixed16, "f.psf", "437", true},
                    ToolTrip{"Bdf_8x16", kFixed16, "f.bdf", "866", false},
                    ToolTrip{"BdfFontSpecific_8x16", kFixed16, "f.bdf", "none", false},
                    ToolTrip{"BdfGzip_8x16", kFixed16, "f.bdf.gz", "850", false},
                    ToolTrip{"CArray_8x16", kFixed16, "f.c", "none", false},
                    ToolTrip{"Raw_8x16", kFixed16, "f.raw", "none", false},
                    ToolTrip{"Psf2_16x32", kTerminus32, "f.psf", "866", false},
                    ToolTrip{"Psf2Gzip_16x32", kTerminus32, "f.psf.gz", "1251", false},
                    ToolTrip{"Bdf_16x32", kTerminus32, "f.bdf", "866", false},
                    ToolTrip{"BdfFontSpecific_16x32", kTerminus32, "f.bdf", "none", false}),
    [](const testing::TestParamInfo<ToolTrip>& info) { return std::string(info.param.name); });

// --glyphs 256 on a 512-glyph PSF fills its first page only and leaves the
// second as it was; other counts are refused.
TEST(ToolImport512, GlyphsOptionChoosesThePages) {
  // A plain TEST has no fixture, so the folder is made here and removed at the end.
  const fs::path dir = fs::temp_directory_path() /
                       ("pmvexa-import512-pages-" +
                        std::to_string(testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(dir);
  const fs::path source = fs::path("/usr/share/consolefonts") / kFixed16.file;
  ASSERT_TRUE(fs::exists(source)) << "console-setup-linux (scripts/lib/packages.sh) installs it";
  Bytes plain;
  const Bytes packed = readFileBytes(source);
  const Reason unpacked = gunzipWhole(packed.data(), packed.size(), GzipMembers::One, &plain);
  ASSERT_TRUE(unpacked.ok()) << unpacked;
  writeAll(dir / "font.psf", plain);
  const std::string out = (dir / "f.psf").string();
  ASSERT_EQ(runToolWith({"export", (dir / "font.psf").string(), "--glyphs", "512", out}).exitCode,
            tool::kExitOk);
  Bytes blank = plain;
  // This font is PSF1: 4 header bytes, then 16 bytes a glyph, so bytes 4 to 8195 are cleared.
  std::fill(blank.begin() + 4, blank.begin() + 4 + 512 * 16, 0);
  writeAll(dir / "blank.psf", blank);
  ToolRun run = runToolWith({"import", (dir / "blank.psf").string(), "--glyphs", "256", out});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  EXPECT_NE(run.out.find("placed 256 glyphs"), std::string::npos) << run.out;
  Bytes expected = blank;
  // The first page is 256 * 16 = 4096 bytes, 4 to 4099. The second, 4100 to 8195, has to stay zero
  // although the imported file holds 512 glyphs.
  std::copy(plain.begin() + 4, plain.begin() + 4 + 256 * 16, expected.begin() + 4);
  EXPECT_EQ(readFileBytes(dir / "blank.psf"), expected);

  // 384 lies between the two allowed counts and must not be rounded to either. The target still
  // has to hold what the import before it wrote.
  run = runToolWith({"import", (dir / "blank.psf").string(), "--glyphs", "384", out});
  EXPECT_EQ(run.exitCode, tool::kExitUsage);
  EXPECT_NE(run.err.find("--glyphs is 256 or 512"), std::string::npos) << run.err;
  EXPECT_EQ(readFileBytes(dir / "blank.psf"), expected);
  fs::remove_all(dir);
}

}  // namespace
