// The mouse wheel over the main table and over the 9xN window: a notch
// does what Up and Down do there, the offset one glyph of the shape (16
// bytes of the 8x16 font, 64 of a 16x32 one).
#include <gtest/gtest.h>

#include "core/font/font_size.h"
#include "resources/ids.h"
#include "state/editor_state.h"
#include "tests/views/main_window_helpers.h"

namespace {

class Wheel : public MainWindowTest {
 protected:
  void notch(HWND window, USHORT direction) {
    WinSendMsg(window, WM_VSCROLL, MPVOID(), MPFROM2SHORT(0, direction));
    settle();
  }
};

TEST_F(Wheel, OverTheMainTableMovesTheOffsetByOneGlyph) {
  openSeabios8x16();
  EditorState& s = editorState();
  const std::uint32_t start = s.view.fontOffset;
  notch(s.windows.mainClient, SB_LINEDOWN);
  EXPECT_EQ(s.view.fontOffset, start + 16);
  notch(s.windows.mainClient, SB_LINEDOWN);
  notch(s.windows.mainClient, SB_LINEUP);
  EXPECT_EQ(s.view.fontOffset, start + 16);
  // A glyph of another shape: 16x32, 64 bytes.
  s.view.sizeChoice = sizeChoiceOfShape(16, 32);
  normaliseGlyphSize(s);
  notch(s.windows.mainClient, SB_LINEDOWN);
  EXPECT_EQ(s.view.fontOffset, start + 16 + 64);
  // At the start of the file it stops, as Up does.
  s.view.fontOffset = 0;
  notch(s.windows.mainClient, SB_LINEUP);
  EXPECT_EQ(s.view.fontOffset, 0u);
}

TEST_F(Wheel, OverTheNineWindowDoesWhatItsUpAndDownDo) {
  openSeabios8x16();
  EditorState& s = editorState();
  WinSendMsg(s.windows.mainClient, WM_COMMAND, MPFROMSHORT(CMD_NINE_WINDOW), MPVOID());
  settle();
  ASSERT_NE(s.windows.nineClient, NULLHANDLE);
  const std::uint32_t start = s.view.nineOffset;
  WinSendMsg(s.windows.nineClient, WM_COMMAND, MPFROMSHORT(CMD_DOWN), MPVOID());
  settle();
  const std::uint32_t afterDown = s.view.nineOffset;
  ASSERT_NE(afterDown, start) << "Down moves the 9xN offset";
  WinSendMsg(s.windows.nineClient, WM_COMMAND, MPFROMSHORT(CMD_UP), MPVOID());
  settle();
  ASSERT_EQ(s.view.nineOffset, start);
  notch(s.windows.nineClient, SB_LINEDOWN);
  EXPECT_EQ(s.view.nineOffset, afterDown);
  notch(s.windows.nineClient, SB_LINEUP);
  EXPECT_EQ(s.view.nineOffset, start);
  EXPECT_EQ(s.view.fontOffset, kSeabios8x16Offset) << "the main view stays";
}

}  // namespace
