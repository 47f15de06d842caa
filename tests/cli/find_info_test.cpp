// pmvexa-tool find and info on real files; the files are never written.
#include <gtest/gtest.h>

#include <ostream>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/tool_runner.h"
#include "cli/tool_command.h"

namespace {

const char* const kRom = "/usr/share/seabios/vgabios-stdvga.bin";

std::string fileText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Offsets of `pmvexa-tool find /usr/share/seabios/vgabios-stdvga.bin`.
TEST(ToolFind, ListsTheFontsOfARomBestFirstTabSeparated) {
  const std::string before = fileText(kRom);
  const ToolRun run = runToolWith({"find", kRom});
  EXPECT_EQ(run.exitCode, tool::kExitOk);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.rfind("29632\t16\tdirect\t", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("\n33728\t14\tdirect\t"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\n37312\t8\tdirect\t"), std::string::npos) << run.out;
  EXPECT_EQ(fileText(kRom), before);
}

TEST(ToolFind, JsonCarriesEveryField) {
  const ToolRun run = runToolWith({"find", "--json", "/usr/share/consolefonts/161.cp"});
  EXPECT_EQ(run.exitCode, tool::kExitOk);
  EXPECT_EQ(run.out.rfind("[\n  {\"offset\": 40, \"height\": 16, \"width\": 8, \"layout\": \"cp\", "
                          "\"score\": 100, \"viewable\": true, \"reasons\": [\"container header\"], "
                          "\"codepage\": 161}",
                          0),
            0u)
      << run.out;
  ASSERT_GE(run.out.size(), 4u);
  EXPECT_EQ(run.out.substr(run.out.size() - 4), "}\n]\n");
}

// The score of each line of find's output ("offset height layout score").
std::vector<int> scoresOf(const std::string& out) {
  std::vector<int> scores;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t tab = line.rfind('\t');
    if (tab == std::string::npos) return {-1};  // not the documented form
    scores.push_back(std::stoi(line.substr(tab + 1)));
  }
  return scores;
}

// Without --all: the candidates from 50 up, best first. --all: the same
// lines first, then those below 50 (and only those), on a program without
// fonts and on a ROM with three.
TEST(ToolFind, AllAddsTheCandidatesBelowFifty) {
  for (const char* file : {"/usr/bin/ls", kRom}) {
    SCOPED_TRACE(file);
    const ToolRun shown = runToolWith({"find", file});
    const ToolRun all = runToolWith({"find", file, "--all"});
    ASSERT_EQ(shown.exitCode, tool::kExitOk);
    ASSERT_EQ(all.exitCode, tool::kExitOk);
    const std::vector<int> best = scoresOf(shown.out);
    const std::vector<int> every = scoresOf(all.out);
    EXPECT_EQ(best.size(), std::string(file) == kRom ? 3u : 0u) << shown.out;
    ASSERT_GT(every.size(), best.size()) << "--all adds candidates";
    EXPECT_EQ(all.out.compare(0, shown.out.size(), shown.out), 0) << "the same lines first";
    for (std::size_t i = 0; i < every.size(); ++i) {
      if (i < best.size()) {
        EXPECT_GE(every[i], 50) << "line " << i;
      } else {
        EXPECT_GE(every[i], 0) << "line " << i;
        EXPECT_LT(every[i], 50) << "line " << i;
      }
      if (i > 0 && i != best.size()) {
        EXPECT_LE(every[i], every[i - 1]) << "best first, line " << i;
      }
    }
  }
}

struct ErrorCase {
  const char* name;
  std::vector<std::string> args;
  int exitCode;
  const char* message;  // on stderr
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class ToolFindInfoErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ToolFindInfoErrors, GoToStandardErrorOnly) {
  const ToolRun run = runToolWith(GetParam().args);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolFindInfoErrors,
    testing::Values(ErrorCase{"FindNoFile", {"find"}, 2, "no file given"},
                    ErrorCase{"FindTwoFiles", {"find", "a", "b"}, 2, "more than one file"},
                    ErrorCase{"FindBadOption", {"find", "--fast", kRom}, 2, "unknown option '--fast'"},
                    ErrorCase{"FindMissing", {"find", "/no/such/file"}, 1, "cannot read '/no/such/file'"},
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
  EXPECT_EQ(run.out, "size\t39936\nrom\tdirect\nromlength\t39936\nchecksum\t0x00 valid\n");
}

TEST(ToolInfo, ContainerDirectory) {
  const ToolRun run = runToolWith({"info", "/usr/share/consolefonts/737.cp"});
  EXPECT_EQ(run.out.rfind("size\t9780\nrom\tnone\nchecksum\t0x", 0), 0u) << run.out;
  const std::string directory =
      "\ncontainer\tcp\nfont\t40\t8x16\t737\nfont\t4142\t8x14\t737\nfont\t7732\t8x8\t737\n";
  ASSERT_GT(run.out.size(), directory.size());
  EXPECT_EQ(run.out.substr(run.out.size() - directory.size()), directory);
}

}  // namespace
