// The mouse on the main table, through the main client's pointer messages:
// marking and editing, clearing, and both kinds of drag and drop.
#include <gtest/gtest.h>

#include <cstring>

#include "state/editor_state.h"
#include "state/user_messages.h"
#include "resources/ids.h"
#include "tests/views/main_window_helpers.h"
#include "core/table/glyph_grid.h"

namespace {

class MouseTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    openSeabios8x16();
    script.install();
  }

  void at(ULONG msg, int code) {
    const POINTL p = cellCentre(code);
    mouse(msg, p.x, p.y);
  }

  const std::uint8_t* romGlyph(int code) const {
    return original.data() + kSeabios8x16Offset + code * 16;
  }

  ::testing::AssertionResult shows(int code, const std::uint8_t* rows, int shift = 0) {
    return glyphDrawnAt(editorState().windows.mainClient, {code / 16, code % 16}, rows, 16, shift);
  }

  std::vector<std::uint8_t> rom(int code) const {
    return std::vector<std::uint8_t>(romGlyph(code), romGlyph(code) + 16);
  }
};

TEST_F(MouseTest, ClickMarksTheGlyphAndRunsTheEditorOnIt) {
  EditorState& s = editorState();
  at(WM_BUTTON1CLICK, 0x41);
  EXPECT_EQ(s.view.markedCell, 0x41);
  EXPECT_TRUE(shows(0x41, romGlyph(0x41), 1));  // pressed at once
  EXPECT_TRUE(script.seen.empty());              // the editor comes through the queue
  settle();
  ASSERT_EQ(script.count(PmModalInfo::Dialog, IDD_GLYPH_EDITOR), 1);
  EXPECT_EQ(script.markedDuring[0], 0x41);
  EXPECT_EQ(script.activeDuring[0], script.seen[0].hwnd);
  EXPECT_EQ(s.windows.activeDialog, NULLHANDLE);
  EXPECT_EQ(s.view.markedCell, -1);
  EXPECT_TRUE(shows(0x41, romGlyph(0x41)));
  EXPECT_FALSE(s.file.fileModified);  // cancelled
}

TEST_F(MouseTest, ClicksOutsideWholeGlyphsDoNothing) {
  EditorState& s = editorState();
  mouse(WM_BUTTON1CLICK, 13, 200);   // label column
  mouse(WM_BUTTON1DBLCLK, 200, 430);  // label row
  // 100 bytes before the end at 8x16: glyphs 0..5 whole, 6 cut (4 bytes),
  // the rest behind the end.
  s.view.fontOffset = 39936 - 100;
  at(WM_BUTTON1CLICK, 6);
  at(WM_BUTTON1CLICK, 200);
  EXPECT_EQ(s.view.markedCell, -1);
  settle();
  EXPECT_TRUE(script.seen.empty());
}

TEST_F(MouseTest, Button2DoubleClickClearsTheGlyph) {
  EditorState& s = editorState();
  at(WM_BUTTON2DBLCLK, 0x41);
  const std::vector<std::uint8_t> zero(16, 0);
  EXPECT_EQ(glyphBytes(0x41), zero);
  EXPECT_TRUE(s.file.fileModified);
  EXPECT_EQ(s.view.markedCell, -1);
  EXPECT_TRUE(shows(0x41, zero.data()));
  EXPECT_EQ(glyphBytes(0x42), rom(0x42));
}

TEST_F(MouseTest, Button2DoubleClickOnALabelOrCutCellChangesNothing) {
  EditorState& s = editorState();
  mouse(WM_BUTTON2DBLCLK, 13, 200);
  s.view.fontOffset = 39936 - 100;
  at(WM_BUTTON2DBLCLK, 6);  // 4 bytes of glyph 6 lie inside the data
  EXPECT_FALSE(s.file.fileModified);
  EXPECT_EQ(std::memcmp(s.file.bytes.data(), original.data(), original.size()), 0);
}

TEST_F(MouseTest, Button1DragExchangesTwoGlyphs) {
  EditorState& s = editorState();
  at(WM_BUTTON1MOTIONSTART, 0x41);
  EXPECT_EQ(s.view.markedCell, 0x41);
  EXPECT_EQ(s.drag.cell, 0x41);
  ASSERT_NE(s.drag.window, NULLHANDLE);
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), s.windows.mainClient);
  settle();
  // The pointer window carries the glyph on a raised key.
  EXPECT_TRUE(glyphDrawnInKey(s.drag.window, 0, 0, romGlyph(0x41), 16, 0));

  at(WM_BUTTON1MOTIONEND, 0x42);
  EXPECT_EQ(glyphBytes(0x41), rom(0x42));
  EXPECT_EQ(glyphBytes(0x42), rom(0x41));
  EXPECT_TRUE(s.file.fileModified);
  EXPECT_EQ(s.view.markedCell, -1);
  EXPECT_EQ(s.drag.cell, -1);
  EXPECT_EQ(s.drag.window, NULLHANDLE);
  EXPECT_EQ(s.drag.lastPointerX, -1);
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE);
  // Both cells repainted at once, unmarked.
  EXPECT_TRUE(shows(0x41, romGlyph(0x42)));
  EXPECT_TRUE(shows(0x42, romGlyph(0x41)));
}

// A button-1 drag from 0x41 that ends where no other glyph takes it:
// nothing changes, the source is no longer marked and shows its own glyph,
// and no drag is left running.
TEST_F(MouseTest, Button1DropsThatChangeNothing) {
  const POINTL own = cellCentre(0x41);
  const struct {
    const char* what;
    SHORT x, y;
  } drops[] = {
      {"its own cell", static_cast<SHORT>(own.x), static_cast<SHORT>(own.y)},
      {"the label column", 13, 200},
      {"left of and below the client", -40, -40},
  };
  EditorState& s = editorState();
  for (const auto& d : drops) {
    SCOPED_TRACE(d.what);
    at(WM_BUTTON1MOTIONSTART, 0x41);
    mouse(WM_BUTTON1MOTIONEND, d.x, d.y);
    EXPECT_FALSE(s.file.fileModified);
    EXPECT_EQ(std::memcmp(s.file.bytes.data(), original.data(), original.size()), 0);
    EXPECT_EQ(s.view.markedCell, -1);
    EXPECT_EQ(s.drag.cell, -1);
    EXPECT_EQ(s.drag.window, NULLHANDLE);
    EXPECT_TRUE(shows(0x41, romGlyph(0x41)));
  }
}

TEST_F(MouseTest, Button2DragCopiesAGlyph) {
  EditorState& s = editorState();
  at(WM_BUTTON2MOTIONSTART, 0x41);
  EXPECT_EQ(s.view.markedCell, -1);  // button 2 does not mark its source
  EXPECT_EQ(s.drag.cell, 0x41);
  at(WM_BUTTON2MOTIONEND, 0x61);
  EXPECT_EQ(glyphBytes(0x61), rom(0x41));
  EXPECT_EQ(glyphBytes(0x41), rom(0x41));
  EXPECT_TRUE(s.file.fileModified);
  EXPECT_EQ(s.drag.cell, -1);
  EXPECT_EQ(s.drag.window, NULLHANDLE);
  EXPECT_TRUE(shows(0x61, romGlyph(0x41)));
}

TEST_F(MouseTest, MotionEndWithoutADragOnlyResets) {
  EditorState& s = editorState();
  s.view.markedCell = 5;
  at(WM_BUTTON1MOTIONEND, 0x42);
  at(WM_BUTTON2MOTIONEND, 0x42);
  EXPECT_EQ(s.view.markedCell, -1);
  EXPECT_FALSE(s.file.fileModified);
  EXPECT_EQ(std::memcmp(s.file.bytes.data(), original.data(), original.size()), 0);
}

TEST_F(MouseTest, DragFromALabelDoesNotStart) {
  EditorState& s = editorState();
  mouse(WM_BUTTON1MOTIONSTART, 13, 200);
  EXPECT_EQ(s.drag.cell, -1);
  EXPECT_EQ(s.drag.window, NULLHANDLE);
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE);
}

TEST_F(MouseTest, LosingTheCaptureCancelsTheDrag) {
  EditorState& s = editorState();
  at(WM_BUTTON1MOTIONSTART, 0x41);
  ASSERT_NE(s.drag.window, NULLHANDLE);
  s.view.nineMarkedCell = 3;
  WinSetCapture(HWND_DESKTOP, s.windows.mainFrame);
  at(WM_MOUSEMOVE, 0x42);
  EXPECT_EQ(s.drag.cell, -1);
  EXPECT_EQ(s.view.markedCell, -1);
  EXPECT_EQ(s.view.nineMarkedCell, -1);
  EXPECT_EQ(s.drag.window, NULLHANDLE);
  EXPECT_EQ(s.drag.lastPointerX, -1);
  // A drop that follows finds no drag.
  at(WM_BUTTON1MOTIONEND, 0x42);
  EXPECT_FALSE(s.file.fileModified);
  EXPECT_EQ(std::memcmp(s.file.bytes.data(), original.data(), original.size()), 0);
}

TEST_F(MouseTest, Button1DragKeepsThePointerInsideTheMainFrame) {
  EditorState& s = editorState();
  SWP frame{};
  WinQueryWindowPos(s.windows.mainFrame, &frame);
  WinSetPointerPos(HWND_DESKTOP, frame.x + 100, frame.y + 100);
  at(WM_BUTTON1MOTIONSTART, 0x41);
  ASSERT_NE(s.drag.window, NULLHANDLE);
  WinSetPointerPos(HWND_DESKTOP, frame.x + frame.cx + 50, frame.y + 200);
  at(WM_MOUSEMOVE, 0x41);
  POINTL pointer{};
  WinQueryPointerPos(HWND_DESKTOP, &pointer);
  EXPECT_EQ(pointer.x, frame.x + frame.cx - 1);
  EXPECT_EQ(pointer.y, frame.y + 200);
  EXPECT_EQ(s.drag.lastPointerX, pointer.x);
  EXPECT_EQ(s.drag.lastPointerY, pointer.y);
  // The pointer window hangs 2 pixels right of and below the hot spot.
  SWP drag{};
  WinQueryWindowPos(s.drag.window, &drag);
  EXPECT_EQ(drag.x, pointer.x + 2);
  EXPECT_EQ(drag.y, pointer.y - 28);
  EXPECT_EQ(drag.cx, 26);
  EXPECT_EQ(drag.cy, 26);
  at(WM_BUTTON1MOTIONEND, 0x41);
}

TEST_F(MouseTest, Button2DragMayLeaveTheMainFrame) {
  EditorState& s = editorState();
  SWP frame{};
  WinQueryWindowPos(s.windows.mainFrame, &frame);
  at(WM_BUTTON2MOTIONSTART, 0x41);
  WinSetPointerPos(HWND_DESKTOP, frame.x + frame.cx + 50, frame.y + 20);
  at(WM_MOUSEMOVE, 0x41);
  POINTL pointer{};
  WinQueryPointerPos(HWND_DESKTOP, &pointer);
  EXPECT_EQ(pointer.x, frame.x + frame.cx + 50);
  EXPECT_EQ(s.drag.lastPointerX, pointer.x);
  at(WM_BUTTON2MOTIONEND, 0x41);
}

// A file with an 8x8 font followed by a 9xN record list: records for 0x41
// and 0x42, then a code byte that ends the ascending list.
std::vector<std::uint8_t> fontWithNineRecords() {
  std::vector<std::uint8_t> bytes(2048 + 2 * 9 + 1, 0);
  for (int i = 0; i < 2048; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  bytes[2048] = 0x41;      // record 1: code
  bytes[2048 + 9] = 0x42;  // record 2: code; glyph bytes 0
  bytes[2048 + 18] = 0x00;  // no further record
  return bytes;
}

TEST_F(MainWindowTest, Button2DropOverTheNineWindowCopiesIntoItsRecord) {
  openWith("nine.bin", fontWithNineRecords(), IDC_SIZE_8X8, 0);
  EditorState& s = editorState();
  WinSendMsg(s.windows.mainClient, WM_COMMAND, MPFROMSHORT(CMD_NINE_WINDOW), MPVOID());
  settle();
  ASSERT_NE(s.windows.nineClient, NULLHANDLE);
  // The centre of the 9xN cell of code 0x42, in main client coordinates
  // (right of the main client, where the 9xN window stands).
  POINTL target = cellCentre(0x42);
  WinMapWindowPoints(s.windows.nineClient, s.windows.mainClient, &target, 1);
  ASSERT_GT(target.x, kMainClientSide);
  const POINTL source = cellCentre(0x30);
  mouse(WM_BUTTON2MOTIONSTART, source.x, source.y);
  mouse(WM_BUTTON2MOTIONEND, target.x, target.y);
  settle();
  const std::uint8_t* glyph30 = s.file.bytes.data() + 0x30 * 8;
  EXPECT_EQ(std::memcmp(s.file.bytes.data() + 2048 + 10, glyph30, 8), 0);
  EXPECT_TRUE(s.file.fileModified);
  EXPECT_EQ(s.drag.cell, -1);
  // The main table itself is unchanged.
  EXPECT_EQ(std::memcmp(s.file.bytes.data(), original.data(), 2048), 0);
}

TEST_F(MainWindowTest, NineGlyphEditorRunsLeftOfTheNineWindowAndUnmarksIt) {
  openWith("nine.bin", fontWithNineRecords(), IDC_SIZE_8X8, 0);
  EditorState& s = editorState();
  WinSendMsg(s.windows.mainClient, WM_COMMAND, MPFROMSHORT(CMD_NINE_WINDOW), MPVOID());
  settle();
  ASSERT_NE(s.windows.nineFrame, NULLHANDLE);
  script.install();
  s.view.nineMarkedCell = 0x41;
  WinPostMsg(s.windows.mainClient, UM_EDIT_NINE_GLYPH, MPFROM2SHORT(4, 1), MPVOID());
  settle();
  ASSERT_EQ(script.count(PmModalInfo::Dialog, IDD_GLYPH_EDITOR), 1);
  SWP nine{};
  WinQueryWindowPos(s.windows.nineFrame, &nine);
  const SWP& box = script.placed[0];
  const LONG expectedX = nine.x - box.cx > 0 ? nine.x - box.cx : 0;
  EXPECT_NEAR(box.x, expectedX, kShownFrameSlack);
  EXPECT_LE(box.x + box.cx, nine.x + kShownFrameSlack);  // left of the 9xN frame
  EXPECT_EQ(box.y, nine.y);
  EXPECT_EQ(s.view.nineMarkedCell, -1);
  EXPECT_EQ(s.windows.activeDialog, NULLHANDLE);
  EXPECT_TRUE(WinIsWindowVisible(s.windows.nineFrame));
}

}  // namespace
