// Recoding with the real outside library, loaded by name as start-up loads
// it, checked against code points of the published character sets.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "state/editor_state.h"
#include "resources/ids.h"
#include "tests/support/program_fixture.h"
#include "tests/dialogs/dialog_runner.h"
#include "dialogs/recoding_dialog.h"
#include "core/tools/recoding_logic.h"
#include "core/font/view_codes.h"

namespace {

// The same characters in IBM code page 866 and in KOI8-R. Byte values from
// the Unicode Consortium's mapping tables MAPPINGS/VENDORS/MICSFT/PC/CP866.TXT
// and MAPPINGS/VENDORS/MISC/KOI8-R.TXT (KOI8-R as in RFC 1489).
struct CodePoint {
  const char* name;
  std::uint8_t cp866;
  std::uint8_t koi8r;
};
constexpr CodePoint kSameCharacter[] = {
    {"CYRILLIC CAPITAL LETTER A U+0410", 0x80, 0xE1},
    {"CYRILLIC CAPITAL LETTER O U+041E", 0x8E, 0xEF},
    {"CYRILLIC CAPITAL LETTER YA U+042F", 0x9F, 0xF1},
    {"CYRILLIC SMALL LETTER A U+0430", 0xA0, 0xC1},
    {"CYRILLIC SMALL LETTER YA U+044F", 0xEF, 0xD1},
    {"CYRILLIC CAPITAL LETTER IO U+0401", 0xF0, 0xB3},
    {"CYRILLIC SMALL LETTER IO U+0451", 0xF1, 0xA3},
    {"BOX DRAWINGS LIGHT HORIZONTAL U+2500", 0xC4, 0x80},
    {"BOX DRAWINGS LIGHT VERTICAL U+2502", 0xB3, 0x81},
    {"LATIN CAPITAL LETTER A U+0041", 0x41, 0x41},
};

class RecodingLibraryTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    library = WinLoadLibrary(hab, "XLTKIT");
    ASSERT_NE(library, NULLHANDLE) << "libxltkit.so next to the test program";
    reCode = WinLoadProcedure(hab, library, "reCode");
    ASSERT_NE(reCode, nullptr);
  }
  void TearDown() override {
    if (library != NULLHANDLE) WinDeleteLibrary(hab, library);
    ProgramTest::TearDown();
  }
  HMODULE library = NULLHANDLE;
  PFN reCode = nullptr;
};

TEST_F(RecodingLibraryTest, MapsCyr866ToKoi8rAsThePublishedTables) {
  std::uint8_t map[256];
  buildRecodeMap(reinterpret_cast<ReCodeFunction>(reCode), 1, 4, map);
  for (const CodePoint& c : kSameCharacter) EXPECT_EQ(map[c.cp866], c.koi8r) << c.name;
  EXPECT_EQ(map[0], 0);

  buildRecodeMap(reinterpret_cast<ReCodeFunction>(reCode), 4, 1, map);
  for (const CodePoint& c : kSameCharacter) EXPECT_EQ(map[c.koi8r], c.cp866) << c.name;
}

// The recoding dialog with the library bound as start-up binds it: the
// default pair moves the 866 glyph of capital A (0x80) to 0xE1. Every
// byte of glyph g is g ^ 0x5A, so that glyph 0 is not blank.
TEST_F(RecodingLibraryTest, TheDialogMovesGlyph80To0xE1) {
  EditorState& s = editorState();
  constexpr std::uint32_t kOffset = 100;
  ASSERT_TRUE(s.file.bytes.assign(std::vector<std::uint8_t>(kOffset + 256 * 16).data(),
                                  kOffset + 256 * 16));
  for (unsigned g = 0; g < 256; ++g)
    std::memset(s.file.bytes.data() + kOffset + g * 16, static_cast<int>(g ^ 0x5A), 16);
  s.view.fontOffset = kOffset;
  s.view.sizeChoice = kSize8x16;
  s.view.glyphHeight = 16;
  s.tools.recodeProc = reCode;
  runDialogWith(IDD_RECODE, recodingProc, [](HWND dialog) { PmPressEnter(dialog); });
  for (const CodePoint& c : kSameCharacter) {
    EXPECT_EQ(s.file.bytes.data()[kOffset + c.koi8r * 16], c.cp866 ^ 0x5A) << c.name;
    EXPECT_EQ(s.file.bytes.data()[kOffset + c.koi8r * 16 + 15], c.cp866 ^ 0x5A) << c.name;
  }
  EXPECT_EQ(s.file.bytes.data()[kOffset], 0x5A) << "glyph 0 stays";
  EXPECT_TRUE(s.file.fileModified);
}

}  // namespace
