// pmvexa-tool new and resize: blank fonts of any cell and count with or
// without a code page's table (read back by kbd's psfxtable where it is
// installed), fonts made over by anchor and count, and their usage faults.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/tool_command.h"
#include "core/gzip/gzip.h"
#include "core/interchange/psf_header.h"
#include "tests/cli/tool_runner.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty vector, so a missing output shows up as a failed
// size or content check in the caller.
Bytes get(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file if it exists; the temporary stream closes it before the next command runs.
void put(const fs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Wants uncompressed bytes, so a .gz has to be unpacked first. It uses EXPECT because ASSERT needs
// a function returning void; after a failed parse the test is marked failed but goes on with the
// header as it stands.
PsfHeader headerOf(const Bytes& content) {
  PsfHeader header;
  Reason why;
  EXPECT_TRUE(parsePsfHeader(content.data(), content.size(), PsfStrictness::File, &header, &why));
  return header;
}

// A PSF1 8x16 of 256 glyphs without a table, glyph g's row y the byte
// g + y (the rows tell themselves apart).
Bytes psf1Numbered() {
  Bytes font = {0x36, 0x04, 0x00, 16};
  // The sum wraps at a byte: glyph 250 row 10 is 260 - 256 = 4. Tests that compare against this
  // pattern must make the same cast. With the header the font is 4 + 256 * 16 = 4100 bytes.
  for (int g = 0; g < 256; ++g)
    for (int y = 0; y < 16; ++y) font.push_back(static_cast<std::uint8_t>(g + y));
  return font;
}

class NewResizeCommands : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("pmvexa-newresize-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) +
           "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
    // The name of a parameterised test contains a slash, so for those the path is two levels deep
    // and both have to be created.
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string at(const char* name) const { return (dir / name).string(); }
  fs::path dir;
};

// The message, the parsed header and the file size are checked apart, so a wrong header cannot
// hide behind a right message.
TEST_F(NewResizeCommands, NewWritesABlankPsf2OfTheShapeAsked) {
  const ToolRun run = runToolWith({"new", at("n.psf"), "--width", "12", "--height", "24", "--glyphs", "512"});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  EXPECT_EQ(run.out, "wrote " + at("n.psf") + ": PSF2, 512 blank glyphs 12x24, no table\n");
  const Bytes font = get(at("n.psf"));
  const PsfHeader header = headerOf(font);
  EXPECT_EQ(header.kind, PsfKind::Psf2);
  EXPECT_EQ(header.shape, (GlyphShape{12, 24, 512}));
  EXPECT_FALSE(header.hasTable);
  // 12 columns take 2 bytes a row, so a glyph is 2 * 24 = 48 bytes and the file 32 + 512 * 48 =
  // 24608. The exact size also shows that no table follows the glyphs.
  EXPECT_EQ(font.size(), 32u + 512u * 48u);
}

TEST_F(NewResizeCommands, NewWithACodePageWritesItsTableCompressedByName) {
  const ToolRun run = runToolWith({"new", at("n.psf.gz"), "--width", "8", "--height", "16", "--codepage", "866"});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  const Bytes file = get(at("n.psf.gz"));
  ASSERT_TRUE(looksLikeGzip(file.data(), file.size()));
  const ToolRun table = runToolWith({"table", at("n.psf.gz")});
  ASSERT_EQ(table.exitCode, tool::kExitOk) << table.err;
  // The newlines on both sides pin a whole line, so the entry must carry this one character and
  // nothing more. U+0410 at 0x80 below is what tells CP866 from a plain Latin table.
  EXPECT_NE(table.out.find("\n0x041\tU+0041\n"), std::string::npos) << table.out;
  EXPECT_NE(table.out.find("\n0x080\tU+0410\n"), std::string::npos);
  EXPECT_NE(table.out.find("\n0x0ff\tU+00a0\n"), std::string::npos);
  // kbd reads the same table from the plain file.
  if (std::system("command -v psfxtable >/dev/null 2>&1") != 0) GTEST_SKIP() << "install kbd";
  Bytes plain;
  ASSERT_TRUE(gunzipWhole(file.data(), file.size(), GzipMembers::All, &plain).ok());
  put(at("n.psf"), plain);
  ASSERT_EQ(std::system(("psfxtable -i " + at("n.psf") + " -ot " + at("kbd.txt") + " 2>/dev/null").c_str()), 0);
  const Bytes kbd = get(at("kbd.txt"));
  // Compared as whole texts, so order, spacing and digit case of the table command have to match
  // psfxtable's output too.
  EXPECT_EQ(std::string(kbd.begin(), kbd.end()), table.out);
}

struct UsageCase {
  const char* name;
  std::vector<std::string> args;  // "OUT" and "IN" stand for files in the test's folder
  const char* message;
};

void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

// Takes the folder and at() from the fixture and adds GetParam(), which the fixture lacks because
// its own tests have no parameters.
class NewResizeUsage : public NewResizeCommands, public testing::WithParamInterface<UsageCase> {};

TEST_P(NewResizeUsage, RefusesAndWritesNothing) {
  put(at("in.psf"), psf1Numbered());
  std::vector<std::string> args = GetParam().args;
  // Works on a copy, since the parameter is const. Only an argument equal to the placeholder is
  // replaced: out.bdf in one case is passed as it stands, because its ending is what gets refused.
  for (std::string& a : args) {
    if (a == "OUT") a = at("out.psf");
    if (a == "IN") a = at("in.psf");
  }
  const ToolRun run = runToolWith(args);
  EXPECT_EQ(run.exitCode, tool::kExitUsage);
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(at("out.psf")));
  // Matters most for the case that gives IN as both input and output, where an early write would
  // destroy the source.
  EXPECT_EQ(get(at("in.psf")), psf1Numbered());
}

// Width 33 and heights 0 and 40 lie outside 1 to 32. There is no name generator here, so
// GoogleTest numbers the cases, and PrintTo supplies the readable name.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewResizeUsage,
    testing::Values(
        UsageCase{"NewWithoutWidth", {"new", "OUT", "--height", "16"}, "--width is required"},
        UsageCase{"NewWidthTooLarge", {"new", "OUT", "--width", "33", "--height", "16"}, "--width '33' is not 1 to 32"},
        UsageCase{"NewHeightZero", {"new", "OUT", "--width", "8", "--height", "0"}, "--height '0' is not 1 to 32"},
        UsageCase{"NewOtherCount", {"new", "OUT", "--width", "8", "--height", "8", "--glyphs", "300"}, "not 256 or 512"},
        UsageCase{"NewUnknownCodePage", {"new", "OUT", "--width", "8", "--height", "8", "--codepage", "cp9999"}, "cp9999"},
        UsageCase{"NewNotAPsfName", {"new", "out.bdf", "--width", "8", "--height", "8"}, "must end in .psf or .psf.gz"},
        UsageCase{"ResizeWithoutOut", {"resize", "IN"}, "IN and OUT are required"},
        UsageCase{"ResizeBadAnchor", {"resize", "IN", "OUT", "--anchor", "centre"}, "--anchor 'centre' is not top, middle or bottom"},
        UsageCase{"ResizeHeightTooLarge", {"resize", "IN", "OUT", "--height", "40"}, "--height '40' is not 1 to 32"},
        UsageCase{"ResizeOtherCount", {"resize", "IN", "OUT", "--glyphs", "1024"}, "not 256 or 512"},
        UsageCase{"ResizeOverItsInput", {"resize", "IN", "IN", "--height", "14"}, "(the same file); name another output"}));

// The example of the help: 8x16 to 8x14 in the middle drops one row at
// the top and one at the bottom; the width and count not given stay.
TEST_F(NewResizeCommands, ResizeInTheMiddleDropsARowAtEachEnd) {
  put(at("in.psf"), psf1Numbered());
  const ToolRun run = runToolWith({"resize", at("in.psf"), at("out.psf"), "--height", "14", "--anchor", "middle"});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  EXPECT_EQ(run.out, "wrote " + at("out.psf") + ": PSF1, 256 glyphs 8x14 (from 256 glyphs 8x16)\n");
  const Bytes out = get(at("out.psf"));
  ASSERT_EQ(out.size(), 4u + 256u * 14u);
  EXPECT_EQ(out[3], 14);
  // 16 - 14 = 2 rows go, one of them at the top, so new row y is old row y + 1. Glyph 0 now starts
  // with 1, and glyph 255 with 256, which wraps to 0.
  for (int g = 0; g < 256; ++g)
    for (int y = 0; y < 14; ++y)
      ASSERT_EQ(out[4 + g * 14 + y], static_cast<std::uint8_t>(g + y + 1)) << g << " " << y;
}

// Neither the height nor the kind is given: the height stays 16, while the kind has to change with
// the width.
TEST_F(NewResizeCommands, ResizeTo512WiderKeepsTheGzipOfTheName) {
  put(at("in.psf"), psf1Numbered());
  const ToolRun run = runToolWith({"resize", at("in.psf"), at("out.psf.gz"), "--width", "10", "--glyphs", "512"});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  const Bytes file = get(at("out.psf.gz"));
  Bytes out;
  ASSERT_TRUE(gunzipWhole(file.data(), file.size(), GzipMembers::All, &out).ok());
  const PsfHeader header = headerOf(out);
  EXPECT_EQ(header.kind, PsfKind::Psf2) << "a PSF1 is 8 wide";
  EXPECT_EQ(header.shape, (GlyphShape{10, 16, 512}));
  // Glyph 1 row 0: its byte, then the two new columns blank.
  EXPECT_EQ(out[32 + 32], 1);
  // 10 columns take 2 bytes a row, so a glyph is 2 * 16 = 32 bytes and glyph 1 starts at 32 + 32.
  // Its second byte holds the added columns.
  EXPECT_EQ(out[32 + 33], 0);
  // Glyph 256 is new and blank.
  for (int i = 0; i < 32; ++i) ASSERT_EQ(out[32 + 256 * 32 + i], 0);
}

// Cutting the same font twice shows that the warning depends on ink: blank glyphs are dropped in
// silence, a drawn one is reported.
TEST_F(NewResizeCommands, ResizeTo256NamesTheGlyphsThatHadInk) {
  ASSERT_EQ(runToolWith({"new", at("n.psf"), "--width", "8", "--height", "8", "--glyphs", "512"}).exitCode,
            tool::kExitOk);
  ToolRun run = runToolWith({"resize", at("n.psf"), at("blank.psf"), "--glyphs", "256"});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  EXPECT_EQ(run.err, "");
  Bytes font = get(at("n.psf"));
  // Glyph 400 at 8 bytes each, behind the 32-byte header, is byte 3232; 0x80 sets the leftmost
  // pixel of its top row.
  font[32 + 400 * 8] = 0x80;
  put(at("n.psf"), font);
  run = runToolWith({"resize", at("n.psf"), at("out.psf"), "--glyphs", "256"});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  // The message names the whole range that was cut, not glyph 400 alone, and it is a warning: the
  // command still succeeds and writes the font.
  EXPECT_NE(run.err.find("glyphs 256 to 511"), std::string::npos) << run.err;
  EXPECT_EQ(headerOf(get(at("out.psf"))).shape, (GlyphShape{8, 8, 256}));
}

// The arguments are right and the content is wrong, so the exit code is that of a failure and not
// of a usage fault. No output may be left behind.
TEST_F(NewResizeCommands, ResizeOfAFileThatIsNoFontFails) {
  put(at("raw.bin"), Bytes(4096, 0x55));
  const ToolRun run = runToolWith({"resize", at("raw.bin"), at("out.psf"), "--height", "8"});
  EXPECT_EQ(run.exitCode, tool::kExitFailure);
  EXPECT_NE(run.err.find("is no PSF font"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(at("out.psf")));
}

}  // namespace
