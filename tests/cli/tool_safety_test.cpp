// What pmvexa-tool must never do to its files and its output: write over
// its own input, print JSON that does not parse, cut a font short, or fail
// without saying why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/tool_command.h"
#include "tests/cli/tool_runner.h"
#include "tests/support/file_bytes.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Base fixture: SetUp gives the running test an empty folder under the system's temporary
// directory, put fills it, and TearDown deletes it with its contents. The parameterized suites
// below derive from it, so their cases get a folder each as well.
class ToolSafety : public testing::Test {
 protected:
  void SetUp() override {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    // A parameterized test's name is "Test/Case", for instance "NameTheFileAndWhy/ReadMissing".
    // Left in, the slash would make a nested path instead of one folder name.
    for (char& c : name)
      if (c == '/') c = '_';
    dir = fs::temp_directory_path() / ("pmvexa-safety-" + name);
    // The folder name holds no seed or process number, so a run that was killed leaves a folder
    // the next one meets again. Old links would make create_symlink throw, and old files would
    // spoil the directory listing that OutputOverInput compares.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Writes bytes under name in the test's folder, replacing an earlier file, and returns the full
  // path for use as an argument. The stream is a temporary that closes at the end of its
  // statement, so the data is in the file before the path is returned.
  std::string put(const std::string& name, const Bytes& bytes) {
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  fs::path dir;
};

// 100 bytes of lead-in, then a 256-glyph 8x8 font where glyph g is 8 bytes of g.
Bytes romWithFont() {
  // The result is 100 + 256 * 8 + 1 = 2149 bytes, with glyph g at 100 + 8 * g. The tests must
  // therefore pass --offset 100 and --height 8 to get the font. As each glyph is filled with its
  // own number, a single byte tells which glyph landed where.
  Bytes rom(100, 0xEE);
  for (int g = 0; g < 256; ++g) rom.insert(rom.end(), 8, static_cast<std::uint8_t>(g));
  rom.push_back(0x00);
  return rom;
}

// ---------------------------------------------------------------- output over input

struct SameFileCase {
  // Becomes the last part of the test's name, so it must be unique in its suite and hold just
  // letters, digits and underscores.
  const char* name;
  // Words with FILE, FONT, ALIAS (a symbolic link to FILE), HARD (a hard
  // link to FILE), FONTALIAS (a symbolic link to FONT) and FONTDOT (FONT
  // through "./") in them.
  std::vector<std::string> args;
};

// GoogleTest finds this overload by argument type and prints the case's name in place of a dump of
// the struct's bytes.
void PrintTo(const SameFileCase& c, std::ostream* os) { *os << c.name; }

// The parameter comes in through WithParamInterface because ToolSafety already derives from
// testing::Test; TestWithParam would bring in a second copy of that base.
class OutputOverInput : public ToolSafety, public testing::WithParamInterface<SameFileCase> {};

// Refused as a usage error before anything is read or written: FILE and
// the font keep every byte, and no file appears.
TEST_P(OutputOverInput, IsRefusedBeforeAnythingIsWritten) {
  const std::string file = put("rom.bin", romWithFont());
  const std::string font = (dir / "f.psf").string();
  // FONT has to be a real font made from FILE before the links and the snapshots, since a hard
  // link needs an existing target and the comparison below needs the font's original bytes.
  ASSERT_EQ(runToolWith({"export", file, "--offset", "100", "--height", "8", font}).exitCode, 0);
  fs::create_symlink(file, dir / "alias.bin");
  // A hard link has a path of its own that resolving symbolic links does not lead back to FILE, so
  // these cases pass only if the files themselves are compared, not their names.
  fs::create_hard_link(file, dir / "hard.bin");
  fs::create_symlink(font, dir / "fontalias.psf");
  const Bytes fileBefore = readFileBytes(file), fontBefore = readFileBytes(font);
  std::vector<std::string> args;
  // Taken by value so that a placeholder can be replaced. Only whole words match; options and
  // numbers such as "-o" and "100" go through as they are.
  for (std::string word : GetParam().args) {
    if (word == "FILE") word = file;
    else if (word == "FONT") word = font;
    else if (word == "ALIAS") word = (dir / "alias.bin").string();
    else if (word == "HARD") word = (dir / "hard.bin").string();
    else if (word == "FONTALIAS") word = (dir / "fontalias.psf").string();
    else if (word == "FONTDOT") word = (dir / "." / "f.psf").string();
    args.push_back(word);
  }
  const ToolRun run = runToolWith(args);
  EXPECT_EQ(run.exitCode, tool::kExitUsage) << run.err;
  // The exit code alone would also fit a mistyped command line; this text shows that the refusal
  // was for the shared file.
  EXPECT_NE(run.err.find("(the same file); name another output"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(readFileBytes(file), fileBefore);
  EXPECT_EQ(readFileBytes(font), fontBefore);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  // directory_iterator gives entries in no fixed order. The five expected names are the two files
  // and their three links, so a leftover temporary file fails the test too.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"alias.bin", "f.psf", "fontalias.psf", "hard.bin", "rom.bin"}));
}

// The cases cover both ways of naming an output: as a positional word (export, convert) and after
// -o. ImportIntoTheFontItself has no -o: there the file to be changed and the font to be read are
// the same one. Some cases use an alias on both sides, such as ALIAS with HARD, so that neither
// word is the plain path.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutputOverInput,
    testing::Values(
        SameFileCase{"ExportOverItsFile", {"export", "FILE", "--offset", "0", "--height", "16", "FILE"}},
        SameFileCase{"ExportOverALinkToItsFile", {"export", "FILE", "--offset", "0", "--height", "16", "ALIAS"}},
        SameFileCase{"ExportOverAHardLink", {"export", "ALIAS", "--offset", "0", "--height", "8", "HARD"}},
        SameFileCase{"ImportOutputOverTheFont",
                     {"import", "FILE", "--offset", "100", "--height", "8", "FONT", "-o", "FONT"}},
        SameFileCase{"ImportOutputOverALinkToTheFont",
                     {"import", "FILE", "--offset", "100", "--height", "8", "FONT", "-o", "FONTALIAS"}},
        SameFileCase{"ImportIntoTheFontItself", {"import", "FONT", "--offset", "0", "--height", "8", "FONTALIAS"}},
        SameFileCase{"ImportOutputOverALinkToFile",
                     {"import", "FILE", "--offset", "100", "--height", "8", "FONT", "-o", "ALIAS"}},
        SameFileCase{"ChecksumOutputOverFile", {"checksum", "FILE", "--write", "inverse", "-o", "HARD"}},
        SameFileCase{"RomOutputOverFile", {"rom", "FILE", "--to", "interleaved", "-o", "ALIAS"}},
        SameFileCase{"ConvertOverItsInput", {"convert", "FONT", "FONT"}},
        SameFileCase{"ConvertOverALinkToItsInput", {"convert", "FONT", "FONTALIAS"}},
        SameFileCase{"ConvertOverADotPathToItsInput", {"convert", "FONTALIAS", "FONTDOT"}},
        SameFileCase{"ConvertOverAHardLink", {"convert", "ALIAS", "HARD", "--height", "8"}},
        SameFileCase{"RecodeOutputOverFile",
                     {"recode", "FILE", "--offset", "100", "--height", "8", "--from", "866", "--to", "koi8r",
                      "-o", "FILE"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- JSON

struct JsonNameCase {
  const char* name;
  // Raw bytes that become a directory entry, so they can hold neither a slash nor a NUL.
  std::string fileName;
};

void PrintTo(const JsonNameCase& c, std::ostream* os) { *os << c.name; }

class JsonNames : public ToolSafety, public testing::WithParamInterface<JsonNameCase> {};

std::string hexOf(const std::string& bytes) {
  std::string hex;
  char two[3];
  // The bytes are read as unsigned char: where char is signed, 0xD0 would otherwise widen to
  // ffffffd0 and be cut to "ff" by the three-byte buffer. "a\xFFz" gives "61ff7a".
  for (unsigned char b : bytes) {
    std::snprintf(two, sizeof two, "%02x", b);
    hex += two;
  }
  return hex;
}

// Python's json.loads reads the output, and the names come back byte for
// byte: as the text where they are UTF-8, else from their "_bytes" array.
bool parsesAndNames(const fs::path& jsonFile, const std::string& key, const std::string& name) {
  const std::string script =
      "import json,sys\n"
      "d=json.loads(open(sys.argv[1],'rb').read().decode('utf-8'))\n"
      "want=bytes.fromhex(sys.argv[3])\n"
      "k=sys.argv[2]\n"
      "got=bytes(d[k+'_bytes']) if k+'_bytes' in d else d[k].encode('utf-8')\n"
      "sys.exit(0 if got.endswith(want) else 3)\n";
  const fs::path scriptFile = jsonFile.string() + ".py";
  std::ofstream(scriptFile) << script;
  // The name travels as hex, so its quotes, backslashes and newlines never meet the shell. The two
  // paths are in single quotes and must not contain one; key is unquoted and must be a plain word.
  const std::string command = "python3 '" + scriptFile.string() + "' '" + jsonFile.string() + "' " + key +
                              " " + hexOf(name);
  // A missing python3 also gives a nonzero status, so the test then fails and is not skipped.
  return std::system(command.c_str()) == 0;
}

// Checks three commands, each of which reports the odd name under its own key: export as "output",
// import as "input" and info as "file".
TEST_P(JsonNames, AreValidJsonAndRecoverable) {
  const std::string& name = GetParam().fileName;
  const std::string file = put("rom.bin", romWithFont());
  const std::string font = (dir / "f.psf").string();
  ASSERT_EQ(runToolWith({"export", file, "--offset", "100", "--height", "8", font}).exitCode, 0);
  const std::string odd = (dir / name).string();
  // The font is made under a plain name and then copied, so the setup does not depend on how
  // export handles the odd name.
  fs::copy_file(font, odd);

  // The dry run is enough because only the reported name is checked; "out" in front keeps it apart
  // from the existing copy.
  const ToolRun exported = runToolWith({"export", file, "--offset", "100", "--height", "8", "--json", "--dry-run",
                                        (dir / ("out" + name)).string()});
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  std::ofstream(dir / "export.json", std::ios::binary) << exported.out;
  EXPECT_TRUE(parsesAndNames(dir / "export.json", "output", "out" + name)) << exported.out;

  const ToolRun imported =
      runToolWith({"import", file, "--offset", "100", "--height", "8", "--json", "--dry-run", odd});
  ASSERT_EQ(imported.exitCode, 0) << imported.err;
  std::ofstream(dir / "import.json", std::ios::binary) << imported.out;
  EXPECT_TRUE(parsesAndNames(dir / "import.json", "input", name)) << imported.out;

  const ToolRun info = runToolWith({"info", "--json", odd});
  ASSERT_EQ(info.exitCode, 0) << info.err;
  std::ofstream(dir / "info.json", std::ios::binary) << info.out;
  EXPECT_TRUE(parsesAndNames(dir / "info.json", "file", name)) << info.out;
}

// ByteFF and CutUtf8 are not UTF-8 (0xD0 opens a two-byte character, but a dot follows), so they
// need the "_bytes" array. The others are valid UTF-8, and their quotes, backslashes and control
// characters must be escaped, since json.loads rejects raw control characters in a string. In
// "a\xFFz" the z ends the hex escape because it is no hex digit.
INSTANTIATE_TEST_SUITE_P(Names, JsonNames,
                         testing::Values(JsonNameCase{"ByteFF", "a\xFFz.psf"},
                                         JsonNameCase{"Quotes", "say \"hi\".psf"},
                                         JsonNameCase{"Backslashes", "back\\slash\\.psf"},
                                         JsonNameCase{"Tab", "tab\there.psf"},
                                         JsonNameCase{"Newline", "two\nlines.psf"},
                                         JsonNameCase{"ControlByte", "ctl\x01.psf"},
                                         JsonNameCase{"CutUtf8", "cut\xD0.psf"},
                                         JsonNameCase{"Cyrillic", "\xD1\x84\xD0\xBE\xD0\xBD\xD1\x82.psf"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- past the end

// A raw export that runs past the end of FILE writes the whole font, the
// missing bytes as zeros, as the help says; a warning counts them.
TEST_F(ToolSafety, RawExportPastTheEndWritesTheWholeFontWithZeros) {
  Bytes rom(39936);
  // As 13 is odd, 256 neighbouring bytes all differ, so an export that starts a few bytes off does
  // not match.
  for (std::size_t i = 0; i < rom.size(); ++i) rom[i] = static_cast<std::uint8_t>(i * 13 + 1);
  const std::string file = put("rom.bin", rom);
  const std::string out = (dir / "font.bin").string();
  const ToolRun run = runToolWith({"export", file, "--offset", "39000", "--height", "16", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // From 39000 to the end there are 936 bytes. A font of 256 glyphs 16 rows high needs 4096, so
  // resize adds 3160 zeros, the number the warning must give.
  Bytes expected(rom.begin() + 39000, rom.end());
  expected.resize(4096, 0);
  EXPECT_EQ(readFileBytes(out), expected);
  EXPECT_NE(run.err.find("runs 3160 bytes past the end"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("4096 bytes"), std::string::npos) << run.out;
}

// An import at an offset where only 58 glyphs fit places those 58, says
// so, and warns about the rest; bytes past the end are never written.
TEST_F(ToolSafety, ImportPastTheEndCountsTheGlyphsThatFit) {
  const std::string source = put("rom.bin", romWithFont());
  const std::string font = (dir / "f.psf").string();
  ASSERT_EQ(runToolWith({"export", source, "--offset", "100", "--height", "8", font}).exitCode, 0);
  // Ten bytes before the font, room for glyphs 0 to 57, and three bytes too few for another: 477
  // in all. The fill 0xAB differs from the 57 looked for later.
  const std::string target = put("short.bin", Bytes(10 + 58 * 8 + 3, 0xAB));
  ToolRun run = runToolWith({"import", target, "--offset", "10", "--height", "8", font});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // rfind with position 0 can match only at the start, so this tests that the output begins with
  // the text.
  EXPECT_EQ(run.out.rfind("placed 58 glyphs from", 0), 0u) << run.out;
  EXPECT_NE(run.err.find("only 58 of the 256 glyphs at offset 10 lie inside"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("198 glyphs of"), std::string::npos) << run.err;
  const Bytes after = readFileBytes(target);
  // An unchanged size shows that the file did not grow to take the other glyphs. Glyph 57, the
  // last that fits, starts at 10 + 57 * 8 = 466 and must have replaced the fill there.
  ASSERT_EQ(after.size(), 10u + 58 * 8 + 3);
  EXPECT_EQ(after[10 + 57 * 8], 57);
  // The first import has already changed the target, but the counts come out the same: 58 placed
  // and 256 - 58 = 198 left.
  run = runToolWith({"import", target, "--offset", "10", "--height", "8", "--json", "--dry-run", font});
  EXPECT_NE(run.out.find("\"placed\": 58, \"fit\": 58, \"left_past_end\": 198"), std::string::npos) << run.out;
}

// ---------------------------------------------------------------- reasons

struct ReasonCase {
  const char* name;
  std::vector<std::string> args;  // DIR stands for the test's folder
  // A part of the expected standard error, in which DIR is replaced as in args.
  const char* message;
};

void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.name; }

class FailureReasons : public ToolSafety, public testing::WithParamInterface<ReasonCase> {};

// Every failure names the file and the system's reason; quoted bytes of a
// file come escaped, so that a NUL does not cut the message short.
TEST_P(FailureReasons, NameTheFileAndWhy) {
  put("rom.bin", romWithFont());
  put("empty.bin", {});
  // The NUL is appended on its own because a std::string built from a literal stops at the first
  // one. The word continues after it, so the expected message shows both escapes and "TAIL", up to
  // the space.
  put("nul.bdf", [] {
    const std::string text = "STARTFONT 2.1\nFONTBOUNDINGBOX 8 8 0 0\nCHARS 1\nBAD\x01WORD";
    Bytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    const std::string tail = "TAIL and more\n";
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
  }());
  fs::create_directories(dir / "folder");
  const std::string huge = (dir / "huge.bin").string();
  std::ofstream(huge).close();
  // Exactly 4 GiB, the smallest size that "4 GiB or more" covers. Extending the file writes no
  // data, and on file systems with sparse files it takes almost no space. The shift is done in
  // uintmax_t because it would overflow a 32-bit int.
  fs::resize_file(huge, std::uintmax_t{1} << 32);
  std::vector<std::string> args;
  for (std::string word : GetParam().args) {
    const std::size_t at = word.find("DIR");
    // Only the first DIR in a word is replaced, so a case can name one path per word.
    if (at != std::string::npos) word.replace(at, 3, dir.string());
    args.push_back(word);
  }
  const ToolRun run = runToolWith(args);
  EXPECT_EQ(run.exitCode, tool::kExitFailure) << run.err;
  const std::string message = std::string(GetParam().message);
  const std::size_t at = message.find("DIR");
  // The message gets the same replacement, since the folder differs for each case and the full
  // path must appear in the error.
  const std::string wanted = at == std::string::npos ? message : message.substr(0, at) + dir.string() + message.substr(at + 3);
  EXPECT_NE(run.err.find(wanted), std::string::npos) << run.err;
}

// The reasons are the system's own texts in English. WriteIntoAFile uses rom.bin as if it were a
// folder, which gives "Not a directory" where a missing folder gives "No such file or directory".
// The empty and 4 GiB files are tried with both find and info.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailureReasons,
    testing::Values(
        ReasonCase{"ReadMissing", {"rom", "DIR/none.bin", "--to", "direct"},
                   "cannot read 'DIR/none.bin': No such file or directory"},
        ReasonCase{"ReadFolder", {"checksum", "DIR/folder"}, "cannot read 'DIR/folder': Is a directory"},
        ReasonCase{"WriteIntoAMissingFolder",
                   {"export", "DIR/rom.bin", "--offset", "100", "--height", "8", "DIR/no/f.psf"},
                   "cannot write 'DIR/no/f.psf': No such file or directory; it is left as it was"},
        ReasonCase{"WriteIntoAFile",
                   {"rom", "DIR/rom.bin", "--to", "interleaved", "-o", "DIR/rom.bin/x"},
                   "cannot write 'DIR/rom.bin/x': Not a directory; it is left as it was"},
        ReasonCase{"BdfLineWithControlBytes", {"import", "DIR/rom.bin", "--offset", "100", "--height", "8", "DIR/nul.bdf"},
                   "'BAD\\x01WORD\\x00TAIL' outside a glyph; nothing changed"},
        ReasonCase{"FindEmpty", {"find", "DIR/empty.bin"}, "find: 'DIR/empty.bin' is empty"},
        ReasonCase{"InfoEmpty", {"info", "DIR/empty.bin"}, "info: 'DIR/empty.bin' is empty"},
        ReasonCase{"FindFourGiB", {"find", "DIR/huge.bin"}, "find: 'DIR/huge.bin' is 4 GiB or more"},
        ReasonCase{"InfoFourGiB", {"info", "DIR/huge.bin"}, "info: 'DIR/huge.bin' is 4 GiB or more"},
        ReasonCase{"ExportEmpty", {"export", "DIR/empty.bin", "--offset", "0", "--height", "8", "DIR/o.psf"},
                   "'DIR/empty.bin' is empty"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
