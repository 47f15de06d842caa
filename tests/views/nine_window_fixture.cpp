/*
 * Gives the 9xN window tests two real windows: a plain main window whose procedure records
 * messages, and the 9xN window under test. SetUp creates the first and enters it in the editor
 * state, and openNine then adds the second, so messages posted to mainClient end up in received().
 * Tests drive the window through send, which drains the queue before returning, so results can be
 * checked at once.
 */
#include "tests/views/nine_window_fixture.h"

#include "platform/testing/pm_testing.h"
#include "resources/ids.h"
#include "core/table/glyph_grid.h"

namespace {
MRESULT recordingProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
}

// The list is static and outlives a single test, so SetUp empties it before creating windows.
std::vector<PostedMessage>& NineWindowTest::received() {
  static std::vector<PostedMessage> messages;
  return messages;
}

namespace {
MRESULT recordingProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  // Only msg and mp1 are kept; mp2 is dropped. Lower messages get default handling, so the frame
  // still behaves normally.
  if (msg >= WM_USER) {
    NineWindowTest::received().push_back({msg, LONGFROMMP(mp1)});
    return MRFROMLONG(0);
  }
  return WinDefWindowProc(window, msg, mp1, mp2);
}

// Sizes a frame so that its client is kMainClientSide square and puts it at (x, y).
// The decoration can only be measured once the frame is shown, so the size
// is set, measured and corrected.
void fitFrame(HWND frame, HWND client, LONG x, LONG y) {
  LONG cx = kMainClientSide, cy = kMainClientSide;
  for (int round = 0; round < 3; ++round) {
    WinSetWindowPos(frame, HWND_TOP, x, y, cx, cy, SWP_SIZE | SWP_MOVE | SWP_SHOW);
    PmProcessPending();
    SWP outer{};
    RECTL inner{};
    WinQueryWindowPos(frame, &outer);
    WinQueryWindowRect(client, &inner);
    if (inner.xRight - inner.xLeft == kMainClientSide &&
        inner.yTop - inner.yBottom == kMainClientSide)
      return;
    // Outer minus inner size is the decoration: a client 10 short of its frame asks for
    // kMainClientSide + 10 next round. The third round's correction is never applied, so two must
    // suffice.
    cx = kMainClientSide + outer.cx - (inner.xRight - inner.xLeft);
    cy = kMainClientSide + outer.cy - (inner.yTop - inner.yBottom);
  }
  ADD_FAILURE() << "the client did not become " << kMainClientSide << " square";
}
}  // namespace

void NineWindowTest::SetUp() {
  ProgramTest::SetUp();
  received().clear();
  ASSERT_TRUE(WinRegisterClass(hab, "nineTestMain", recordingProc, 0, 0));
  ULONG flags = FCF_TITLEBAR | FCF_DLGBORDER;
  HWND client = NULLHANDLE;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "nineTestMain", "main", 0,
                                  NULLHANDLE, 0, &client);
  ASSERT_NE(frame, NULLHANDLE);
  editorState().windows.mainFrame = frame;
  editorState().windows.mainClient = client;
  fitFrame(frame, client, 100, 100);
  pump();
}

HWND NineWindowTest::openNine(LONG x, LONG y) {
  ULONG flags = FCF_TITLEBAR | FCF_MENU | FCF_DLGBORDER | FCF_ACCELTABLE;
  HWND client = NULLHANDLE;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "nineWindow", "9xN", 0,
                                  NULLHANDLE, ID_NINE_WINDOW, &client);
  EditorState& s = editorState();
  s.windows.nineFrame = frame;
  // A refused window leaves both handles null, in the state and in the fixture.
  s.windows.nineClient = frame ? client : NULLHANDLE;
  nineFrame = s.windows.nineFrame;
  nineClient = s.windows.nineClient;
  if (frame) fitFrame(frame, client, x, y);
  pump();
  return frame;
}

MPARAM NineWindowTest::atCell(int column, int row) {
  // Rows count down from the top while y grows upward: code 0x54 is column 5, row 4, so x is 6
  // cells + 13 and y 11 cells + 13. Column or row -1 hits the labels.
  return MPFROM2SHORT(static_cast<USHORT>((column + 1) * kCellSize + 13),
                      static_cast<USHORT>((15 - row) * kCellSize + 13));
}

MRESULT NineWindowTest::send(ULONG msg, MPARAM mp1, MPARAM mp2) {
  MRESULT result = WinSendMsg(nineClient, msg, mp1, mp2);
  pump();
  return result;
}

std::string NineWindowTest::menuText(ULONG id) {
  char text[64] = {};
  HWND menu = WinWindowFromID(nineFrame, FID_MENU);
  WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<USHORT>(id), sizeof text),
             MPFROMP(text));
  return text;
}

ULONG NineWindowTest::pixel(LONG x, LONG y) { return PmBackingPixel(nineClient, x, y); }
