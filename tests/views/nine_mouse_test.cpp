// The mouse on the 9xN window through its real windows: the editor click,
// clearing, button-1 exchange / move / refused drops, button-2 copies, the
// drop from the main window, drag tracking and capture loss.
#include <gtest/gtest.h>

#include "platform/testing/pm_testing.h"
#include "resources/ids.h"
#include "tests/views/nine_window_fixture.h"

namespace {

using ninetest::fileBytes;
using ninetest::fontAndRecords;
using ninetest::installFile;
using ninetest::kFontBytes;
using ninetest::listedRecords;
using Listed = std::vector<std::pair<int, int>>;

// Records 0x4D, 0x54, 0x56 with distinct glyphs, and 0xC4 inside the codes
// that are never shown.
const std::vector<ninetest::Record> kRecords = {
    {0x4D, 0x4D}, {0x54, 0x54}, {0x56, 0x56}, {0xC4, 0xC4}};

class NineMouse : public NineWindowTest {
 protected:
  void SetUp() override {
    NineWindowTest::SetUp();
    installFile(fontAndRecords(kRecords));
    ASSERT_NE(openNine(), NULLHANDLE);
    received().clear();
  }

  // A button drag from one point to another, as the layer reports it.
  void drag(int button, MPARAM from, MPARAM to) {
    send(button == 1 ? WM_BUTTON1MOTIONSTART : WM_BUTTON2MOTIONSTART, from);
    send(WM_MOUSEMOVE, to);
    send(button == 1 ? WM_BUTTON1MOTIONEND : WM_BUTTON2MOTIONEND, to);
  }

  void expectIdle() {
    const EditorState& s = editorState();
    EXPECT_EQ(s.drag.cell, -1);
    EXPECT_EQ(s.view.nineMarkedCell, -1);
    EXPECT_EQ(s.drag.lastPointerX, -1);
    EXPECT_EQ(s.drag.lastPointerY, -1);
    EXPECT_EQ(s.drag.window, NULLHANDLE);
    EXPECT_NE(WinQueryCapture(HWND_DESKTOP), nineClient);
  }
};

TEST_F(NineMouse, ClickOnARecordMarksItAndAsksForTheEditor) {
  send(WM_BUTTON1CLICK, atCode(0x54));
  EXPECT_EQ(editorState().view.nineMarkedCell, 0x54);
  // Column 5 in the low half, row 4 in the high half.
  EXPECT_EQ(received(), (std::vector<PostedMessage>{{UM_EDIT_NINE_GLYPH, 5u | (4u << 16)}}));
}

TEST_F(NineMouse, ClickWithoutARecordDoesNothing) {
  send(WM_BUTTON1CLICK, atCode(0x55));
  send(WM_BUTTON1DBLCLK, atCell(-1, 3));
  EXPECT_EQ(editorState().view.nineMarkedCell, -1);
  EXPECT_TRUE(received().empty());
}

TEST_F(NineMouse, Button2DoubleClickBlanksARecordGlyph) {
  send(WM_BUTTON2DBLCLK, atCode(0x55));  // no record there
  EXPECT_FALSE(editorState().file.fileModified);
  send(WM_BUTTON2DBLCLK, atCode(0x54));
  EXPECT_TRUE(editorState().file.fileModified);
  EXPECT_EQ(listedRecords(), (Listed{{0x4D, 0x4D}, {0x54, 0}, {0x56, 0x56}, {0xC4, 0xC4}}));
  const std::uint8_t* glyph = editorState().file.bytes.data() + kFontBytes + 17 + 1;
  for (int r = 0; r < 16; ++r) EXPECT_EQ(glyph[r], 0) << r;
}

TEST_F(NineMouse, Button1DropOnARecordExchangesTheGlyphs) {
  drag(1, atCode(0x4D), atCode(0x56));
  EXPECT_EQ(listedRecords(), (Listed{{0x4D, 0x56}, {0x54, 0x54}, {0x56, 0x4D}, {0xC4, 0xC4}}));
  EXPECT_TRUE(editorState().file.fileModified);
  expectIdle();
}

TEST_F(NineMouse, Button1DropOnItsOwnCellChangesNothing) {
  const auto before = fileBytes();
  drag(1, atCode(0x54), atCode(0x54));
  EXPECT_EQ(fileBytes(), before);
  EXPECT_FALSE(editorState().file.fileModified);
  expectIdle();
}

TEST_F(NineMouse, Button1DropOnAFreeCodeMovesTheRecordInOrder) {
  // 0x4D to 0x55: 0x54 slides into the first place, the moved glyph takes
  // code 0x55 in the second; 0x56 and 0xC4 stay.
  drag(1, atCode(0x4D), atCode(0x55));
  EXPECT_EQ(listedRecords(), (Listed{{0x54, 0x54}, {0x55, 0x4D}, {0x56, 0x56}, {0xC4, 0xC4}}));
  EXPECT_TRUE(editorState().file.fileModified);
  expectIdle();

  // 0x56 back to 0x01: everything before it slides one place up.
  drag(1, atCode(0x56), atCode(0x01));
  EXPECT_EQ(listedRecords(), (Listed{{0x01, 0x56}, {0x54, 0x54}, {0x55, 0x4D}, {0xC4, 0xC4}}));
}

TEST_F(NineMouse, Button1DropsThatAreRefused) {
  struct Target {
    const char* what;
    MPARAM at;
  };
  const Target targets[] = {
      {"code 0", atCode(0x00)},
      {"code 0xB0", atCode(0xB0)},
      {"code 0xDF", atCode(0xDF)},
      {"code 0xC4 with a record", atCode(0xC4)},
      {"label row", atCell(5, -1)},
      {"label column", atCell(-1, 5)},
      {"above the client (menu bar)", MPFROM2SHORT(200, 460)},
      {"left of the client (border)", MPFROM2SHORT(0xFFFF, 200)},
  };
  const auto before = fileBytes();
  for (const Target& t : targets) {
    drag(1, atCode(0x54), t.at);
    EXPECT_EQ(fileBytes(), before) << t.what;
    EXPECT_FALSE(editorState().file.fileModified) << t.what;
    expectIdle();
  }
}

TEST_F(NineMouse, Button2DropCopiesOntoRecordsOnly) {
  drag(2, atCode(0x4D), atCode(0x55));  // no record: no copy, no new record
  EXPECT_EQ(listedRecords(), (Listed{{0x4D, 0x4D}, {0x54, 0x54}, {0x56, 0x56}, {0xC4, 0xC4}}));
  EXPECT_FALSE(editorState().file.fileModified);

  drag(2, atCode(0x4D), atCode(0xC4));  // a hidden code with a record takes the copy
  EXPECT_EQ(listedRecords(), (Listed{{0x4D, 0x4D}, {0x54, 0x54}, {0x56, 0x56}, {0xC4, 0x4D}}));
  EXPECT_TRUE(editorState().file.fileModified);
  expectIdle();

  drag(2, atCode(0x56), atCode(0x54));
  EXPECT_EQ(listedRecords(), (Listed{{0x4D, 0x4D}, {0x54, 0x56}, {0x56, 0x56}, {0xC4, 0x4D}}));
}

TEST_F(NineMouse, DropFromTheMainWindowCopiesTheEightWideGlyph) {
  EditorState& s = editorState();
  std::uint8_t* glyph41 = s.file.bytes.data() + 0x41 * 16;  // 8x16 glyph 0x41: rows of 0x41

  WinPostMsg(nineClient, UM_DROP_ON_NINE, atCode(0x55), MPFROMP(glyph41));  // no record
  pump();
  EXPECT_FALSE(s.file.fileModified);

  WinPostMsg(nineClient, UM_DROP_ON_NINE, atCode(0x54), MPFROMP(glyph41));
  pump();
  EXPECT_EQ(listedRecords(), (Listed{{0x4D, 0x4D}, {0x54, 0x41}, {0x56, 0x56}, {0xC4, 0xC4}}));
  EXPECT_TRUE(s.file.fileModified);
}

TEST_F(NineMouse, DropFromTheMainWindowWhenStandingLeftOfIt) {
  // The 9xN frame left of the main frame: the drop point, in main-client
  // coordinates, has a negative x; mapped into the 9xN client it lands on
  // the cell under the pointer.
  EditorState& s = editorState();
  WinSetWindowPos(nineFrame, HWND_TOP, 20, 100, 0, 0, SWP_MOVE);
  WinSetWindowPos(s.windows.mainFrame, HWND_TOP, 700, 100, 0, 0, SWP_MOVE);
  pump();
  POINTL point{(0x56 / 16 + 1) * kCellSize + 13, (15 - 0x56 % 16) * kCellSize + 13};
  WinMapWindowPoints(nineClient, s.windows.mainClient, &point, 1);
  ASSERT_LT(point.x, 0) << "the cell lies left of the main client";
  WinMapWindowPoints(s.windows.mainClient, nineClient, &point, 1);
  WinPostMsg(nineClient, UM_DROP_ON_NINE,
             MPFROM2SHORT(static_cast<USHORT>(point.x), static_cast<USHORT>(point.y)),
             MPFROMP(s.file.bytes.data() + 0x42 * 16));
  pump();
  EXPECT_EQ(listedRecords(), (Listed{{0x4D, 0x4D}, {0x54, 0x54}, {0x56, 0x42}, {0xC4, 0xC4}}));
}

TEST_F(NineMouse, DragWindowFollowsThePointerInsideTheFrame) {
  EditorState& s = editorState();
  SWP frame{};
  WinQueryWindowPos(nineFrame, &frame);
  WinSetPointerPos(HWND_DESKTOP, frame.x + 100, frame.y + 100);
  send(WM_BUTTON1MOTIONSTART, atCode(0x54));
  ASSERT_EQ(s.drag.cell, 0x54);
  ASSERT_NE(s.drag.window, NULLHANDLE);
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), nineClient);
  EXPECT_EQ(s.view.nineMarkedCell, 0x54);

  // Pushed beyond the right and lower edges, the pointer is held inside.
  WinSetPointerPos(HWND_DESKTOP, frame.x + frame.cx + 300, frame.y - 50);
  send(WM_MOUSEMOVE, atCode(0x54));
  POINTL pointer{};
  WinQueryPointerPos(HWND_DESKTOP, &pointer);
  EXPECT_EQ(pointer.x, frame.x + frame.cx - 1);
  EXPECT_EQ(pointer.y, frame.y);
  EXPECT_EQ(s.drag.lastPointerX, frame.x + frame.cx - 1);
  EXPECT_EQ(s.drag.lastPointerY, frame.y);
  SWP dragPos{};
  WinQueryWindowPos(s.drag.window, &dragPos);
  EXPECT_EQ(dragPos.x, frame.x + frame.cx - 1 + 2);
  EXPECT_EQ(dragPos.y, frame.y - 28);
  EXPECT_EQ(dragPos.cx, 26);
  EXPECT_EQ(dragPos.cy, 26);

  send(WM_BUTTON1MOTIONEND, atCode(0x54));
  expectIdle();
}

TEST_F(NineMouse, LosingTheCaptureEndsTheDragWithoutADrop) {
  EditorState& s = editorState();
  const auto before = fileBytes();
  send(WM_BUTTON1MOTIONSTART, atCode(0x4D));
  ASSERT_NE(s.drag.window, NULLHANDLE);
  s.view.markedCell = 7;
  WinSetCapture(HWND_DESKTOP, s.windows.mainClient);  // another window takes the pointer
  send(WM_MOUSEMOVE, atCode(0x56));
  EXPECT_EQ(s.drag.cell, -1);
  EXPECT_EQ(s.view.markedCell, -1);
  EXPECT_EQ(s.view.nineMarkedCell, -1);
  EXPECT_EQ(s.drag.window, NULLHANDLE);
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), s.windows.mainClient) << "not ours to release";
  WinSetCapture(HWND_DESKTOP, NULLHANDLE);

  send(WM_BUTTON1MOTIONEND, atCode(0x56));  // the late release drops nothing
  EXPECT_EQ(fileBytes(), before);
  EXPECT_FALSE(s.file.fileModified);
}

TEST_F(NineMouse, DragFromACellWithoutARecordDoesNotStart) {
  send(WM_BUTTON1MOTIONSTART, atCode(0x55));
  EXPECT_EQ(editorState().drag.cell, -1);
  EXPECT_EQ(editorState().drag.window, NULLHANDLE);
  EXPECT_EQ(editorState().view.nineMarkedCell, -1);
  send(WM_MOUSEMOVE, atCode(0x4D));
  send(WM_BUTTON1MOTIONEND, atCode(0x4D));
  EXPECT_FALSE(editorState().file.fileModified);
}

}  // namespace
