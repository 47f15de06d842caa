// The export, import, checksum, rom and recode commands on files in a
// temporary folder.
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/cli/tool_runner.h"
#include "cli/tool_command.h"
#include "tests/support/file_bytes.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives each test a folder named after it, so tests running side by side do not meet in each
// other's files.
class ToolFiles : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("pmvexa-tool-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Writes the bytes under the test's folder and returns the full path, ready to be an argument of
  // runToolWith. The file is closed before the return.
  std::string put(const char* name, const Bytes& bytes) {
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  fs::path dir;
};

// 100 bytes of lead-in, then a 256-glyph 8x8 font where glyph g is 8 bytes of g.
Bytes romWithFont() {
  // The whole is 100 + 256 * 8 + 1 = 2149 bytes. Glyph 0x41 starts at 100 + 65 * 8 = 620 and is
  // eight bytes of 0x41, so a glyph put at a wrong code shows in the comparison.
  Bytes rom(100, 0xEE);
  for (int g = 0; g < 256; ++g) rom.insert(rom.end(), 8, static_cast<std::uint8_t>(g));
  // One byte behind the font: a command that took everything from the offset to the end would have
  // 2049 bytes, not 2048.
  rom.push_back(0x00);
  return rom;
}

// Export and import name one code page in two spellings, cp866 and 866, and both must be accepted.
// With the same page on both sides every glyph returns to its own code.
TEST_F(ToolFiles, ExportPsfThenImportIntoABlankFileRestoresTheFont) {
  const std::string rom = put("rom.bin", romWithFont());
  const std::string psf = (dir / "f.psf").string();
  ToolRun run = runToolWith({"export", rom, "--offset", "100", "--height", "8", "--codepage", "cp866", psf});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  const std::string blank = put("blank.bin", Bytes(2048, 0));
  run = runToolWith({"import", blank, "--offset", "0", "--height", "8", "--codepage", "866", psf, "--json"});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  EXPECT_NE(run.out.find("\"placed\": 256"), std::string::npos) << run.out;
  const Bytes whole = romWithFont();
  const Bytes font(whole.begin() + 100, whole.begin() + 100 + 2048);
  EXPECT_EQ(readFileBytes(blank), font);
}

// No font is written in either half: the dry run succeeds and reports what it would do, the height
// mismatch fails.
TEST_F(ToolFiles, DryRunAndOtherHeightChangeNothing) {
  const std::string rom = put("rom.bin", romWithFont());
  const std::string psf = (dir / "f.psf").string();
  ASSERT_EQ(runToolWith({"export", rom, "--offset", "100", "--height", "8", psf}).exitCode, 0);
  // 4096 bytes hold 256 glyphs of 16 rows, so the second import is refused for the height and not
  // for want of room.
  const std::string blank = put("blank.bin", Bytes(4096, 0));
  ToolRun run = runToolWith({"import", blank, "--offset", "0", "--height", "8", psf, "--dry-run"});
  EXPECT_EQ(run.exitCode, tool::kExitOk);
  EXPECT_NE(run.out.find("would write"), std::string::npos);
  EXPECT_EQ(readFileBytes(blank), Bytes(4096, 0));
  run = runToolWith({"import", blank, "--offset", "0", "--height", "16", psf});
  EXPECT_EQ(run.exitCode, tool::kExitFailure);
  EXPECT_NE(run.err.find("8 rows high, the font at offset 0 is 16 rows high"), std::string::npos) << run.err;
  EXPECT_EQ(readFileBytes(blank), Bytes(4096, 0));
}

// The bad file has the four magic bytes of a PSF2 and two more, far short of the 32-byte header.
// The target is filled with 7 so that even a write of zeros would be seen.
TEST_F(ToolFiles, ABadFontIsAFailureAndNothingChanges) {
  const std::string target = put("t.bin", Bytes(2048, 7));
  const std::string bad = put("bad.psf", Bytes{0x72, 0xB5, 0x4A, 0x86, 0, 0});
  const ToolRun run = runToolWith({"import", target, "--offset", "0", "--height", "8", bad});
  EXPECT_EQ(run.exitCode, tool::kExitFailure);
  EXPECT_NE(run.err.find("header is truncated"), std::string::npos) << run.err;
  EXPECT_EQ(readFileBytes(target), Bytes(2048, 7));
}

TEST_F(ToolFiles, ChecksumPrintsAndWritesTheInverseOne) {
  // Bytes 1, 2, 3 and a stored 0x55: sum 6, inverse 0xFA.
  const std::string rom = put("rom.bin", Bytes{1, 2, 3, 0x55});
  ToolRun run = runToolWith({"checksum", rom});
  // The last byte is the stored checksum and is left out of the sum. The inverse makes the whole
  // file add up to zero in a byte: 0x06 + 0xFA = 0x100. Four bytes are 32 bits, which prints as 0
  // Kbit.
  EXPECT_EQ(run.out, "size: 0 Kbit\nstored: 0x55\ndirect: 0x06\ninverse: 0xFA\n");
  const std::string out = (dir / "fixed.bin").string();
  // With -o the result goes to another file, so the input must keep its 0x55.
  run = runToolWith({"checksum", rom, "--write", "inverse", "-o", out});
  EXPECT_EQ(run.exitCode, tool::kExitOk) << run.err;
  EXPECT_EQ(readFileBytes(out), (Bytes{1, 2, 3, 0xFA}));
  EXPECT_EQ(readFileBytes(rom), (Bytes{1, 2, 3, 0x55}));
}

// Bytes at even offsets come first, then those at odd ones: 0, 2, then 1, 3. The fifth byte has no
// partner and stays last. Without -o the file is rewritten in place, which is why it is read back
// from the same path.
TEST_F(ToolFiles, RomInterleavesKeepingTheOddLastByte) {
  const std::string rom = put("rom.bin", Bytes{0, 1, 2, 3, 4});
  ASSERT_EQ(runToolWith({"rom", rom, "--to", "interleaved"}).exitCode, tool::kExitOk);
  EXPECT_EQ(readFileBytes(rom), (Bytes{0, 2, 1, 3, 4}));
}

TEST_F(ToolFiles, RecodeReportsMovedGlyphs) {
  const std::string rom = put("rom.bin", romWithFont());
  // The report has to be complete even in a dry run, and the ROM unchanged after it.
  const ToolRun run = runToolWith({"recode", rom, "--offset", "100", "--height", "8", "--from",
                                   "866", "--to", "KOI8R", "--report", "--dry-run"});
  ASSERT_EQ(run.exitCode, tool::kExitOk) << run.err;
  // CP866 0x80 is А, which KOI8-R has at 0xE1.
  EXPECT_NE(run.out.find("moved 0x80 U+0410 А -> 0xE1\n"), std::string::npos) << run.out;
  // CP866 0xFD is the currency sign ¤, which KOI8-R lacks.
  EXPECT_NE(run.out.find("missing 0xFD U+00A4"), std::string::npos) << run.out;
  EXPECT_EQ(readFileBytes(rom), romWithFont());
}

// A command line that must be refused, with a part of the message that says why.
struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  const char* message;
};

void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class InterchangeUsage : public testing::TestWithParam<UsageCase> {};

// The names a and b in the arguments are not files the test makes; the refusal has to come from
// the arguments themselves. The usage text must follow the reason on the error stream.
TEST_P(InterchangeUsage, IsExitCodeTwoWithTheReason) {
  const ToolRun run = runToolWith(GetParam().args);
  EXPECT_EQ(run.exitCode, tool::kExitUsage);
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Usage:"), std::string::npos);
}

// 437 is in the list of known pages of the first case, yet recode refuses it: that command takes a
// narrower set. The offset 12x checks that a number with trailing letters is not read as 12.
INSTANTIATE_TEST_SUITE_P(
    Table, InterchangeUsage,
    testing::Values(
        UsageCase{"UnknownCodePage", {"export", "a", "--offset", "0", "--height", "8", "--codepage", "cp999", "b"},
                  "known: 437, 850, 866, 855, 1251, koi8-r, iso-8859-5, mac-cyrillic"},
        UsageCase{"NoHeight", {"import", "a", "--offset", "0", "b"}, "--offset and --height are required"},
        UsageCase{"BadOffset", {"export", "a", "--offset", "12x", "--height", "8", "b"}, "is not a number"},
        UsageCase{"RecodeNotCyrillic", {"recode", "a", "--offset", "0", "--height", "8", "--from", "437", "--to", "866"},
                  "not one of the recoding library's code pages"},
        UsageCase{"ChecksumBadWrite", {"checksum", "a", "--write", "both"}, "direct or inverse"},
        UsageCase{"RomNoTarget", {"rom", "a"}, "--to direct|interleaved is required"},
        UsageCase{"UnknownOption", {"rom", "a", "--to", "direct", "--fast"}, "unknown option"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InterchangeHelp, EachCommandDescribesItself) {
  for (const char* name : {"export", "import", "convert", "checksum", "rom", "recode"}) {
    const ToolRun run = runToolWith({name, "--help"});
    EXPECT_EQ(run.exitCode, tool::kExitOk);
    // rfind with position 0 can match at the start alone, so this asks that the help begins with
    // the command's usage line.
    EXPECT_EQ(run.out.rfind(std::string("Usage: pmvexa-tool ") + name, 0), 0u) << name;
  }
}

}  // namespace
