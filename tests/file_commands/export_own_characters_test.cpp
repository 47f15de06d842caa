// "Выгpузить фонт" of a font with characters of its own: the code-page
// dialog offers "Символы шрифта" first and checked, and the file written
// carries the font's own table (kbd's psfxtable reads it); a file without
// characters of its own has the choice disabled.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/charmap/glyph_characters.h"
#include "core/gzip/gzip.h"
#include "core/interchange/font_formats.h"
#include "file_commands/font_file.h"
#include "platform/testing/pm_testing.h"
#include "resources/ids.h"
#include "state/editor_state.h"
#include "tests/support/program_fixture.h"
#include "tests/support/reason_print.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads the whole file in binary mode. A file that cannot be opened gives an empty vector rather
// than an error, so a missing export shows up later, when tableOf or readBdf fails on no bytes.
Bytes contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Turns a PSF file into the text form of its character table: unpacked if it is gzip, read as a
// font, its per-glyph lists and sequences then formatted. Both sides of a comparison go through
// here, so compression or a different PSF version does not count as a difference. A failed step is
// recorded by EXPECT and the function still returns.
std::string tableOf(const Bytes& file) {
  Bytes plain = file;
  if (looksLikeGzip(file.data(), file.size())) {
    EXPECT_TRUE(gunzipWhole(file.data(), file.size(), GzipMembers::All, &plain).ok());
  }
  FontGlyphs font;
  Reason error;
  EXPECT_TRUE(readPsf(plain.data(), plain.size(), &font, &error)) << error;
  return formatCharacterTable(charactersFromLists(font.chars, font.psf.sequences));
}

class ExportOwnCharacters : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // Runs while exportFont is waiting on a dialog, so `answer` must be set before the call. The
    // state of the own-characters choice is read before OK is pressed, because the press ends the
    // dialog. Any other dialog has its text kept and is escaped, so an unexpected message fails an
    // expectation instead of blocking the test.
    PmSetModalHook([this](const PmModalInfo& m) {
      if (m.kind == PmModalInfo::FileDialog) {
        PmAnswerFileDialog(m.hwnd, answer.c_str());
      } else if (m.templateId == IDD_CODE_PAGE) {
        const HWND own = WinWindowFromID(m.hwnd, IDC_CP_OWN);
        ownOffered = WinIsWindowEnabled(own) != FALSE;
        ownChecked = LONGFROMMR(WinSendMsg(own, BM_QUERYCHECK, MPVOID(), MPVOID())) != 0;
        PmPressButton(m.hwnd, IDC_CP_OK);
      } else {
        messages.push_back(m.text);
        PmPressEscape(m.hwnd);
      }
    });
    openMainWindow();
  }
  std::string exported(const std::string& name) {
    answer = (folder / name).string();
    exportFont(editorState().windows.mainClient);
    return answer;
  }
  std::string answer;
  // Written only when the code-page dialog appears; a test that expects true therefore also proves
  // that the dialog was shown.
  bool ownOffered = false, ownChecked = false;
  std::vector<std::string> messages;
};

struct OwnCase {
  const char* name;
  const char* font;  // in /usr/share/consolefonts
  const char* out;
};

void PrintTo(const OwnCase& c, std::ostream* os) { *os << c.name; }

class ExportOwnFormats : public ExportOwnCharacters, public testing::WithParamInterface<OwnCase> {};

// Uni2-VGA8 gives 493 characters to its 256 glyphs, more than any code
// page; Uni2-Terminus32x16 512 glyphs of 16x32.
TEST_P(ExportOwnFormats, WritesTheFontsOwnTable) {
  const std::string copy = copyConsoleFont(GetParam().font);
  ASSERT_FALSE(copy.empty());
  loadFile(copy);
  const std::string out = exported(GetParam().out);
  EXPECT_TRUE(ownOffered);
  EXPECT_TRUE(ownChecked) << "the first and default choice";
  EXPECT_TRUE(messages.empty());
  const std::string want = tableOf(contents(copy));
  // A BDF is compared as parsed lists, not as table text: the wanted text is parsed for as many
  // glyphs as the BDF holds, and repeated characters are dropped from it first.
  if (std::string(GetParam().out).find(".bdf") != std::string::npos) {
    // Back through the tool's reader: the same glyphs with the same list.
    FontGlyphs font;
    Reason error;
    const Bytes bdf = contents(out);
    ASSERT_TRUE(readBdf(bdf.data(), bdf.size(), 0, &font, &error)) << error;
    GlyphCharacters expected;
    std::size_t bad = 0;
    ASSERT_TRUE(parseCharacterTable(want, font.glyphCount(), &expected, &bad));
    dropRepeatedCharacters(&expected);
    EXPECT_EQ(charactersFromLists(font.chars, font.psf.sequences).glyphs, expected.glyphs);
    return;
  }
  EXPECT_EQ(tableOf(contents(out)), want);
  // Without kbd's psfxtable the test ends here, with only the program's own reader having checked
  // the file.
  if (std::system("command -v psfxtable >/dev/null") != 0) return;
  const std::string text = (folder / "table.txt").string();
  ASSERT_EQ(std::system(("psfxtable -i '" + out + "' -ot '" + text + "'").c_str()), 0);
  const Bytes kbd = contents(text);
  EXPECT_EQ(std::string(kbd.begin(), kbd.end()), want);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, ExportOwnFormats,
    testing::Values(OwnCase{"Psf1Vga8ToPsf2", "Uni2-VGA8.psf.gz", "out.psf"},
                    OwnCase{"Terminus512ToPsf2", "Uni2-Terminus32x16.psf.gz", "out.psf"},
                    OwnCase{"Vga8ToBdf", "Uni2-VGA8.psf.gz", "out.bdf"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportOwnCharacters, RawDataHasNoOwnCharacters) {
  loadFile(writeFile("raw.bin", Bytes(8192, 0x18)));
  const std::string out = exported("out.psf");
  EXPECT_FALSE(ownOffered);
  EXPECT_FALSE(ownChecked);
  // The remembered page (866 the first time) gives the table.
  const std::string table = tableOf(contents(out));
  // The leading newline ties the match to the start of a line. Position 0x80 of 866 is U+0410, so
  // this one line tells that page's table from another.
  EXPECT_NE(table.find("\n0x080\tU+0410\n"), std::string::npos) << table.substr(0, 400);
}

}  // namespace
