// pmvexa-tool info --json: the same facts as the lines of info, as one JSON
// object that Python's json module reads; "fonts" always present.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "tests/cli/tool_runner.h"
#include "cli/tool_command.h"

namespace {

namespace fs = std::filesystem;

// Reads the JSON and the text output and exits 0 when every line of the
// text has its field, and no field is more than the text says (the file
// name aside). The fonts come in the text's order.
const char* const kCompare = R"(import json, sys
d = json.loads(open(sys.argv[1], 'rb').read().decode('utf-8'))
want = {'file': d.get('file'), 'fonts': []}
for line in open(sys.argv[2]).read().splitlines():
    name, value = line.split('\t', 1)
    if name in ('size', 'romlength', 'glyphs', 'content'):
        want[name] = int(value)
    elif name in ('rom', 'container', 'charset'):
        want[name] = value
    elif name == 'checksum':
        sum_, state = value.split(' ')
        want['checksum'], want['checksum_valid'] = int(sum_, 16), state == 'valid'
    elif name == 'format':
        want['format'], want['gzip'] = value.split(' ')[0], value.endswith(' gzip')
    elif name == 'shape':
        want['width'], want['height'] = map(int, value.split('x'))
    elif name == 'unicode':
        want['unicode'] = value == 'yes'
    elif name == 'font':
        parts = value.split('\t')
        w, h = map(int, parts[1].split('x'))
        want['fonts'].append({'offset': int(parts[0]), 'width': w, 'height': h,
                              'codepage': int(parts[2]), 'viewable': len(parts) == 3})
    else:
        sys.exit('unknown line ' + line)
if d != want:
    sys.exit('json %r\ntext %r' % (d, want))
)";

class InfoJson : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // One folder per case: ctest runs the cases side by side.
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir = fs::temp_directory_path() / ("pmvexa-info-json-" + name);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  fs::path dir;
};

TEST_P(InfoJson, HoldsEveryFactOfTheTextOutput) {
  const ToolRun text = runToolWith({"info", GetParam()});
  const ToolRun json = runToolWith({"info", "--json", GetParam()});
  ASSERT_EQ(text.exitCode, tool::kExitOk) << text.err;
  ASSERT_EQ(json.exitCode, tool::kExitOk) << json.err;
  EXPECT_EQ(json.err, "");
  write("compare.py", kCompare);
  write("info.json", json.out);
  write("info.txt", text.out);
  const std::string command = "python3 " + (dir / "compare.py").string() + " " + (dir / "info.json").string() +
                              " " + (dir / "info.txt").string();
  EXPECT_EQ(std::system(command.c_str()), 0) << json.out << text.out;
}

// A ROM with no font directory, a code-page file of three fonts, PSF1 and a
// gzip-compressed PSF2 of 512 glyphs.
INSTANTIATE_TEST_SUITE_P(Files, InfoJson,
                         testing::Values("/usr/share/seabios/vgabios-stdvga.bin", "/usr/share/consolefonts/737.cp",
                                         "/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz",
                                         "/usr/share/console-cyrillic/866_8x16.psf",
                                         "/usr/share/consolefonts/Uni2-Terminus32x16.psf.gz"));

TEST(InfoJsonObject, AFileWithoutFontsHasAnEmptyFontList) {
  const ToolRun run = runToolWith({"info", "/usr/share/seabios/vgabios-stdvga.bin", "--json"});
  EXPECT_EQ(run.exitCode, tool::kExitOk);
  EXPECT_EQ(run.out,
            "{\"file\": \"/usr/share/seabios/vgabios-stdvga.bin\", \"size\": 39936, \"rom\": \"direct\", "
            "\"romlength\": 39936, \"checksum\": 0, \"checksum_valid\": true, \"fonts\": []}\n");
}

TEST(InfoJsonObject, AGzipFontNamesItsShapeAndItsFonts) {
  const ToolRun run = runToolWith({"info", "--json", "/usr/share/consolefonts/Uni2-Terminus32x16.psf.gz"});
  EXPECT_EQ(run.exitCode, tool::kExitOk);
  EXPECT_NE(run.out.find("\"format\": \"psf2\", \"gzip\": true, \"width\": 16, \"height\": 32, \"glyphs\": 512, "
                         "\"unicode\": true, \"content\": 35106, \"container\": \"psf2\", \"fonts\": "
                         "[{\"offset\": 32, \"width\": 16, \"height\": 32, \"codepage\": 0, \"viewable\": true}]}"),
            std::string::npos)
      << run.out;
}

}  // namespace
