// The glyph editor dialog through its real windows: loading, fitting the
// grid, save and cancel, for the 8xN font and for 9xN records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/testing/pm_testing.h"
#include "core/interchange/code_pages.h"
#include "resources/ids.h"
#include "document/file_changes.h"
#include "tests/support/editor_dialog_fixture.h"
#include "tests/support/nine_test_data.h"
#include "core/font/view_codes.h"

namespace {

using ninetest::fileBytes;
using ninetest::fontAndRecords;
using ninetest::installFile;
using ninetest::kFontBytes;

using GlyphEditor = EditorDialogTest;

// A click on each of the editor's buttons, after a pixel was set: the one
// shown as "Сохpанить" writes the grid into the glyph (one step, the file
// modified), "Отмена" leaves the file as it was.
TEST_F(GlyphEditor, EachButtonSavesOrLeavesTheGlyphAsItsTextSays) {
  struct Case {
    ULONG button;
    const char* text;
    bool saves;
  };
  for (const Case c : {Case{DID_OK, "Сохpанить", true}, Case{DID_CANCEL, "Отмена", false}}) {
    SCOPED_TRACE(c.text);
    std::vector<std::uint8_t> bytes(2048, 0);
    installFile(bytes);
    EditorState& s = editorState();
    s.view.sizeChoice = kSize8x8;
    s.view.glyphHeight = 8;
    s.view.markedCell = 0x41;
    s.file.fileModified = false;
    std::string shown;
    runEditor(glyphEditorProc, [&](HWND dialog) {
      shown = PmWindowText(WinWindowFromID(dialog, c.button));
      s.glyphEditor.pixels[0] = 1;  // row 0, column 0
      PmPressButton(dialog, c.button);
    });
    EXPECT_EQ(shown, c.text);
    std::vector<std::uint8_t> expected = bytes;
    if (c.saves) expected[0x41 * 8] = 0x80;
    EXPECT_EQ(fileBytes(), expected);
    EXPECT_EQ(s.file.fileModified, c.saves);
  }
}

TEST_F(GlyphEditor, LoadsTheMarkedGlyphAndClearsTheWholeGrid) {
  EditorState& s = editorState();
  std::vector<std::uint8_t> bytes(2048, 0);
  bytes[0x41 * 8 + 0] = 0x81;  // glyph 0x41 of an 8x8 font: row 0 = 1000 0001
  bytes[0x41 * 8 + 7] = 0x18;  // row 7 = 0001 1000
  installFile(bytes);
  s.view.sizeChoice = kSize8x8;
  s.view.glyphHeight = 8;
  s.view.markedCell = 0x41;
  std::memset(s.glyphEditor.pixels, 1,
              sizeof s.glyphEditor.pixels);  // left over from a 16-row glyph
  runEditor(glyphEditorProc, [&](HWND dialog) {
    std::uint8_t expected[128] = {};
    expected[0] = expected[7] = 1;
    expected[7 * 8 + 3] = expected[7 * 8 + 4] = 1;
    EXPECT_EQ(std::memcmp(s.glyphEditor.pixels, expected, 128), 0);
    PmPressEscape(dialog);
  });
}

TEST_F(GlyphEditor, FitsTheGridToTheGlyphHeight) {
  const SWP original = templateGridPos();
  const LONG s = original.cy / 16;
  ASSERT_GT(s, 1);
  for (int height : {8, 14, 16}) {
    SCOPED_TRACE(height);
    installFile(std::vector<std::uint8_t>(4096, 0));
    EditorState& st = editorState();
    st.view.glyphHeight = height;
    st.view.sizeChoice = height == 8 ? kSize8x8 : (height == 14 ? kSize8x14 : kSize8x16);
    st.view.markedCell = 1;
    runEditor(glyphEditorProc, [&](HWND dialog) {
      SWP fitted{};
      WinQueryWindowPos(grid(dialog), &fitted);
      EXPECT_EQ(fitted.cx, 8 * s + 1);
      EXPECT_EQ(fitted.cy, s * height + 1);
      EXPECT_EQ(fitted.x, original.x);
      // At the top margin, level with the first line of text beside it.
      SWP code{};
      WinQueryWindowPos(WinWindowFromID(dialog, IDC_GE_CODE), &code);
      EXPECT_EQ(fitted.y + fitted.cy, code.y + code.cy) << "top edge at the margin";
      PmPressEscape(dialog);
    });
  }
}

TEST_F(GlyphEditor, CancelKeepsBytesAndTheModifiedFlag) {
  installFile(fontAndRecords({}));
  forgetFileChanges();
  EditorState& s = editorState();
  s.view.markedCell = 0x41;
  const auto before = fileBytes();
  runEditor(glyphEditorProc, [&](HWND dialog) {
    const LONG cell = cellSize(dialog);
    sendToGrid(dialog, WM_BUTTON1DOWN, atPixel(cell, 16, 2, 2));
    sendToGrid(dialog, WM_MOUSEMOVE, atPixel(cell, 16, 5, 2));
    sendToGrid(dialog, WM_BUTTON1UP, atPixel(cell, 16, 5, 2));
    PmPressButton(dialog, DID_CANCEL);
  });
  EXPECT_EQ(fileBytes(), before);
  EXPECT_FALSE(s.file.fileModified);
}

// fileModified means the bytes differ from the clean mark: a save that
// changes no byte leaves it, set or not, and adds nothing to undo.
TEST_F(GlyphEditor, SaveWithoutAChangeLeavesFileModifiedAsItWas) {
  installFile(fontAndRecords({}));
  forgetFileChanges();
  EditorState& s = editorState();
  s.view.markedCell = 0x41;
  const auto before = fileBytes();
  runEditor(glyphEditorProc, [](HWND dialog) { PmPressEnter(dialog); });
  EXPECT_EQ(fileBytes(), before);
  EXPECT_FALSE(s.file.fileModified);
  EXPECT_FALSE(canUndoFileChange());
  s.file.fileModified = true;
  s.view.markedCell = 0x41;
  runEditor(glyphEditorProc, [](HWND dialog) { PmPressEnter(dialog); });
  EXPECT_TRUE(s.file.fileModified);
}

TEST_F(GlyphEditor, EnterSavesTheDrawnRowsIntoTheGlyphOnly) {
  // 8x14 font at offset 100 inside a larger file.
  std::vector<std::uint8_t> bytes(100 + 256 * 14 + 50, 0x00);
  installFile(bytes);
  EditorState& s = editorState();
  s.view.sizeChoice = kSize8x14;
  s.view.glyphHeight = 14;
  s.view.fontOffset = 100;
  s.view.markedCell = 0x30;
  runEditor(glyphEditorProc, [](HWND dialog) {
    const LONG cell = cellSize(dialog);
    // A stroke along row 3 from column 1 to column 6, and a dot at (0, 13).
    sendToGrid(dialog, WM_BUTTON1DOWN, atPixel(cell, 14, 1, 3));
    for (int c = 2; c <= 6; ++c) sendToGrid(dialog, WM_MOUSEMOVE, atPixel(cell, 14, c, 3));
    sendToGrid(dialog, WM_BUTTON1UP, atPixel(cell, 14, 6, 3));
    sendToGrid(dialog, WM_BUTTON1DOWN, atPixel(cell, 14, 0, 13));
    sendToGrid(dialog, WM_BUTTON1UP, atPixel(cell, 14, 0, 13));
    PmPressEnter(dialog);
  });
  std::vector<std::uint8_t> expected = bytes;
  const std::size_t glyph = 100 + 0x30 * 14;
  expected[glyph + 3] = 0x7E;   // columns 1..6: 0111 1110
  expected[glyph + 13] = 0x80;  // column 0
  EXPECT_EQ(fileBytes(), expected);
  EXPECT_TRUE(s.file.fileModified);
}

TEST_F(GlyphEditor, GlyphRunningPastTheEndLoadsAndSavesOnlyItsRowsInside) {
  // 1000 bytes, 16 rows: glyph 62 starts at 992 and has 8 rows inside.
  std::vector<std::uint8_t> bytes(1000, 0xFF);
  installFile(bytes);
  EditorState& s = editorState();
  s.view.markedCell = 62;
  runEditor(glyphEditorProc, [&](HWND dialog) {
    for (int i = 0; i < 8 * 8; ++i) EXPECT_EQ(s.glyphEditor.pixels[i], 1) << i;
    for (int i = 8 * 8; i < 128; ++i) EXPECT_EQ(s.glyphEditor.pixels[i], 0) << i;
    std::memset(s.glyphEditor.pixels, 0, sizeof s.glyphEditor.pixels);
    PmPressEnter(dialog);
  });
  for (int i = 992; i < 1000; ++i) EXPECT_EQ(s.file.bytes.data()[i], 0) << i;
  for (std::uint32_t i = 0; i < kFileTailBytes; ++i) {
    EXPECT_EQ(s.file.bytes.data()[1000 + i], 0) << "zero bytes behind";
  }
}

TEST_F(GlyphEditor, NineEditorLoadsAndSavesTheRecordOfTheMarkedCode) {
  installFile(fontAndRecords({{0x41, 0x0F}, {0x54, 0xF0}}));
  EditorState& s = editorState();
  s.view.nineOffset = kFontBytes;
  s.view.nineMarkedCell = 0x54;
  runEditor(nineGlyphEditorProc, [&](HWND dialog) {
    for (int r = 0; r < 16; ++r) {
      for (int c = 0; c < 8; ++c) EXPECT_EQ(s.glyphEditor.pixels[r * 8 + c], c < 4 ? 1 : 0);
    }
    s.glyphEditor.pixels[0] = 0;  // row 0 becomes 0111 0000
    PmPressEnter(dialog);
  });
  const std::uint8_t* record = s.file.bytes.data() + kFontBytes + 17;
  EXPECT_EQ(record[0], 0x54) << "the code byte stays";
  EXPECT_EQ(record[1], 0x70);
  for (int r = 2; r <= 16; ++r) EXPECT_EQ(record[r], 0xF0) << r;
  EXPECT_TRUE(s.file.fileModified);
}

TEST_F(GlyphEditor, NineCodeWithoutARecordShowsBlankAndSavesNothing) {
  installFile(fontAndRecords({{0x41, 0xFF}}));
  EditorState& s = editorState();
  s.view.nineOffset = kFontBytes;
  s.view.nineMarkedCell = 0x42;
  std::memset(s.glyphEditor.pixels, 1, sizeof s.glyphEditor.pixels);
  const auto before = fileBytes();
  runEditor(nineGlyphEditorProc, [&](HWND dialog) {
    for (auto p : s.glyphEditor.pixels) EXPECT_EQ(p, 0);
    std::memset(s.glyphEditor.pixels, 1, sizeof s.glyphEditor.pixels);
    PmPressEnter(dialog);
  });
  EXPECT_EQ(fileBytes(), before);
  EXPECT_FALSE(s.file.fileModified);
}

// Beside the grid: the code and, for the text preview's code page, the
// character; Page Down keeps the edit as one step and opens the next glyph,
// Page Up one without a change adds no step.
TEST_F(GlyphEditor, PageDownKeepsTheEditAndOpensTheNextGlyphWithItsFacts) {
  installFile(fontAndRecords({}));
  forgetFileChanges();
  EditorState& s = editorState();
  s.view.markedCell = 0x41;
  s.preview.codePage = codePageIndex(CodePage::Cp866);
  const auto before = fileBytes();
  auto page = [](HWND dialog, unsigned command) {
    WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(static_cast<USHORT>(command)),
               MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
  };
  runEditor(glyphEditorProc, [&](HWND dialog) {
    EXPECT_EQ(PmWindowText(WinWindowFromID(dialog, IDC_GE_CODE)), "Код 0x41 = 65");
    EXPECT_EQ(PmWindowText(WinWindowFromID(dialog, IDC_GE_PAGE)), "866:");
    EXPECT_EQ(PmWindowText(WinWindowFromID(dialog, IDC_GE_CHAR)), "A  U+0041");
    s.glyphEditor.pixels[0] = 1;  // row 0 of glyph 0x41 (0100 0001) becomes 1100 0001
    page(dialog, CMD_EDIT_NEXT);
    EXPECT_EQ(s.view.markedCell, 0x42);
    EXPECT_TRUE(s.file.fileModified);
    EXPECT_EQ(PmWindowText(WinWindowFromID(dialog, IDC_GE_CODE)), "Код 0x42 = 66");
    EXPECT_EQ(PmWindowText(WinWindowFromID(dialog, IDC_GE_CHAR)), "B  U+0042");
    const std::uint8_t row42[8] = {0, 1, 0, 0, 0, 0, 1, 0};
    EXPECT_EQ(std::memcmp(s.glyphEditor.pixels, row42, 8), 0);
    page(dialog, CMD_EDIT_PREVIOUS);
    EXPECT_EQ(s.view.markedCell, 0x41);
    const std::uint8_t row41[8] = {1, 1, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(std::memcmp(s.glyphEditor.pixels, row41, 8), 0);
    PmPressEscape(dialog);
  });
  auto expected = before;
  expected[0x41 * 16] = 0xC1;
  EXPECT_EQ(fileBytes(), expected);
  EXPECT_EQ(undoFileChange(), 0);
  EXPECT_EQ(fileBytes(), before);
  EXPECT_NE(undoFileChange(), 0) << "Page Up without a change is no step";
}

// A code the code page gives no character, and another code page.
TEST_F(GlyphEditor, SaysWhenTheCodePageHasNoCharacter) {
  installFile(fontAndRecords({}));
  EditorState& s = editorState();
  s.view.markedCell = 0x00;  // no character in the 866 table
  s.preview.codePage = codePageIndex(CodePage::Cp866);
  runEditor(glyphEditorProc, [&](HWND dialog) {
    EXPECT_EQ(PmWindowText(WinWindowFromID(dialog, IDC_GE_CODE)), "Код 0x00 = 0");
    EXPECT_EQ(PmWindowText(WinWindowFromID(dialog, IDC_GE_CHAR)), "нет знака");
    PmPressEscape(dialog);
  });
  s.view.markedCell = 0xE0;
  s.preview.codePage = codePageIndex(CodePage::Koi8r);
  runEditor(glyphEditorProc, [&](HWND dialog) {
    EXPECT_EQ(PmWindowText(WinWindowFromID(dialog, IDC_GE_PAGE)), "KOI8-R:");
    EXPECT_EQ(PmWindowText(WinWindowFromID(dialog, IDC_GE_CHAR)), "Ю  U+042E");
    PmPressEscape(dialog);
  });
}

// The preview beside the grid draws the grid's pixels at one and two
// pixels per font pixel, and a stroke shows there at once.
TEST_F(GlyphEditor, ThePreviewFollowsEveryStroke) {
  installFile(std::vector<std::uint8_t>(4096, 0));
  editorState().view.markedCell = 1;
  runEditor(glyphEditorProc, [&](HWND dialog) {
    const HWND preview = WinWindowFromID(dialog, IDC_GE_PREVIEW);
    SWP size{};
    WinQueryWindowPos(preview, &size);
    // Font pixel (column 2, row 3): once at 4 + 2, and twice as large 8
    // pixels right of the glyph.
    auto one = [&] { return PmBackingPixel(preview, 4 + 2, size.cy - 1 - (4 + 3)); };
    auto two = [&](int dx, int dy) {
      return PmBackingPixel(preview, 4 + 8 + 8 + 2 * 2 + dx, size.cy - 1 - (4 + 3 * 2 + dy));
    };
    EXPECT_EQ(one(), 0xFFFFFFu);
    EXPECT_EQ(two(0, 0), 0xFFFFFFu);
    const LONG cell = cellSize(dialog);
    sendToGrid(dialog, WM_BUTTON1DOWN, atPixel(cell, 16, 2, 3));
    sendToGrid(dialog, WM_BUTTON1UP, atPixel(cell, 16, 2, 3));
    PmProcessPending();
    EXPECT_EQ(one(), 0x000000u);
    for (int d = 0; d < 4; ++d) EXPECT_EQ(two(d % 2, d / 2), 0x000000u) << d;
    EXPECT_EQ(two(2, 0), 0xFFFFFFu) << "the next font pixel";
    PmPressEscape(dialog);
  });
}

// The "Знак" keys work on the grid; the file changes only when it is saved,
// as one step.
TEST_F(GlyphEditor, GlyphOperationsChangeTheGridAndASaveKeepsThem) {
  installFile(fontAndRecords({}));
  forgetFileChanges();
  EditorState& s = editorState();
  s.view.markedCell = 0x41;  // rows of 0100 0001
  const auto before = fileBytes();
  runEditor(glyphEditorProc, [&](HWND dialog) {
    for (unsigned command : {IDM_FLIP_LEFT_RIGHT, IDM_SHIFT_RIGHT, IDM_SHIFT_DOWN}) {
      WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(static_cast<USHORT>(command)),
                 MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
    }
    EXPECT_EQ(fileBytes(), before) << "not before the save";
    const std::uint8_t row0[8] = {};
    const std::uint8_t row1[8] = {0, 1, 0, 0, 0, 0, 0, 1};  // 1000 0010 shifted right
    EXPECT_EQ(std::memcmp(s.glyphEditor.pixels, row0, 8), 0);
    EXPECT_EQ(std::memcmp(s.glyphEditor.pixels + 8, row1, 8), 0);
    PmPressEnter(dialog);
  });
  auto expected = before;
  expected[0x41 * 16] = 0x00;
  for (int row = 1; row < 16; ++row) expected[0x41 * 16 + row] = 0x41;
  EXPECT_EQ(fileBytes(), expected);
  EXPECT_EQ(undoFileChange(), 0);
  EXPECT_EQ(fileBytes(), before);
  EXPECT_FALSE(canUndoFileChange());
}

}  // namespace
