// Export to PSF and BDF through the code page dialog, and imports that are
// refused or change nothing, in the running program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "state/editor_state.h"
#include "state/profile.h"
#include "core/interchange/code_pages.h"
#include "file_commands/font_file.h"
#include "platform/testing/pm_testing.h"
#include "resources/ids.h"
#include "tests/support/program_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/modal_answers.h"
#include "core/font/view_codes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class FontInterchangeTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    modal.dialogs[IDD_CODE_PAGE] = [this](const PmModalInfo& m) {
      ++codePageDialogs;
      if (button == 0) {
        PmPressEscape(m.hwnd);
        return;
      }
      PmPressButton(m.hwnd, button);
      for (unsigned box : boxes) {
        const HWND item = WinWindowFromID(m.hwnd, box);
        boxesEnabled.push_back(WinIsWindowEnabled(item) != FALSE);
        if (boxesEnabled.back()) PmPressButton(m.hwnd, box);
      }
      PmPressButton(m.hwnd, IDC_CP_OK);
    };
    modal.install();
    openMainWindow();
    // A working file of 100 bytes of lead-in and an 8x8 font, glyph g all g.
    Bytes file(100, 0xEE);
    for (int g = 0; g < 256; ++g) file.insert(file.end(), 8, static_cast<std::uint8_t>(g));
    loadFile(writeFile("work.bin", file));
    EditorState& s = editorState();
    s.view.glyphHeight = 8;
    s.view.sizeChoice = kSize8x8;
    s.view.fontOffset = 100;
    s.file.fileModified = false;
  }

  ModalAnswers modal;
  std::vector<std::string>& messages = modal.messages;
  std::string& answer = modal.fileAnswer;
  unsigned button = IDC_CP_FIRST + 2;  // 866
  std::vector<unsigned> boxes;  // check boxes clicked before OK, where enabled
  std::vector<bool> boxesEnabled;
  int codePageDialogs = 0;
};

TEST_F(FontInterchangeTest, PsfExportAsksTheCodePageAndRemembersIt) {
  answer = writeFile("out.psf", {});
  button = IDC_CP_FIRST + 5;  // KOI8-R
  exportFont(editorState().windows.mainClient);
  EXPECT_EQ(codePageDialogs, 1);
  const Bytes psf = readFileBytes(answer);
  ASSERT_GT(psf.size(), 32u + 2048u);
  EXPECT_EQ(Bytes(psf.begin(), psf.begin() + 4), (Bytes{0x72, 0xB5, 0x4A, 0x86}));
  EXPECT_EQ(psf[12], 1);  // with a Unicode table
  EXPECT_EQ(psf[32 + 0x41 * 8], 0x41);
  EXPECT_EQ(rememberedFontCodePage(), codePageIndex(CodePage::Koi8r));
}

TEST_F(FontInterchangeTest, PsfCheckBoxesWritePsf1WithTheConsoleEquivalents) {
  answer = writeFile("out.psf", {});
  button = IDC_CP_FIRST + 0;  // 437
  boxes = {IDC_CP_PSF1, IDC_CP_EQUIVALENTS};
  exportFont(editorState().windows.mainClient);
  EXPECT_EQ(boxesEnabled, (std::vector<bool>{true, true}));
  const Bytes psf = readFileBytes(answer);
  ASSERT_GT(psf.size(), 4u + 2048u);
  EXPECT_EQ(Bytes(psf.begin(), psf.begin() + 4), (Bytes{0x36, 0x04, 0x02, 8}));
  // Glyph 0x04's entry: U+2666, then kbd's cp437 map adds U+25C6 (where
  // console-data is installed, as scripts/lib/packages.sh has it), then
  // bdf2psf's classes add more before the end of the entry.
  std::size_t at = 4 + 2048;  // the table: each glyph's entries end in FF FF
  for (int separators = 0; separators < 4; at += 2)
    if (psf[at] == 0xFF && psf[at + 1] == 0xFF) ++separators;
  const Bytes entry4(psf.begin() + static_cast<long>(at), psf.begin() + static_cast<long>(at) + 6);
  EXPECT_EQ(Bytes(entry4.begin(), entry4.begin() + 4), (Bytes{0x66, 0x26, 0xC6, 0x25}));
  EXPECT_NE(Bytes(entry4.begin() + 4, entry4.end()), (Bytes{0xFF, 0xFF}));
  // The choices are kept; a BDF offers neither box.
  answer = writeFile("out.bdf", {});
  boxesEnabled.clear();
  exportFont(editorState().windows.mainClient);
  EXPECT_EQ(boxesEnabled, (std::vector<bool>{false, false}));
}

TEST_F(FontInterchangeTest, CancelledCodePageWritesNothing) {
  answer = (folder / "never-written.bdf").string();
  button = 0;
  exportFont(editorState().windows.mainClient);
  EXPECT_EQ(codePageDialogs, 1);
  EXPECT_FALSE(std::filesystem::exists(answer));
}

TEST_F(FontInterchangeTest, PngAndRawExportAskNothing) {
  answer = writeFile("sheet.png", {});
  exportFont(editorState().windows.mainClient);
  const Bytes png = readFileBytes(answer);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  answer = writeFile("font.raw", {});
  exportFont(editorState().windows.mainClient);
  EXPECT_EQ(codePageDialogs, 0);
  EXPECT_EQ(readFileBytes(answer).size(), 2048u);
}

TEST_F(FontInterchangeTest, ReimportingTheExportedFontChangesNoByteAndKeepsTheFileUnmodified) {
  answer = writeFile("same.psf", {});
  exportFont(editorState().windows.mainClient);
  const Bytes before(editorState().file.bytes.data(),
                     editorState().file.bytes.data() + editorState().file.bytes.size());
  importFont(editorState().windows.mainClient);
  EXPECT_EQ(codePageDialogs, 2);
  EXPECT_FALSE(editorState().file.fileModified);
  ASSERT_EQ(messages.size(), 1u);
  // 255 by character, and code 0 (no character in 866) by the glyph of the
  // PSF that has none either.
  EXPECT_NE(messages[0].find("Подгружено знаков: 256"), std::string::npos) << messages[0];
  EXPECT_EQ(Bytes(editorState().file.bytes.data(),
                  editorState().file.bytes.data() + editorState().file.bytes.size()),
            before);
}

TEST_F(FontInterchangeTest, OtherHeightIsRefusedNamingBoth) {
  // A PSF2 header for one glyph of 16 rows, and the glyph.
  Bytes psf = {0x72, 0xB5, 0x4A, 0x86, 0, 0, 0, 0, 32, 0, 0, 0, 0, 0, 0, 0,
               1,    0,    0,    0,    16, 0, 0, 0, 16, 0, 0, 0, 8, 0, 0, 0};
  psf.insert(psf.end(), 16, 0xFF);
  answer = writeFile("tall.psf", psf);
  importFont(editorState().windows.mainClient);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("в файле 8x16, у текущего фонта 8x8"), std::string::npos) << messages[0];
  EXPECT_FALSE(editorState().file.fileModified);
  EXPECT_EQ(editorState().file.bytes.data()[100 + 8], 1);
}

TEST_F(FontInterchangeTest, WiderBdfGlyphsAreLeftOutAndCounted) {
  const std::string bdf =
      "STARTFONT 2.1\nFONTBOUNDINGBOX 16 8 0 0\nCHARS 2\n"
      "STARTCHAR a\nENCODING 65\nDWIDTH 8 0\nBBX 8 8 0 0\nBITMAP\n01\n02\n03\n04\n05\n06\n07\n08\nENDCHAR\n"
      "STARTCHAR w\nENCODING 66\nDWIDTH 16 0\nBBX 16 1 0 0\nBITMAP\nFFFF\nENDCHAR\nENDFONT\n";
  answer = writeFile("wide.bdf", Bytes(bdf.begin(), bdf.end()));
  importFont(editorState().windows.mainClient);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Подгружено / пропущено знаков (не помещаются в ячейку): 1 / 1, 1 шире 8 точек"),
            std::string::npos)
      << messages[0];
  EXPECT_EQ(editorState().file.bytes.data()[100 + 65 * 8 + 7], 8);  // by index: no Unicode registry
  EXPECT_TRUE(editorState().file.fileModified);
}

TEST_F(FontInterchangeTest, DamagedBdfIsRefusedAndChangesNothing) {
  const std::string bdf = "STARTFONT 2.1\nFONTBOUNDINGBOX 8 8 0 0\nCHARS 1\nSTARTCHAR a\n"
                          "ENCODING -1 1\nBBX 8 8 0 0\nBITMAP\nFFFFFF\n";
  answer = writeFile("bad.bdf", Bytes(bdf.begin(), bdf.end()));
  importFont(editorState().windows.mainClient);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("строка точек длинна"), std::string::npos) << messages[0];
  EXPECT_FALSE(editorState().file.fileModified);
  EXPECT_EQ(codePageDialogs, 0);  // refused before any question
}

}  // namespace
