// Commands of the main window through its real client: navigation and
// sizes, the 9xN window's life, the menus' enabling, the dialogs and the
// fixed frame size.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <cstring>

#include "state/editor_state.h"
#include "state/user_messages.h"
#include "resources/ids.h"
#include "tests/views/main_window_helpers.h"
#include "core/table/glyph_grid.h"

namespace {

// Sends rather than posts, so the command's handler has finished when this returns. Whatever the
// handler itself posts still waits in the queue until settle() runs.
void command(unsigned id) {
  WinSendMsg(editorState().windows.mainClient, WM_COMMAND, MPFROMSHORT(static_cast<USHORT>(id)),
             MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
}

// The zeroed SWP means a failed query reads as position and size 0. Coordinates are Presentation
// Manager's: y is the bottom edge and grows upwards, so two windows with equal y stand on the same
// bottom line.
SWP positionOf(HWND hwnd) {
  SWP swp{};
  WinQueryWindowPos(hwnd, &swp);
  return swp;
}

TEST_F(MainWindowTest, PageDownMovesTheTableByOneColumnAndRepaints) {
  openSeabios8x16();
  // One column is 16 cells of 16 bytes, hence 256 bytes: 29632 + 256 gives the 29888 that the
  // status item shows below.
  command(CMD_PAGE_DOWN);
  EXPECT_EQ(editorState().view.fontOffset, kSeabios8x16Offset + 256);
  settle();
  EXPECT_EQ(menuItemText(IDM_STATUS_OFFSET), "29888");
  // Cell 0 now shows the glyph that was 16 cells further on.
  const std::uint8_t* font = original.data() + kSeabios8x16Offset;
  EXPECT_TRUE(glyphDrawnAt(editorState().windows.mainClient, {0, 0}, font + 16 * 16, 16));
  // Together the two commands go back 17 bytes, one whole 16-byte glyph and one single byte, so
  // the offset need not stay a multiple of the glyph height.
  command(CMD_UP);
  command(CMD_LEFT);
  EXPECT_EQ(editorState().view.fontOffset, kSeabios8x16Offset + 256 - 16 - 1);
}

TEST_F(MainWindowTest, SizeKeysSwitchTheGlyphHeightAndKeepTheOffset) {
  openSeabios8x16();
  EditorState& s = editorState();
  command(CMD_SIZE_8X8);
  EXPECT_EQ(s.view.sizeChoice, IDC_SIZE_8X8);
  EXPECT_EQ(s.view.glyphHeight, 8);
  // Only the glyph height may change with the size; the table keeps starting at the same byte of
  // the file.
  EXPECT_EQ(s.view.fontOffset, kSeabios8x16Offset);
  settle();
  EXPECT_EQ(menuItemText(IDM_STATUS_SIZE), "8x8");
  command(CMD_SIZE_8X14);
  EXPECT_EQ(s.view.sizeChoice, IDC_SIZE_8X14);
  EXPECT_EQ(s.view.glyphHeight, 14);
  settle();
  EXPECT_EQ(menuItemText(IDM_STATUS_SIZE), "8x14");
  // The SeaBIOS 8x14 font lies at 33728.
  s.view.fontOffset = 33728;
  // The offset was written straight into the state, past the commands that would repaint, so the
  // client has to be invalidated by hand before its pixels are checked.
  WinInvalidateRegion(s.windows.mainClient, NULLHANDLE, FALSE);
  settle();
  // Code 0x41 sits in column 4, row 1 (4 * 16 + 1), and its rows start 0x41 * 14 = 910 bytes into
  // the font.
  EXPECT_TRUE(glyphDrawnAt(s.windows.mainClient, {4, 1}, original.data() + 33728 + 0x41 * 14, 14));
}

TEST_F(MainWindowTest, NavigationWithoutAFileDoesNothing) {
  openMainWindow();
  settle();
  // Runs through the ids as numbers, so it depends on the navigation commands lying between
  // CMD_LEFT and CMD_END. A command numbered outside that range is not covered here.
  for (unsigned id = CMD_LEFT; id <= CMD_END; ++id) command(id);
  EXPECT_EQ(editorState().view.fontOffset, 0u);
  command(CMD_SIZE_8X16);
  EXPECT_EQ(editorState().view.glyphHeight, 16);
}

TEST_F(MainWindowTest, F9PostsTheOpeningOfTheNineWindowBesideTheMainFrame) {
  openSeabios8x16();
  EditorState& s = editorState();
  command(CMD_NINE_WINDOW);
  // Posted, not sent: nothing exists until the queue is handled.
  EXPECT_EQ(s.windows.nineFrame, NULLHANDLE);
  settle();
  ASSERT_NE(s.windows.nineFrame, NULLHANDLE);
  ASSERT_NE(s.windows.nineClient, NULLHANDLE);
  EXPECT_EQ(PmWindowText(s.windows.nineFrame), "Escape - закрыть окно");
  const SWP main = positionOf(s.windows.mainFrame);
  const SWP nine = positionOf(s.windows.nineFrame);
  SWP max{};
  WinGetMaxPosition(s.windows.mainFrame, &max);
  // Beside the main frame if a second frame of the same width still fits, otherwise flush with the
  // right edge. With x 100 and width 400, a maximum width of 1024 gives 500, but one of 800 gives
  // 400, because 100 + 800 is too wide.
  const LONG expectedX = main.x + 2 * main.cx > max.cx ? max.cx - main.cx : main.x + main.cx;
  EXPECT_EQ(nine.x, expectedX);
  EXPECT_EQ(nine.y, main.y);
  EXPECT_EQ(nine.cx, main.cx);
  EXPECT_EQ(nine.cy, main.cy);

  // F9 again replaces the window with a new one.
  const HWND first = s.windows.nineFrame;
  command(CMD_NINE_WINDOW);
  // The old window goes while the command is being handled, but its successor is posted. Between
  // the two the handle must be null, not a leftover of the destroyed window.
  EXPECT_FALSE(WinIsWindow(hab, first));
  EXPECT_EQ(s.windows.nineFrame, NULLHANDLE);
  settle();
  EXPECT_NE(s.windows.nineFrame, NULLHANDLE);

  WinPostMsg(s.windows.mainClient, UM_CLOSE_NINE, MPVOID(), MPVOID());
  settle();
  EXPECT_EQ(s.windows.nineFrame, NULLHANDLE);
  EXPECT_EQ(s.windows.nineClient, NULLHANDLE);
}

TEST_F(MainWindowTest, TwoQueuedOpeningsLeaveOneNineWindow) {
  openSeabios8x16();
  EditorState& s = editorState();
  // Two F9 presses handled before the queue reaches their openings: the two
  // openings then arrive one after the other.
  WinSendMsg(s.windows.mainClient, UM_OPEN_NINE, MPVOID(), MPVOID());
  const HWND first = s.windows.nineFrame;
  ASSERT_NE(first, NULLHANDLE);
  WinSendMsg(s.windows.mainClient, UM_OPEN_NINE, MPVOID(), MPVOID());
  ASSERT_NE(s.windows.nineFrame, NULLHANDLE);
  EXPECT_NE(s.windows.nineFrame, first);
  EXPECT_FALSE(WinIsWindow(hab, first)) << "the earlier window must not stay open untracked";
  WinPostMsg(s.windows.mainClient, UM_CLOSE_NINE, MPVOID(), MPVOID());
  settle();
  EXPECT_EQ(s.windows.nineFrame, NULLHANDLE);
}

TEST_F(MainWindowTest, F9OpensNoWindowWhereNoRecordFits) {
  // 4096 bytes hold the 8x16 font and nothing after it.
  openWith("font.bin", std::vector<std::uint8_t>(4096, 0x18), IDC_SIZE_8X16, 0);
  command(CMD_NINE_WINDOW);
  // The opening is posted, so without this the null handles below would prove nothing.
  settle();
  EXPECT_EQ(editorState().windows.nineFrame, NULLHANDLE);
  EXPECT_EQ(editorState().windows.nineClient, NULLHANDLE);
}

TEST_F(MainWindowTest, MinimisingHidesTheNineWindowAndRestoringShowsIt) {
  openSeabios8x16();
  EditorState& s = editorState();
  command(CMD_NINE_WINDOW);
  settle();
  ASSERT_NE(s.windows.nineFrame, NULLHANDLE);
  // WM_SIZE carries the old size first and the new size second; a new size of 0 by 0 stands for
  // minimising. The main frame itself is not minimised, just its client told so.
  WinSendMsg(s.windows.mainClient, WM_SIZE, MPFROM2SHORT(kMainClientSide, kMainClientSide),
             MPFROM2SHORT(0, 0));
  EXPECT_FALSE(WinIsWindowVisible(s.windows.nineFrame));
  WinSendMsg(s.windows.mainClient, WM_SIZE, MPFROM2SHORT(0, 0),
             MPFROM2SHORT(kMainClientSide, kMainClientSide));
  EXPECT_TRUE(WinIsWindowVisible(s.windows.nineFrame));
}

// Sizing and maximising the main frame are undone at once: the frame keeps
// its fixed size and the client stays kMainClientSide square.
struct FrameChange {
  const char* name;
  // Left 0 in the maximise case, whose flags do not include SWP_SIZE.
  LONG cx, cy;
  ULONG fl;
};

// Found by GoogleTest through the argument's type; without it a failure would print the struct as
// raw bytes.
void PrintTo(const FrameChange& c, std::ostream* os) { *os << c.name; }
const FrameChange kFrameChanges[] = {
    {"OtherSize", 800, 700, SWP_SIZE},
    {"Maximise", 0, 0, SWP_MAXIMIZE},
};

// Adds the parameter interface to the existing fixture. TestWithParam would bring in a second
// ::testing::Test base beside the one MainWindowTest already has.
class FixedFrameTest : public MainWindowTest, public ::testing::WithParamInterface<FrameChange> {};

TEST_P(FixedFrameTest, KeepsTheFixedSize) {
  openSeabios8x16();
  EditorState& s = editorState();
  const SWP before = positionOf(s.windows.mainFrame);
  WinSetWindowPos(s.windows.mainFrame, NULLHANDLE, 0, 0, GetParam().cx, GetParam().cy,
                  GetParam().fl);
  settle();
  const SWP after = positionOf(s.windows.mainFrame);
  EXPECT_EQ(after.fl & SWP_MAXIMIZE, 0u);
  EXPECT_EQ(after.cx, before.cx);
  EXPECT_EQ(after.cy, before.cy);
  RECTL client{};
  WinQueryWindowRect(s.windows.mainClient, &client);
  // A window's own rectangle starts at 0, 0, so its right and top edges are the client's width and
  // height.
  EXPECT_EQ(client.xRight, kMainClientSide);
  EXPECT_EQ(client.yTop, kMainClientSide);
}

INSTANTIATE_TEST_SUITE_P(MainFrame, FixedFrameTest, ::testing::ValuesIn(kFrameChanges),
                         [](const ::testing::TestParamInfo<FrameChange>& info) {
                           // Becomes part of the test's name, so the names in the table must be
                           // unique and free of spaces and punctuation.
                           return std::string(info.param.name);
                         });

TEST_F(MainWindowTest, MenusEnableWhatTheRomImageAllows) {
  openSeabios8x16();
  const HWND client = editorState().windows.mainClient;
  const HWND menu = WinWindowFromID(editorState().windows.mainFrame, FID_MENU);
  // Enabling is worked out when a submenu is about to open, so the message is sent by hand for the
  // submenu under test, and again after the state changes.
  WinSendMsg(client, WM_INITMENU, MPFROMSHORT(IDM_OPTIONS), MPFROMHWND(menu));
  EXPECT_TRUE(menuItemEnabled(IDM_VIEW));
  EXPECT_FALSE(menuItemEnabled(IDM_VIOTBL));
  EXPECT_TRUE(menuItemEnabled(IDM_ROM_ADDRESSING));  // 0x55 0xAA at the start
  EXPECT_TRUE(menuItemEnabled(IDM_CHECKSUM));
  // The recoding procedure may or may not be present where the test runs, so the item is compared
  // with the state instead of a fixed value.
  EXPECT_EQ(menuItemEnabled(IDM_RECODE), editorState().tools.recodeProc != nullptr);
  WinSendMsg(client, WM_INITMENU, MPFROMSHORT(IDM_FILE), MPFROMHWND(menu));
  EXPECT_TRUE(menuItemEnabled(IDM_SAVE));
  EXPECT_TRUE(menuItemEnabled(IDM_LOAD_FONT));  // 29632 + 4096 <= 39936
  // Far enough on, no whole font fits any more.
  editorState().view.fontOffset = 39936 - 4095;
  // At 35841 a 4096-byte font would end at 39937, one byte past the end of the image.
  WinSendMsg(client, WM_INITMENU, MPFROMSHORT(IDM_FILE), MPFROMHWND(menu));
  EXPECT_FALSE(menuItemEnabled(IDM_LOAD_FONT));
  EXPECT_FALSE(menuItemEnabled(IDM_UNLOAD_FONT));
  EXPECT_TRUE(menuItemEnabled(IDM_OPEN));
}

TEST_F(MainWindowTest, ToolDialogsRunBesideTheMainFrameAndRefreshAfterwards) {
  openSeabios8x16();
  EditorState& s = editorState();
  SWP placed{};
  PmSetModalHook([&](const PmModalInfo& info) {
    if (info.kind == PmModalInfo::Dialog && info.templateId == IDD_VIEW) {
      WinQueryWindowPos(info.hwnd, &placed);
      // The handle is published while the dialog runs and must be null again once the command
      // returns.
      EXPECT_EQ(s.windows.activeDialog, info.hwnd);
    }
    // Ended by the layer itself: only the placement matters here.
    WinDismissDlg(info.hwnd, DID_CANCEL);
  });
  // Returns after the modal dialog has ended, so the hook has already filled in the placement.
  command(IDM_VIEW);
  EXPECT_EQ(s.windows.activeDialog, NULLHANDLE);
  const SWP main = positionOf(s.windows.mainFrame);
  SWP max{};
  WinGetMaxPosition(s.windows.mainFrame, &max);
  // A width of 0 means the hook did not see the dialog, and the comparisons below would be about
  // nothing.
  ASSERT_GT(placed.cx, 0) << "the view settings dialog ran";
  // Right of the main frame, or pushed back to the right edge. With the frame ending at 700 and a
  // dialog 200 wide, a maximum width of 800 gives 600.
  const LONG expectedX =
      main.x + main.cx + placed.cx > max.cx ? max.cx - placed.cx : main.x + main.cx;
  EXPECT_NEAR(placed.x, expectedX, kShownFrameSlack);
  EXPECT_EQ(placed.y, main.y);
}

TEST_F(MainWindowTest, UserActivationOfADialogIsForwardedToIt) {
  openSeabios8x16();
  EditorState& s = editorState();
  bool forwarded = false;
  PmSetModalHook([&](const PmModalInfo& info) {
    // While the About box runs, the 9xN window's request reaches the main
    // client, which passes it on to the dialog.
    WinPostMsg(s.windows.mainClient, UM_ACTIVATE_DIALOG, MPVOID(), MPVOID());
    // The request was posted, so the queue has to be run here, while the dialog is still open.
    PmProcessPending();
    forwarded = WinQueryActiveWindow(HWND_DESKTOP) == info.hwnd;
    PmPressEscape(info.hwnd);
  });
  command(IDM_ABOUT);
  // Checked outside the hook, so the test also fails if the hook did not run.
  EXPECT_TRUE(forwarded);
  EXPECT_EQ(s.windows.activeDialog, NULLHANDLE);
}

}  // namespace

namespace {

TEST_F(MainWindowTest, OpeningTheFileMenuListsTheHistory) {
  openSeabios8x16();
  EditorState& s = editorState();
  s.profile.history[0] = defaultHistoryEntry();
  s.profile.history[0].fileName = "/tmp/first.bin";
  s.profile.history[1] = defaultHistoryEntry();
  s.profile.history[1].fileName = "/tmp/second.bin";
  const HWND menu = WinWindowFromID(s.windows.mainFrame, FID_MENU);
  // The names were put straight into the profile; the menu picks them up when this message
  // arrives.
  WinSendMsg(s.windows.mainClient, WM_INITMENU, MPFROMSHORT(IDM_FILE), MPFROMHWND(menu));
  // Each name behind its digit mnemonic.
  EXPECT_EQ(menuItemText(IDM_HISTORY_FIRST), "~1 /tmp/first.bin");
  EXPECT_EQ(menuItemText(IDM_HISTORY_FIRST + 1), "~2 /tmp/second.bin");
  EXPECT_EQ(menuItemText(IDM_HISTORY_FIRST + 2), "");
}

TEST_F(MainWindowTest, DestroyingTheMainWindowWritesThePosition) {
  openSeabios8x16();
  EditorState& s = editorState();
  WinSetWindowPos(s.windows.mainFrame, NULLHANDLE, 40, 30, 0, 0, SWP_MOVE);
  settle();
  SWP placed{};
  // Asks for the position actually reached, which need not be exactly the 40, 30 requested.
  WinQueryWindowPos(s.windows.mainFrame, &placed);
  WinDestroyWindow(s.windows.mainFrame);
  // The handles are dead after the destruction, so they are cleared from the shared state.
  s.windows.mainFrame = s.windows.mainClient = NULLHANDLE;
  const HINI profile = PrfOpenProfile(hab, "pmVexa.ini");
  ASSERT_NE(profile, NULLHANDLE);
  std::int32_t position[2] = {-1, -1};
  // Holds the buffer size on the way in and the stored size on the way out: two 4-byte integers, 8
  // bytes.
  ULONG length = sizeof position;
  ASSERT_TRUE(PrfQueryProfileData(profile, s.profile.appTitle.c_str(),
                                  s.profile.windowPosKey.c_str(), position, &length));
  PrfCloseProfile(profile);
  EXPECT_EQ(length, 8u);
  EXPECT_EQ(position[0], placed.x);
  EXPECT_EQ(position[1], placed.y);
}

}  // namespace
