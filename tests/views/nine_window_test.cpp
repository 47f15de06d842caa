// The 9xN window through its real windows: opening, painting, status texts,
// closing, activation and navigation.
#include <gtest/gtest.h>

#include "document/file_changes.h"

#include "platform/testing/pm_testing.h"
#include "resources/ids.h"
#include "tests/views/nine_window_fixture.h"
#include "core/font/view_codes.h"

namespace {

using ninetest::fontAndRecords;
using ninetest::installFile;
using ninetest::kFontBytes;
using ninetest::Record;

constexpr ULONG kInk = 0x000000;        // CLR_BLACK
constexpr ULONG kGlyphBack = 0xCCCCCC;  // CLR_PALEGRAY

// The client pixel in the middle of a cell's glyph image that shows bit 4
// (0x10) of glyph row 8: the image's left edge is 9 pixels into the cell,
// its rows span the cell's y + 6 .. y + 21.
POINTL glyphMiddle(int code) {
  const LONG left = (code / 16 + 1) * kCellSize;
  const LONG bottom = (15 - code % 16) * kCellSize;
  return POINTL{left + 9 + 3, bottom + 13};
}

using NineWindowOpen = NineWindowTest;

TEST_F(NineWindowOpen, AfterTheFontNeedsOneWholeRecord) {
  struct Row {
    const char* what;
    std::uint32_t extraBytes;  // bytes behind the 4096-byte font
    bool opens;
  };
  // A record of 16 rows is 17 bytes.
  const Row rows[] = {{"one record exactly", 17, true},
                      {"one byte short", 16, false},
                      {"nothing behind the font", 0, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    std::vector<std::uint8_t> bytes = fontAndRecords({});
    bytes.resize(kFontBytes + r.extraBytes, 0x41);
    installFile(bytes);
    editorState().view.nineOffset = 1234;
    const HWND frame = openNine();
    EXPECT_EQ(frame != NULLHANDLE, r.opens);
    EXPECT_EQ(editorState().view.nineOffset, r.opens ? kFontBytes : 1234u);
    if (frame) {
      WinDestroyWindow(frame);
      editorState().windows.nineFrame = editorState().windows.nineClient = NULLHANDLE;
    }
  }
}

TEST_F(NineWindowOpen, AnywhereUsesNineOffsetAndNoFileNeverOpens) {
  EXPECT_EQ(openNine(), NULLHANDLE) << "no file loaded";
  installFile(fontAndRecords({{0x41, 0xFF}}));
  EditorState& s = editorState();
  s.view.nineChoice = kNineAnywhere;
  s.view.nineOffset = s.file.bytes.size() - 17;  // the last 17 bytes: a record fits
  EXPECT_NE(openNine(), NULLHANDLE);
  WinDestroyWindow(s.windows.nineFrame);
  s.windows.nineFrame = s.windows.nineClient = NULLHANDLE;
  s.view.nineOffset = s.file.bytes.size() - 16;
  EXPECT_EQ(openNine(), NULLHANDLE);
  EXPECT_EQ(s.view.nineOffset, s.file.bytes.size() - 16);
}

TEST_F(NineWindowTest, PaintsRecordGlyphsButNeverHiddenCodes) {
  // 0x41 and 0xC4 (inside 176..223) have ink in bit 4; 0x42 has a blank glyph.
  installFile(fontAndRecords({{0x41, 0xFF}, {0x42, 0x00}, {0xC4, 0xFF}, {0xE0, 0x10}}));
  ASSERT_NE(openNine(), NULLHANDLE);
  WinUpdateWindow(nineClient);
  pump();
  const POINTL a = glyphMiddle(0x41), b = glyphMiddle(0x42), c = glyphMiddle(0xC4),
               e = glyphMiddle(0xE0), none = glyphMiddle(0x43);
  EXPECT_EQ(pixel(a.x, a.y), kInk);
  EXPECT_EQ(pixel(b.x, b.y), kGlyphBack);
  EXPECT_EQ(pixel(e.x, e.y), kInk);
  EXPECT_NE(pixel(c.x, c.y), kInk) << "code 0xC4 has a record but is never shown";
  EXPECT_NE(pixel(none.x, none.y), kInk);
  EXPECT_NE(pixel(none.x, none.y), kGlyphBack) << "a code without a record shows no glyph";
}

TEST_F(NineWindowTest, StatusTextsFollowOffsetAndSize) {
  installFile(fontAndRecords({{0x41, 0xFF}}));
  ASSERT_NE(openNine(), NULLHANDLE);
  WinUpdateWindow(nineClient);
  pump();
  EXPECT_EQ(menuText(IDM_NINE_STATUS_OFFSET), "4096");
  EXPECT_EQ(menuText(IDM_NINE_STATUS_SIZE), "9x16");

  EditorState& s = editorState();
  s.view.sizeChoice = 155;  // not a size: shown as 9x8 and put right
  s.view.nineOffset = 4097;
  WinInvalidateRegion(nineClient, NULLHANDLE, FALSE);
  WinUpdateWindow(nineClient);
  pump();
  EXPECT_EQ(menuText(IDM_NINE_STATUS_OFFSET), "4097");
  EXPECT_EQ(menuText(IDM_NINE_STATUS_SIZE), "9x8");
  EXPECT_EQ(s.view.sizeChoice, kSize8x8);
}

// A window on an offset without a record list says so in its status
// field, and says nothing once the offset reaches the list.
TEST_F(NineWindowTest, StatusFieldSaysWhenThereIsNoRecordList) {
  installFile(fontAndRecords({{0x41, 0xFF}}));
  EditorState& s = editorState();
  s.view.nineChoice = kNineAnywhere;  // anywhere
  s.view.nineOffset = 100;  // inside the font: the byte there (glyph 6's rows) is code 6, ...
  s.file.bytes.data()[100] = 0;  // ... here 0, the end mark: an empty list
  ASSERT_NE(openNine(), NULLHANDLE);
  WinUpdateWindow(nineClient);
  pump();
  EXPECT_EQ(menuText(IDM_NINE_STATUS_NOTE), "Нет записей 9xN");
  s.view.nineOffset = 4096;
  WinInvalidateRegion(nineClient, NULLHANDLE, FALSE);
  WinUpdateWindow(nineClient);
  pump();
  EXPECT_EQ(menuText(IDM_NINE_STATUS_NOTE), "");
}

// The "Знак" keys act on the glyph under the 9xN cursor, one step each.
TEST_F(NineWindowTest, GlyphOperationsChangeTheCursorRecord) {
  installFile(fontAndRecords({{0x41, 0xF0}}));
  forgetFileChanges();
  EditorState& s = editorState();
  s.view.nineCursorCell = 0x41;
  ASSERT_NE(openNine(), NULLHANDLE);
  const auto before = ninetest::fileBytes();
  send(WM_COMMAND, MPFROMSHORT(IDM_FLIP_LEFT_RIGHT));
  auto expected = before;
  for (int row = 0; row < 16; ++row) expected[4096 + 1 + row] = 0x0F;
  EXPECT_EQ(ninetest::fileBytes(), expected);
  EXPECT_TRUE(s.file.fileModified);
  EXPECT_EQ(undoFileChange(), 0);
  EXPECT_EQ(ninetest::fileBytes(), before);
  EXPECT_FALSE(canUndoFileChange());
}

TEST_F(NineWindowTest, EscapeAndCloseAskTheMainWindow) {
  installFile(fontAndRecords({{0x41, 0xFF}}));
  ASSERT_NE(openNine(), NULLHANDLE);
  received().clear();
  send(WM_COMMAND, MPFROMSHORT(CMD_EXIT), MPFROM2SHORT(CMDSRC_ACCELERATOR, 0));
  EXPECT_EQ(received(), (std::vector<PostedMessage>{{UM_CLOSE_NINE, 0}}));
  EXPECT_NE(editorState().windows.nineFrame, NULLHANDLE)
      << "the main window destroys it, not itself";
}

TEST_F(NineWindowTest, ActivationHandsOverToARunningDialog) {
  installFile(fontAndRecords({{0x41, 0xFF}}));
  ASSERT_NE(openNine(), NULLHANDLE);
  received().clear();
  editorState().windows.activeDialog =
      editorState().windows.mainFrame;  // any window stands for the dialog
  send(WM_ACTIVATE, MPFROMSHORT(TRUE), MPVOID());
  EXPECT_EQ(received(), (std::vector<PostedMessage>{{UM_ACTIVATE_DIALOG, 0}}));

  received().clear();
  editorState().windows.activeDialog = NULLHANDLE;
  send(WM_ACTIVATE, MPFROMSHORT(TRUE), MPVOID());
  EXPECT_TRUE(received().empty());
}

TEST_F(NineWindowTest, WhileADialogRunsCommandsAndMouseAreIgnored) {
  installFile(fontAndRecords({{0x41, 0xFF}}));
  ASSERT_NE(openNine(), NULLHANDLE);
  const auto before = ninetest::fileBytes();
  const std::uint32_t offset = editorState().view.nineOffset;
  received().clear();
  editorState().windows.activeDialog = editorState().windows.mainFrame;
  send(WM_COMMAND, MPFROMSHORT(CMD_EXIT), MPFROM2SHORT(CMDSRC_ACCELERATOR, 0));
  send(WM_COMMAND, MPFROMSHORT(CMD_RIGHT), MPFROM2SHORT(CMDSRC_ACCELERATOR, 0));
  send(WM_BUTTON1CLICK, atCode(0x41));
  send(WM_BUTTON2DBLCLK, atCode(0x41));
  send(UM_DROP_ON_NINE, atCode(0x41), MPFROMP(editorState().file.bytes.data()));
  send(WM_BUTTON1MOTIONSTART, atCode(0x41));
  EXPECT_TRUE(received().empty());
  EXPECT_EQ(ninetest::fileBytes(), before);
  EXPECT_EQ(editorState().view.nineOffset, offset);
  EXPECT_FALSE(editorState().file.fileModified);
  EXPECT_EQ(editorState().drag.cell, -1);
  EXPECT_EQ(editorState().view.nineMarkedCell, -1);
  editorState().windows.activeDialog = NULLHANDLE;
}

TEST_F(NineWindowTest, NavigationMovesNineOffsetWithinTheData) {
  // The file: font, one record, end mark, 100 zero bytes: 4096 + 17 + 1 + 100.
  installFile(fontAndRecords({{0x41, 0xFF}}, 100));
  ASSERT_NE(openNine(), NULLHANDLE);
  EditorState& s = editorState();
  struct Step {
    ULONG command;
    std::uint32_t from;
    std::uint32_t to;
  };
  const std::uint32_t size = s.file.bytes.size();  // 4214
  // Expected values by the rules: steps of 1, 16, 256 and 4096 bytes at 16
  // rows; a forward step that would reach the end is refused, a backward
  // one that would pass 0 stops at 0.
  const Step steps[] = {
      {CMD_RIGHT, 4096, 4097},         {CMD_RIGHT, size - 1, size - 1},
      {CMD_LEFT, 0, 0},                {CMD_LEFT, 10, 9},
      {CMD_DOWN, 4096, 4112},          {CMD_DOWN, size - 16, size - 16},
      {CMD_UP, 16, 0},                 {CMD_UP, 17, 1},
      {CMD_PAGE_DOWN, 100, 356},       {CMD_PAGE_UP, 255, 0},
      {CMD_END, 100, 4196},            {CMD_END, 200, 200},
      {CMD_HOME, 4196, 100},           {CMD_HOME, 4095, 0},
  };
  for (const Step& step : steps) {
    s.view.nineOffset = step.from;
    send(WM_COMMAND, MPFROMSHORT(static_cast<USHORT>(step.command)),
         MPFROM2SHORT(CMDSRC_ACCELERATOR, 0));
    EXPECT_EQ(s.view.nineOffset, step.to) << "command " << step.command << " from " << step.from;
  }
}

}  // namespace
