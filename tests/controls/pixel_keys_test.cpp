// The pixel editor from the keyboard: the grid has the focus, arrows move a
// red-framed pixel cursor, Space toggles the pixel under it, Enter and
// Escape go on to the dialog.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/testing/pm_testing.h"
#include "tests/support/editor_dialog_fixture.h"
#include "tests/support/nine_test_data.h"

namespace {

constexpr ULONG kRed = 0xFF0000;
constexpr ULONG kLine = 0x00FFFF;

class PixelKeys : public EditorDialogTest {
 protected:
  void SetUp() override {
    EditorDialogTest::SetUp();
    std::vector<std::uint8_t> bytes = ninetest::fontAndRecords({});
    std::memset(bytes.data() + 0x41 * 16, 0, 16);
    bytes[0x41 * 16 + 1] = 0x40;  // row 1, column 1 set
    ninetest::installFile(bytes);
    editorState().view.markedCell = 0x41;
  }
  static MRESULT key(HWND dialog, USHORT vk, USHORT flags = 0) {
    return WinSendMsg(grid(dialog), WM_CHAR, MPFROM2SHORT(KC_VIRTUALKEY | flags, 1),
                      MPFROM2SHORT(vk == VK_SPACE ? ' ' : 0, vk));
  }
  static std::uint8_t pixel(int column, int row) {
    return editorState().glyphEditor.pixels[row * 8 + column];
  }
  // The top grid line over pixel (column, row).
  static ULONG topLine(HWND dialog, int column, int row) {
    const LONG s = cellSize(dialog);
    return PmBackingPixel(grid(dialog), column * s + s / 2, (16 - row) * s);
  }
};

TEST_F(PixelKeys, ArrowsMoveTheCursorAndSpaceTogglesItsPixel) {
  runEditor(glyphEditorProc, [](HWND dialog) {
    WinUpdateWindow(grid(dialog));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), grid(dialog)) << "the keys go to the grid";
    EXPECT_EQ(topLine(dialog, 0, 0), kRed);
    EXPECT_TRUE(LONGFROMMR(key(dialog, VK_RIGHT)));
    EXPECT_TRUE(LONGFROMMR(key(dialog, VK_DOWN)));
    EXPECT_EQ(topLine(dialog, 0, 0), kLine) << "the old frame is gone";
    EXPECT_EQ(topLine(dialog, 1, 1), kRed);
    key(dialog, VK_SPACE);
    EXPECT_EQ(pixel(1, 1), 0) << "the set pixel is cleared";
    key(dialog, VK_SPACE, KC_PREVDOWN);  // the held key's repeat
    EXPECT_EQ(pixel(1, 1), 0);
    key(dialog, VK_LEFT);
    key(dialog, VK_LEFT);  // stops at column 0
    key(dialog, VK_SPACE);
    EXPECT_EQ(pixel(0, 1), 1);
    for (int i = 0; i < 20; ++i) key(dialog, VK_DOWN);  // stops at the last row
    key(dialog, VK_SPACE);
    EXPECT_EQ(pixel(0, 15), 1);
    // Enter is not the grid's: it goes on to the dialog, which saves.
    EXPECT_FALSE(LONGFROMMR(key(dialog, VK_NEWLINE)));
    PmPressEnter(dialog);
  });
  const EditorState& s = editorState();
  EXPECT_TRUE(s.file.fileModified);
  EXPECT_EQ(s.file.bytes.data()[0x41 * 16 + 1], 0x80);
  EXPECT_EQ(s.file.bytes.data()[0x41 * 16 + 15], 0x80);
}

TEST_F(PixelKeys, EscapeAfterKeyEditsLeavesTheFileAlone) {
  runEditor(glyphEditorProc, [](HWND dialog) {
    key(dialog, VK_SPACE);
    EXPECT_FALSE(LONGFROMMR(key(dialog, VK_ESC)));
    PmPressEscape(dialog);
  });
  EXPECT_FALSE(editorState().file.fileModified);
  EXPECT_EQ(editorState().file.bytes.data()[0x41 * 16], 0x00);
}

TEST_F(PixelKeys, AStrokeMovesTheCursorToItsFirstPixel) {
  runEditor(glyphEditorProc, [](HWND dialog) {
    const LONG s = cellSize(dialog);
    sendToGrid(dialog, WM_BUTTON1DOWN, atPixel(s, 16, 5, 3));
    sendToGrid(dialog, WM_BUTTON1UP, atPixel(s, 16, 5, 3));
    key(dialog, VK_SPACE);
    EXPECT_EQ(pixel(5, 3), 0) << "set by the click, cleared by Space";
    EXPECT_EQ(topLine(dialog, 5, 3), kRed);
    PmPressEscape(dialog);
  });
}

}  // namespace
