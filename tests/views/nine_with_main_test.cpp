// The 9xN window together with the real main window: opened by F9, fed by a
// button-2 drop of an 8xN glyph, and edited through the 9xN glyph editor
// that the main window runs.
#include <gtest/gtest.h>

#include <ostream>

#include "state/user_messages.h"
#include "resources/ids.h"
#include "tests/views/main_window_helpers.h"
#include "tests/support/nine_test_data.h"

namespace {

using Listed = std::vector<std::pair<int, int>>;

class NineWithMain : public MainWindowTest {
 protected:
  // The 8x16 font (glyph c: rows of c) and records 0x4D, 0x54, 0x56.
  void openFontAndRecords() {
    openWith("font9.bin",
             ninetest::fontAndRecords({{0x4D, 0x4D}, {0x54, 0x54}, {0x56, 0x56}}), IDC_SIZE_8X16,
             0);
  }
  void pressF9() {
    WinSendMsg(editorState().windows.mainClient, WM_COMMAND, MPFROMSHORT(CMD_NINE_WINDOW),
               MPFROM2SHORT(CMDSRC_ACCELERATOR, 0));
    settle();
  }
  static POINTL centreOf(int code) {
    return POINTL{(code / 16 + 1) * kCellSize + 13, (15 - code % 16) * kCellSize + 13};
  }
};

TEST_F(NineWithMain, F9OpensNoWindowWhenNoRecordFitsBehindTheFont) {
  // The font and 16 bytes: one byte short of a 17-byte record.
  std::vector<std::uint8_t> bytes = ninetest::fontAndRecords({});
  bytes.resize(ninetest::kFontBytes + 16, 0x41);
  openWith("short.bin", bytes, IDC_SIZE_8X16, 0);
  editorState().view.nineOffset = 77;
  pressF9();
  EXPECT_EQ(editorState().windows.nineFrame, NULLHANDLE);
  EXPECT_EQ(editorState().windows.nineClient, NULLHANDLE);
  EXPECT_EQ(editorState().view.nineOffset, 77u);
}

TEST_F(NineWithMain, Button2DropFromTheMainTableLandsInTheRecordUnderThePointer) {
  openFontAndRecords();
  pressF9();
  EditorState& s = editorState();
  ASSERT_NE(s.windows.nineClient, NULLHANDLE);
  EXPECT_EQ(s.view.nineOffset, ninetest::kFontBytes);

  // Stand the 9xN window left of the main window, so that the drop point
  // has a negative x in the main client's coordinates.
  SWP main{};
  WinQueryWindowPos(s.windows.mainFrame, &main);
  WinSetWindowPos(s.windows.mainFrame, HWND_TOP, 500, main.y, 0, 0, SWP_MOVE);
  WinSetWindowPos(s.windows.nineFrame, HWND_TOP, 20, main.y, 0, 0, SWP_MOVE);
  settle();
  POINTL drop = centreOf(0x54);
  WinMapWindowPoints(s.windows.nineClient, s.windows.mainClient, &drop, 1);
  ASSERT_LT(drop.x, 0);

  const POINTL from = cellCentre(0x41);
  mouse(WM_BUTTON2MOTIONSTART, from.x, from.y);
  ASSERT_EQ(s.drag.cell, 0x41);
  mouse(WM_BUTTON2MOTIONEND, drop.x, drop.y);
  settle();
  EXPECT_EQ(ninetest::listedRecords(), (Listed{{0x4D, 0x4D}, {0x54, 0x41}, {0x56, 0x56}}));
  EXPECT_TRUE(s.file.fileModified);
}

TEST_F(NineWithMain, ClickOpensTheNineEditorWhichSavesIntoTheRecord) {
  openFontAndRecords();
  pressF9();
  EditorState& s = editorState();
  ASSERT_NE(s.windows.nineClient, NULLHANDLE);
  int markedWhileOpen = -1;
  HWND activeWhileOpen = NULLHANDLE;
  PmSetModalHook([&](const PmModalInfo& info) {
    if (info.templateId != IDD_GLYPH_EDITOR) return PmPressEscape(info.hwnd);
    markedWhileOpen = s.view.nineMarkedCell;
    activeWhileOpen = s.windows.activeDialog;
    // Record 0x56 has rows of 0101 0110; clear its top row in the grid.
    for (int c = 0; c < 8; ++c) s.glyphEditor.pixels[c] = 0;
    PmPressEnter(info.hwnd);
  });
  const POINTL at = centreOf(0x56);
  WinSendMsg(s.windows.nineClient, WM_BUTTON1CLICK,
             MPFROM2SHORT(static_cast<USHORT>(at.x), static_cast<USHORT>(at.y)), MPVOID());
  settle();
  EXPECT_EQ(markedWhileOpen, 0x56);
  EXPECT_NE(activeWhileOpen, NULLHANDLE);
  const std::uint8_t* record =
      s.file.bytes.data() + ninetest::kFontBytes + 2 * ninetest::kRecordSize;
  EXPECT_EQ(record[0], 0x56);
  EXPECT_EQ(record[1], 0x00);
  EXPECT_EQ(record[2], 0x56);
  EXPECT_TRUE(s.file.fileModified);
  EXPECT_EQ(s.view.nineMarkedCell, -1);
  EXPECT_EQ(s.windows.activeDialog, NULLHANDLE);
}

// The 9xN window goes away while a drag that started in it still runs
// (the button is still down): Escape, which its accelerator table turns
// into CMD_EXIT, or F9 in the main window, which opens the window anew.
struct GoneCase {
  const char* name;
  bool escape;
};

void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.name; }

class NineGoneDuringDrag : public NineWithMain, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(NineGoneDuringDrag, EndsTheDragWithoutADrop) {
  openFontAndRecords();
  pressF9();
  EditorState& s = editorState();
  ASSERT_NE(s.windows.nineClient, NULLHANDLE);
  const HWND client = s.windows.nineClient;
  const POINTL from = centreOf(0x54);
  WinSendMsg(client, WM_BUTTON1MOTIONSTART,
             MPFROM2SHORT(static_cast<USHORT>(from.x), static_cast<USHORT>(from.y)), MPVOID());
  const HWND dragWindow = s.drag.window;
  ASSERT_NE(dragWindow, NULLHANDLE);
  ASSERT_EQ(s.drag.cell, 0x54);
  ASSERT_EQ(WinQueryCapture(HWND_DESKTOP), client);

  if (GetParam().escape) {
    WinSendMsg(client, WM_COMMAND, MPFROMSHORT(CMD_EXIT), MPFROM2SHORT(CMDSRC_ACCELERATOR, 0));
  } else {
    pressF9();
  }
  settle();
  EXPECT_FALSE(WinIsWindow(hab, client));
  EXPECT_FALSE(WinIsWindow(hab, dragWindow)) << "the drag window stays on the screen";
  EXPECT_EQ(s.drag.window, NULLHANDLE);
  EXPECT_EQ(s.drag.cell, -1);
  EXPECT_EQ(s.view.nineMarkedCell, -1);
  EXPECT_EQ(s.drag.lastPointerX, -1);
  EXPECT_EQ(s.drag.lastPointerY, -1);
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE);
  EXPECT_FALSE(s.file.fileModified);
  EXPECT_EQ(ninetest::listedRecords(), (Listed{{0x4D, 0x4D}, {0x54, 0x54}, {0x56, 0x56}}));
}

INSTANTIATE_TEST_SUITE_P(Ways, NineGoneDuringDrag,
                         ::testing::Values(GoneCase{"Escape", true}, GoneCase{"F9", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NineWithMain, ClosesWhenTheViewIsNoLonger8Wide) {
  openFontAndRecords();
  pressF9();
  EditorState& s = editorState();
  ASSERT_NE(s.windows.nineFrame, NULLHANDLE);
  PmSetModalHook([](const PmModalInfo& m) {
    WinSetDlgItemText(m.hwnd, IDC_SHAPE_WIDTH, "16");
    PmPressButton(m.hwnd, DID_OK);
  });
  WinSendMsg(s.windows.mainClient, WM_COMMAND, MPFROMSHORT(IDM_GLYPH_SHAPE),
             MPFROM2SHORT(CMDSRC_MENU, 0));
  PmSetModalHook({});
  settle();
  EXPECT_EQ(s.view.glyphWidth, 16);
  EXPECT_EQ(s.windows.nineFrame, NULLHANDLE);
  EXPECT_EQ(s.windows.nineClient, NULLHANDLE);
}

}  // namespace
