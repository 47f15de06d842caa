// pmvexa-tool find and info on real files; the files are never written.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/packed/unpack.h"
#include "tests/cli/tool_runner.h"
#include "cli/tool_command.h"

namespace {

// Runs the find and info commands through runToolWith and compares the exit code, standard output
// and standard error with fixed text. Some inputs are installed fonts, a video ROM and a program;
// others are built here by packing known glyph bytes between filler, so that the expected offsets
// follow from the sizes of the pieces. The built files go through one fixture, which holds a
// single path per test and deletes it afterwards. The text output is tab-separated, and its
// columns, notes and order are checked as strings, so a change of wording or spacing in the tool
// shows up here.
const char* const kRom = "/usr/share/seabios/vgabios-stdvga.bin";

// A file that cannot be opened gives an empty string and no error, so tests that index into the
// result check its size first.
std::string fileText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Offsets of `pmvexa-tool find /usr/share/seabios/vgabios-stdvga.bin`.
TEST(ToolFind, ListsTheFontsOfARomBestFirstTabSeparated) {
  // The content is read before and after the run, to show that the search leaves its input as it
  // was.
  const std::string before = fileText(kRom);
  const ToolRun run = runToolWith({"find", kRom});
  EXPECT_EQ(run.exitCode, tool::kExitOk);
  EXPECT_EQ(run.err, "");
  // rfind with position 0 can match only at the start, so this font must come first. The next two
  // searches begin with a newline, so the offset has to start a line. The three fonts lie back to
  // back: 29632 + 256 * 16 = 33728, and 33728 + 256 * 14 = 37312.
  EXPECT_EQ(run.out.rfind("29632\t16\tdirect\t", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("\n33728\t14\tdirect\t"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\n37312\t8\tdirect\t"), std::string::npos) << run.out;
  EXPECT_EQ(fileText(kRom), before);
}

TEST(ToolFind, JsonCarriesEveryField) {
  const ToolRun run = runToolWith({"find", "--json", "/usr/share/consolefonts/161.cp"});
  EXPECT_EQ(run.exitCode, tool::kExitOk);
  // The first entry is compared whole up to its closing brace, which fixes the order of the fields
  // and shows that no partial or compression field follows the code page here.
  EXPECT_EQ(run.out.rfind("[\n  {\"offset\": 40, \"height\": 16, \"width\": 8, \"layout\": \"cp\", "
                          "\"score\": 100, \"viewable\": true, \"reasons\": [\"container header\"], "
                          "\"codepage\": 161}",
                          0),
            0u)
      << run.out;
  // Without this check a shorter output would make size() - 4 wrap round, and substr would throw.
  ASSERT_GE(run.out.size(), 4u);
  EXPECT_EQ(run.out.substr(run.out.size() - 4), "}\n]\n");
}

// A file of the test's own in the temporary folder, removed afterwards.
class ToolFindFile : public testing::Test {
 protected:
  // The path is still empty when a test stops at an ASSERT before its first write, and then there
  // is nothing to remove.
  void TearDown() override {
    if (!path_.empty()) std::remove(path_.c_str());
  }
  // The name comes from the running test, so tests of this fixture do not share a file. A second
  // call in the same test overwrites the first file, and the returned reference stays valid
  // because it refers to the member.
  const std::string& write(const std::vector<std::uint8_t>& bytes) {
    path_ = testing::TempDir() + "find_" +
            testing::UnitTest::GetInstance()->current_test_info()->name() + ".bin";
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the tool is run on the path.
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path_;
  }
  std::string path_;
};

std::vector<std::uint8_t> fileBytes(const char* path) {
  const std::string text = fileText(path);
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

// The notes of a line and the fields of --json for a partial font inside a
// gzip member: the printable glyphs of a console font, compressed, at an
// odd offset of a file.
TEST_F(ToolFindFile, PartialFontInAGzipMember) {
  // A 4-byte header and 256 glyphs of 16 bytes, 4100 bytes at least; the iterator arithmetic below
  // relies on it.
  const std::vector<std::uint8_t> font = fileBytes("/usr/share/console-cyrillic/866_8x16.psf");
  ASSERT_GE(font.size(), 4u + 256 * 16);
  // A fixed seed gives the same noise on every run, so a chance candidate in it cannot come and go
  // between runs.
  std::mt19937 random(17);
  auto noise = [&](std::vector<std::uint8_t>& to, unsigned count) {
    for (unsigned i = 0; i < count; ++i) to.push_back(static_cast<std::uint8_t>(random()));
  };
  std::vector<std::uint8_t> member;
  noise(member, 777);  // inside the member: 777 other bytes first
  // Glyphs 0x20 to 0x7E, the end being exclusive: 95 glyphs, 1520 bytes. This is the range 32-126
  // that the note must report.
  member.insert(member.end(), font.begin() + 4 + 0x20 * 16, font.begin() + 4 + 0x7F * 16);
  noise(member, 500);
  // compressBound allows for the zlib wrapper; the extra 32 bytes leave room for the larger gzip
  // header and trailer, so that one deflate call can finish the stream.
  std::vector<std::uint8_t> packed(compressBound(member.size()) + 32);
  z_stream z{};
  // Adding 16 to the window bits makes zlib write a gzip wrapper instead of its own.
  ASSERT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  z.next_in = member.data();
  z.avail_in = static_cast<uInt>(member.size());
  z.next_out = packed.data();
  z.avail_out = static_cast<uInt>(packed.size());
  ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  // Cut to the bytes really written; otherwise unused zeros of the buffer would follow the member
  // in the file.
  packed.resize(z.total_out);
  deflateEnd(&z);
  // The filler before the member puts its start at offset 1001, the number expected after "gzip
  // at".
  std::vector<std::uint8_t> data(1001, 0xA5);
  // Reserved first: GCC 12 warns falsely (-Warray-bounds) on an insert that grows
  // a vector of a size it knows.
  data.reserve(data.size() + packed.size());
  data.insert(data.end(), packed.begin(), packed.end());
  data.resize(data.size() + 999, 0xA5);
  const std::string& path = write(data);
  const ToolRun text = runToolWith({"find", path});
  // Two offsets are reported: 777 counts inside the decompressed data, 1001 in the file itself.
  const std::string notes = "\tpartial 32-126, in gzip at 1001\n";
  EXPECT_EQ(text.out.rfind("777\t16\tdirect\t", 0), 0u) << text.out;
  ASSERT_GT(text.out.size(), notes.size());
  EXPECT_EQ(text.out.substr(text.out.size() - notes.size()), notes) << text.out;
  // The first newline is also the last character, so the output is a single line.
  EXPECT_EQ(text.out.find('\n'), text.out.size() - 1) << "one font: " << text.out;
  const ToolRun json = runToolWith({"find", path, "--json"});
  EXPECT_NE(json.out.find("{\"offset\": 777, \"height\": 16, \"width\": 8, \"layout\": \"direct\""),
            std::string::npos)
      << json.out;
  EXPECT_NE(json.out.find("\"partial\": [32, 126], \"gzip\": 1001}"), std::string::npos) << json.out;
}

// The same in a stream of each other format the finder opens: the note
// and the field named for the compression.
TEST_F(ToolFindFile, PartialFontInAStreamOfEachFormat) {
  const std::vector<std::uint8_t> font = fileBytes("/usr/share/console-cyrillic/866_8x16.psf");
  ASSERT_GE(font.size(), 4u + 256 * 16);
  std::mt19937 random(17);
  std::vector<std::uint8_t> content;
  for (unsigned i = 0; i < 777; ++i) content.push_back(static_cast<std::uint8_t>(random()));
  content.insert(content.end(), font.begin() + 4 + 0x20 * 16, font.begin() + 4 + 0x7F * 16);
  for (unsigned i = 0; i < 500; ++i) content.push_back(static_cast<std::uint8_t>(random()));
  // Each pass writes over the same file, so find and info see one format at a time.
  for (const Packing packing : {Packing::Xz, Packing::Lzma, Packing::Zstd, Packing::Bzip2, Packing::Lz4}) {
    const std::string name = packingName(packing);
    std::vector<std::uint8_t> packed;
    ASSERT_TRUE(packAs(packing, content.data(), content.size(), &packed)) << name;
    std::vector<std::uint8_t> data(1001, 0xA5);
    data.insert(data.end(), packed.begin(), packed.end());
    data.resize(data.size() + 999, 0xA5);
    const std::string& path = write(data);
    const ToolRun text = runToolWith({"find", path});
    const std::string notes = "\tpartial 32-126, in " + name + " at 1001\n";
    EXPECT_EQ(text.out.rfind("777\t16\tdirect\t", 0), 0u) << text.out;
    ASSERT_GT(text.out.size(), notes.size()) << name;
    EXPECT_EQ(text.out.substr(text.out.size() - notes.size()), notes) << text.out;
    EXPECT_EQ(text.out.find('\n'), text.out.size() - 1) << "one font: " << text.out;
    const ToolRun json = runToolWith({"find", path, "--json"});
    // Here the name of the format is itself the key, with the stream's offset as its value.
    EXPECT_NE(json.out.find("\"partial\": [32, 126], \"" + name + "\": 1001}"), std::string::npos)
        << json.out;
  }
}

// info of a PSF font in each other compressed format: the format line names
// the compression, the content its decompressed size, --json both.
TEST_F(ToolFindFile, InfoOfACompressedFontNamesItsCompression) {
  const std::vector<std::uint8_t> font = fileBytes("/usr/share/console-cyrillic/866_8x16.psf");
  // Strictly more than header and glyphs, since the output below must say that the font has a
  // Unicode table.
  ASSERT_GT(font.size(), 4u + 256 * 16) << "with its Unicode table";
  const std::string content = std::to_string(font.size());
  for (const Packing packing : {Packing::Xz, Packing::Lzma, Packing::Zstd, Packing::Bzip2, Packing::Lz4}) {
    const std::string name = packingName(packing);
    std::vector<std::uint8_t> packed;
    ASSERT_TRUE(packAs(packing, font.data(), font.size(), &packed)) << name;
    // The file is the bare stream with no filler around it, unlike the files given to find.
    const std::string& path = write(packed);
    const ToolRun text = runToolWith({"info", path});
    // The lines are searched for as one piece, so their order and the lack of other lines between
    // them are checked too.
    EXPECT_NE(text.out.find("format\tpsf1 " + name + "\nshape\t8x16\nglyphs\t256\nunicode\tyes\ncontent\t" + content + "\n"),
              std::string::npos)
        << text.out;
    const ToolRun json = runToolWith({"info", "--json", path});
    // The gzip field stays false for these formats; the compression field tells which one it is.
    EXPECT_NE(json.out.find("\"gzip\": false, \"width\": 8, \"height\": 16, \"glyphs\": 256, \"unicode\": true, "
                            "\"compression\": \"" + name + "\", \"content\": " + content),
              std::string::npos)
        << json.out;
  }
}

TEST_F(ToolFindFile, AnEmptyFileIsSaidToBeEmpty) {
  const std::string& path = write({});
  const ToolRun run = runToolWith({"find", path});
  EXPECT_EQ(run.exitCode, tool::kExitFailure);
  EXPECT_EQ(run.err, "pmvexa-tool find: '" + path + "' is empty\n");
}

// The score of each line of find's output ("offset height layout score",
// then notes after a fifth tab where there are any).
std::vector<int> scoresOf(const std::string& out) {
  // Empty output gives an empty list, which is how a file without candidates is counted as 0.
  std::vector<int> scores;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string offset, height, layout, score;
    if (!std::getline(fields, offset, '\t') || !std::getline(fields, height, '\t') ||
        !std::getline(fields, layout, '\t') || !std::getline(fields, score, '\t')) {
      // One element matches none of the counts the caller expects (0, 3 or 4), so a malformed line
      // fails the test there.
      return {-1};  // not the documented form
    }
    scores.push_back(std::stoi(score));
  }
  return scores;
}

// A 9x14 list of glyphs of a real font under codes that are no letters: a
// candidate, but one whose letters cannot be checked, so it stays below 50.
std::vector<std::uint8_t> nineListWithoutLetters() {
  // The result is 301 bytes of filler, 12 entries of 15 bytes (a code, then its 14 rows), a zero
  // byte and 300 bytes of filler. Codes 0x80 to 0x8B keep the glyphs the font has at those places.
  // An empty result means the font could not be read in full, and the caller asserts against it.
  const std::vector<std::uint8_t> font = fileBytes("/usr/share/console-cyrillic/866_8x14.psf");
  std::vector<std::uint8_t> data(301, 0x5A);
  if (font.size() < 4u + 256 * 14) return {};
  for (unsigned code = 0x80; code < 0x8C; ++code) {
    data.push_back(static_cast<std::uint8_t>(code));
    data.insert(data.end(), font.begin() + 4 + code * 14, font.begin() + 4 + code * 14 + 14);
  }
  // The zero stands where the next code would be and ends the list.
  data.push_back(0);
  data.resize(data.size() + 300, 0x5A);
  return data;
}

// Without --all: the candidates from 50 up, best first. --all: the same
// lines first, then those below 50 (and only those): on a program without
// fonts, on a ROM with three, and on that ROM with a 9x14 list without
// letters behind it (the one candidate below 50).
TEST_F(ToolFindFile, AllAddsTheCandidatesBelowFifty) {
  std::vector<std::uint8_t> romAndList = fileBytes(kRom);
  const std::vector<std::uint8_t> list = nineListWithoutLetters();
  ASSERT_FALSE(list.empty());
  // The list goes behind the ROM so that the offsets of the ROM's own fonts do not move.
  romAndList.insert(romAndList.end(), list.begin(), list.end());
  const std::string withList = write(romAndList);
  for (const std::string& file : {std::string("/usr/bin/ls"), std::string(kRom), withList}) {
    SCOPED_TRACE(file);
    const ToolRun shown = runToolWith({"find", file});
    const ToolRun all = runToolWith({"find", file, "--all"});
    ASSERT_EQ(shown.exitCode, tool::kExitOk);
    ASSERT_EQ(all.exitCode, tool::kExitOk);
    const std::vector<int> best = scoresOf(shown.out);
    const std::vector<int> every = scoresOf(all.out);
    EXPECT_EQ(best.size(), file == "/usr/bin/ls" ? 0u : 3u) << shown.out;
    EXPECT_EQ(every.size(), file == withList ? 4u : best.size()) << all.out;
    if (file == withList) {
      // The candidate is reported at the first entry's code, past the filler: with the ROM's 39936
      // bytes, 39936 + 301 = 40237.
      EXPECT_NE(all.out.find(std::string("\n").append(std::to_string(fileBytes(kRom).size() + 301)).append("\t14\tnine\t")),
                std::string::npos)
          << all.out;
    }
    // The output with --all must begin with the whole of the shorter output, character for
    // character; for a file without fonts that is an empty prefix.
    EXPECT_EQ(all.out.compare(0, shown.out.size(), shown.out), 0) << "the same lines first";
    for (std::size_t i = 0; i < every.size(); ++i) {
      if (i < best.size()) {
        EXPECT_GE(every[i], 50) << "line " << i;
      } else {
        EXPECT_GE(every[i], 0) << "line " << i;
        EXPECT_LT(every[i], 50) << "line " << i;
      }
      // The order is checked within each group. At the first line below 50 the comparison is
      // skipped, as the limits above already settle it.
      if (i > 0 && i != best.size()) {
        EXPECT_LE(every[i], every[i - 1]) << "best first, line " << i;
      }
    }
  }
}

// One faulty command line and what it must give. The message is a part of standard error, not the
// whole of it. In the cases below the exit code is 2 when the arguments are wrong and 1 when the
// file cannot be read.
struct ErrorCase {
  const char* name;
  std::vector<std::string> args;
  int exitCode;
  const char* message;  // on stderr
};

// GoogleTest finds this by its name and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class ToolFindInfoErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ToolFindInfoErrors, GoToStandardErrorOnly) {
  const ToolRun run = runToolWith(GetParam().args);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  // Standard output stays empty on an error, so a script reading it gets no half result.
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

// The last argument makes each case's name part of the test's name; GoogleTest requires these to
// be unique and without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolFindInfoErrors,
    testing::Values(ErrorCase{"FindNoFile", {"find"}, 2, "no file given"},
                    ErrorCase{"FindTwoFiles", {"find", "a", "b"}, 2, "more than one file"},
                    ErrorCase{"FindBadOption", {"find", "--fast", kRom}, 2, "unknown option '--fast'"},
                    ErrorCase{"FindMissing", {"find", "/no/such/file"}, 1, "cannot read '/no/such/file': No such file or directory"},
                    ErrorCase{"FindFolder", {"find", "/usr"}, 1, "cannot read '/usr'"},
                    ErrorCase{"InfoNoFile", {"info"}, 2, "no file given"},
                    ErrorCase{"InfoMissing", {"info", "/no/such/file"}, 1, "cannot read '/no/such/file'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToolFindInfo, HelpPerCommandGoesToStandardOutput) {
  for (const char* command : {"find", "info"}) {
    const ToolRun run = runToolWith({command, "--help"});
    EXPECT_EQ(run.exitCode, tool::kExitOk);
    EXPECT_EQ(run.out.rfind(std::string("Usage: pmvexa-tool ") + command + " FILE", 0), 0u);
    EXPECT_EQ(run.err, "");
  }
}

TEST(ToolInfo, RomSignatureAndChecksum) {
  const ToolRun run = runToolWith({"info", kRom});
  EXPECT_EQ(run.exitCode, tool::kExitOk);
  // The whole output is compared. The checksum is the sum of the ROM's bytes modulo 256, which is
  // 0 for a valid option ROM.
  EXPECT_EQ(run.out, "size\t39936\nrom\tdirect\nromlength\t39936\nchecksum\t0x00 valid\n");
}

TEST(ToolInfo, ContainerDirectory) {
  const ToolRun run = runToolWith({"info", "/usr/share/consolefonts/737.cp"});
  // The match stops after "0x", leaving the checksum's value open.
  EXPECT_EQ(run.out.rfind("size\t9780\nrom\tnone\nchecksum\t0x", 0), 0u) << run.out;
  // The offsets follow from the glyph sizes with 6 bytes between fonts: 40 + 4096 + 6 = 4142, and
  // 4142 + 3584 + 6 = 7732. The last font ends at 7732 + 2048 = 9780, the size of the file.
  const std::string directory =
      "\ncontainer\tcp\nfont\t40\t8x16\t737\nfont\t4142\t8x14\t737\nfont\t7732\t8x8\t737\n";
  ASSERT_GT(run.out.size(), directory.size());
  EXPECT_EQ(run.out.substr(run.out.size() - directory.size()), directory);
}

}  // namespace
