// pmvexa-tool where a save or a read could lose data or die: an in-place
// write without room for a backup, a failed write with --json, a file that
// shrinks under find, files whose size is not their content, an import
// that places nothing, convert's message.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "cli/mapped_file.h"
#include "cli/tool_command.h"
#include "core/gzip/gzip.h"
#include "tests/cli/tool_runner.h"
#include "tests/platform/system/small_tmpfs.h"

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

// 100 bytes of lead-in, then a 256-glyph 8x8 font where glyph g is 8 bytes
// of g, then a tail: about 120 KB in all.
Bytes romWithFont() {
  Bytes rom(100, 0xEE);
  for (int g = 0; g < 256; ++g) rom.insert(rom.end(), 8, static_cast<std::uint8_t>(g));
  rom.resize(120 * 1024, 0x5A);
  rom.back() = 0x01;
  return rom;
}

class ToolFaults : public testing::Test {
 protected:
  void SetUp() override {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir = fs::temp_directory_path() / ("pmvexa-faults-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

// ---------------------------------------------------------------- no backup

struct NoBackupCase {
  const char* name;
  std::vector<std::string> args;  // FILE: the file, with a second hard link
};

void PrintTo(const NoBackupCase& c, std::ostream* os) { *os << c.name; }

class NoBackupRoom : public ToolFaults, public testing::WithParamInterface<NoBackupCase> {};

// The file must be written in place (another hard link) and no whole
// backup fits beside it or in TMPDIR: refused with exit 1 and the reason,
// nothing written; --no-backup writes it.
TEST_P(NoBackupRoom, IsRefusedUnlessNoBackupIsGiven) {
  SmallTmpfs disk("size=300k");
  if (!disk.mounted()) GTEST_SKIP() << disk.why();
  const fs::path file = disk.path() / "rom.bin";
  const Bytes old = romWithFont();
  put(file, old);
  fs::create_hard_link(file, disk.path() / "link.bin");
  disk.leaveFree(60 * 1024);
  const char* tmp = std::getenv("TMPDIR");
  const std::string oldTmp = tmp != nullptr ? tmp : "";
  setenv("TMPDIR", disk.path().c_str(), 1);
  auto run = [&](bool noBackup) {
    std::vector<std::string> args;
    for (const std::string& word : GetParam().args) args.push_back(word == "FILE" ? file.string() : word);
    if (noBackup) args.push_back("--no-backup");
    return runToolWith(args);
  };

  const ToolRun refused = run(false);
  const ToolRun written = refused.exitCode == tool::kExitFailure ? run(true) : ToolRun{-1, "", ""};
  if (oldTmp.empty()) unsetenv("TMPDIR"); else setenv("TMPDIR", oldTmp.c_str(), 1);

  EXPECT_EQ(refused.exitCode, tool::kExitFailure) << refused.err;
  EXPECT_NE(refused.err.find("no whole backup fits"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("--no-backup"), std::string::npos) << refused.err;
  EXPECT_EQ(written.exitCode, tool::kExitOk) << written.err;
  const Bytes now = get(file);
  EXPECT_NE(now, old) << "--no-backup writes";
  EXPECT_EQ(get(disk.path() / "link.bin"), now);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, NoBackupRoom,
    testing::Values(NoBackupCase{"Rom", {"rom", "FILE", "--to", "interleaved"}},
                    NoBackupCase{"Checksum", {"checksum", "FILE", "--write", "inverse"}},
                    NoBackupCase{"Recode",
                                 {"recode", "FILE", "--offset", "100", "--height", "8", "--from", "866",
                                  "--to", "koi8r"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolFaults, NoBackupIsAnOptionOfTheWritersOnly) {
  put(dir / "rom.bin", romWithFont());
  const ToolRun find = runToolWith({"find", (dir / "rom.bin").string(), "--no-backup"});
  EXPECT_EQ(find.exitCode, tool::kExitUsage);
  const ToolRun info = runToolWith({"info", (dir / "rom.bin").string(), "--no-backup"});
  EXPECT_EQ(info.exitCode, tool::kExitUsage);
  const ToolRun help = runToolWith({"rom", "--help"});
  EXPECT_NE(help.out.find("--no-backup"), std::string::npos) << help.out;
}

// ---------------------------------------------------------------- --json failure

struct JsonFailureCase {
  const char* name;
  std::vector<std::string> args;  // DIR: the test's folder
};

void PrintTo(const JsonFailureCase& c, std::ostream* os) { *os << c.name; }

class JsonFailure : public ToolFaults, public testing::WithParamInterface<JsonFailureCase> {};

// A write that fails with --json prints one JSON object with the error on
// standard output, besides the message on standard error.
TEST_P(JsonFailure, PrintsAnObjectWithTheError) {
  put(dir / "rom.bin", romWithFont());
  ASSERT_EQ(runToolWith({"export", (dir / "rom.bin").string(), "--offset", "100", "--height", "8",
                         (dir / "f.psf").string()}).exitCode, 0);
  std::vector<std::string> args;
  for (std::string word : GetParam().args) {
    if (const std::size_t at = word.find("DIR"); at != std::string::npos) word.replace(at, 3, dir.string());
    args.push_back(word);
  }
  const ToolRun run = runToolWith(args);
  EXPECT_EQ(run.exitCode, tool::kExitFailure) << run.err;
  const std::string missing = (dir / "no" / "out").string();
  EXPECT_EQ(run.out.rfind("{\"error\": \"cannot write '" + missing, 0), 0u) << run.out;
  EXPECT_NE(run.out.find("No such file or directory"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.substr(run.out.size() - std::string("\"written\": false}\n").size()), "\"written\": false}\n")
      << run.out;
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << "one object, one line";
  EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, JsonFailure,
    testing::Values(
        JsonFailureCase{"Export", {"export", "DIR/rom.bin", "--offset", "100", "--height", "8", "--json",
                                   "DIR/no/out.psf"}},
        JsonFailureCase{"Import", {"import", "DIR/rom.bin", "--offset", "100", "--height", "8", "--json",
                                   "-o", "DIR/no/out.bin", "DIR/f.psf"}},
        JsonFailureCase{"Checksum", {"checksum", "DIR/rom.bin", "--write", "direct", "--json", "-o",
                                     "DIR/no/out.bin"}},
        JsonFailureCase{"Recode", {"recode", "DIR/rom.bin", "--offset", "100", "--height", "8", "--from",
                                   "866", "--to", "koi8r", "--json", "-o", "DIR/no/out.bin"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- a file that changes

// The mapping of a file cut shorter under it reads zeros past the new end,
// with no SIGBUS, and says that the file changed.
TEST_F(ToolFaults, AMappedFileCutShorterReadsZerosAndSaysSo) {
  const fs::path path = dir / "big.bin";
  put(path, Bytes(1 << 20, 0x7F));
  tool::MappedFile file;
  ASSERT_EQ(file.map(path.c_str()), 0);
  EXPECT_FALSE(file.changed());
  fs::resize_file(path, 4096);
  unsigned sum = 0;
  for (std::uint32_t i = 0; i < file.size(); ++i) sum += file.data()[i];
  EXPECT_EQ(sum, 4096u * 0x7F) << "the pages past the new end read as zeros";
  EXPECT_TRUE(file.changed());
}

TEST_F(ToolFaults, AFileRewrittenUnderTheMappingIsChanged) {
  const fs::path path = dir / "f.bin";
  put(path, Bytes(8192, 1));
  tool::MappedFile file;
  ASSERT_EQ(file.map(path.c_str()), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  put(path, Bytes(8192, 2));  // the same size, a later modification time
  EXPECT_TRUE(file.changed());
}

// Console fonts, repeated: data the finder takes its time over.
Bytes fontData(std::size_t size) {
  Bytes one;
  for (const auto& entry : fs::directory_iterator("/usr/share/consolefonts")) {
    const std::string name = entry.path().filename();
    if (name.size() < 7 || name.compare(name.size() - 7, 7, ".psf.gz") != 0) continue;
    const Bytes packed = get(entry.path());
    Bytes font;
    if (gunzipWhole(packed.data(), packed.size(), GzipMembers::All, &font).ok())
      one.insert(one.end(), font.begin(), font.end());
    if (one.size() > (std::size_t{1} << 20)) break;
  }
  Bytes data;
  while (!one.empty() && data.size() < size) data.insert(data.end(), one.begin(), one.end());
  return data;
}

// Another process cuts the file short while find scans it: "the file
// changed while it was read", exit 1, never a death by SIGBUS.
TEST_F(ToolFaults, FindOnAFileCutShorterDuringTheScanSaysItChanged) {
  const Bytes data = fontData(std::size_t{24} << 20);
  if (data.empty()) GTEST_SKIP() << "no console fonts in /usr/share/consolefonts (console-setup-linux)";
  const fs::path path = dir / "fonts.bin";
  put(path, data);
  std::atomic<bool> cut{false};
  std::thread cutter([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    fs::resize_file(path, 8192);
    cut = true;
  });
  const auto started = std::chrono::steady_clock::now();
  const ToolRun run = runToolWith({"find", path.string()});
  const bool cutDuringTheScan = cut.load();
  cutter.join();
  ASSERT_TRUE(cutDuringTheScan) << "the scan ended before the cut, after "
                                << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
                                << " s: make the data larger";
  EXPECT_EQ(run.exitCode, tool::kExitFailure) << run.out;
  EXPECT_NE(run.err.find("the file changed while it was read"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "") << "nothing found is reported";
}

// ---------------------------------------------------------------- size unknown

struct UnknownSizeCase {
  const char* name;
  std::vector<std::string> args;
};

void PrintTo(const UnknownSizeCase& c, std::ostream* os) { *os << c.name; }

class UnknownSize : public ToolFaults, public testing::WithParamInterface<UnknownSizeCase> {};

// A /proc file says size 0 and has content: refused, its size unknown,
// never "empty".
TEST_P(UnknownSize, IsRefusedAsSuch) {
  const ToolRun run = runToolWith(GetParam().args);
  EXPECT_EQ(run.exitCode, tool::kExitFailure) << run.err;
  EXPECT_NE(run.err.find("'/proc/self/status' has no known size"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("empty"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, UnknownSize,
    testing::Values(UnknownSizeCase{"Checksum", {"checksum", "/proc/self/status"}},
                    UnknownSizeCase{"Find", {"find", "/proc/self/status"}},
                    UnknownSizeCase{"Info", {"info", "/proc/self/status"}},
                    UnknownSizeCase{"Rom", {"rom", "/proc/self/status", "--to", "direct", "--dry-run"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- import, convert

// Every glyph of the font at the offset lies past the end of FILE: the
// import places nothing, says so, exits 1 and writes nothing.
TEST_F(ToolFaults, AnImportThatPlacesNothingExitsOne) {
  put(dir / "rom.bin", romWithFont());
  ASSERT_EQ(runToolWith({"export", (dir / "rom.bin").string(), "--offset", "100", "--height", "8",
                         (dir / "f.psf").string()}).exitCode, 0);
  const Bytes small(200, 0x11);
  put(dir / "small.bin", small);
  const ToolRun run = runToolWith({"import", (dir / "small.bin").string(), "--offset", "195", "--height", "8",
                                   (dir / "f.psf").string()});
  EXPECT_EQ(run.exitCode, tool::kExitFailure) << run.err;
  EXPECT_NE(run.err.find("no glyph of the font at offset 195 lies inside"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("nothing written"), std::string::npos) << run.err;
  EXPECT_EQ(get(dir / "small.bin"), small);
}

// convert names the format it wrote: a PSF1 input stays PSF1 under .psf.
TEST_F(ToolFaults, ConvertNamesTheFormatItWrote) {
  put(dir / "rom.bin", romWithFont());
  ASSERT_EQ(runToolWith({"export", (dir / "rom.bin").string(), "--offset", "100", "--height", "8", "--psf1",
                         (dir / "one.psf").string()}).exitCode, 0);
  const ToolRun run = runToolWith({"convert", (dir / "one.psf").string(), (dir / "two.psf").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find(": PSF1 from PSF1"), std::string::npos) << run.out;
  EXPECT_EQ(get(dir / "two.psf")[0], 0x36) << "a PSF1 file was written";
}

// ---------------------------------------------------------------- one PSF rule

struct PsfRuleCase {
  const char* name;
  Bytes (*make)();
  const char* reason;
};

void PrintTo(const PsfRuleCase& c, std::ostream* os) { *os << c.name; }

// A PSF1 font of 256 glyphs 8x16 with the given mode byte and tail.
Bytes psf1(std::uint8_t mode, const Bytes& tail) {
  Bytes b{0x36, 0x04, mode, 16};
  b.resize(4 + 256 * 16, 0x18);
  b.insert(b.end(), tail.begin(), tail.end());
  return b;
}

class PsfRule : public ToolFaults, public testing::WithParamInterface<PsfRuleCase> {};

// What import and convert refuse, every command refuses: info names it as
// damaged, export and recode read no font from it.
TEST_P(PsfRule, HoldsForEveryCommand) {
  const fs::path font = dir / "font.psf";
  put(font, GetParam().make());
  put(dir / "rom.bin", romWithFont());
  const std::string f = font.string();
  const std::vector<std::vector<std::string>> commands = {
      {"info", f},
      {"export", f, (dir / "out.bdf").string()},
      {"recode", f, "--from", "866", "--to", "koi8r", "--dry-run"},
      {"import", f, (dir / "rom.bin").string(), "--dry-run"},
      {"convert", f, (dir / "out.psf").string()},
      {"import", (dir / "rom.bin").string(), "--offset", "100", "--height", "16", "--dry-run", f},
  };
  for (const auto& args : commands) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    const ToolRun run = runToolWith(args);
    EXPECT_EQ(run.exitCode, tool::kExitFailure) << run.err;
    EXPECT_NE(run.err.find(GetParam().reason), std::string::npos) << run.err;
  }
  EXPECT_FALSE(fs::exists(dir / "out.bdf"));
  EXPECT_FALSE(fs::exists(dir / "out.psf"));
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, PsfRule,
    testing::Values(PsfRuleCase{"Psf1ModeAbove4", [] { return psf1(0x08, {}); }, "PSF1: unknown mode bits 8"},
                    PsfRuleCase{"Psf1TableCut", [] { return psf1(0x02, {0x41, 0x00}); },
                                "PSF1: the Unicode table is truncated"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
