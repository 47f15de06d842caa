// The VIOTBL chooser run for real on the offscreen platform: the list of
// code pages, the size buttons, the offsets shown and what stays chosen.
#include "dialogs/viotbl_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "state/editor_state.h"
#include "platform/testing/pm_testing.h"
#include "resources/ids.h"
#include "tests/support/program_fixture.h"
#include "tests/dialogs/dialog_runner.h"
#include "tests/support/vio_bytes.h"
#include "state/vio_directory.h"
#include "core/font/view_codes.h"

namespace {

// Each test sets a code page and size in the editor state, loads the directory from the bytes
// built here, then drives the dialog from a callback while it runs. Expected offsets come from the
// same built bytes, so they follow the layout of the file.
class ViotblDialogTest : public ProgramTest {
 protected:
  // Code pages 437, 850 and 866, each in 8x8, 8x14 and 8x16; 850 also has a
  // 9x16 font. Entry k of the file: bytes.entryPos[k].
  void SetUp() override {
    ProgramTest::SetUp();
    bytes = vioFile(6, {{40, 437, 8, 8}, {40, 437, 8, 14}, {40, 437, 8, 16},   // 0-2
                        {40, 850, 8, 8}, {40, 850, 8, 14}, {40, 850, 8, 16},   // 3-5
                        {40, 850, 9, 16},                                      // 6
                        {40, 866, 8, 8}, {40, 866, 8, 14}, {40, 866, 8, 16}}); // 7-9
    EditorState& s = editorState();
    // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without its
    // file.
    ASSERT_TRUE(s.file.bytes.assign(bytes.data(), bytes.size));
  }
  void TearDown() override {
    releaseVioDirectory();
    ProgramTest::TearDown();
  }
  // The offset the dialog should show for an entry: 24 bytes past the entry's own position.
  std::uint32_t font(int entry) const { return bytes.entryPos[entry] + 24; }
  static std::string listItem(HWND dialog, int index) {
    char text[32] = {};
    WinSendDlgItemMsg(dialog, IDC_VT_LIST, LM_QUERYITEMTEXT,
                      MPFROM2SHORT(static_cast<USHORT>(index), sizeof text), MPFROMP(text));
    return text;
  }
  // The cast to SHORT keeps the sign, so a list with nothing selected gives -1 rather than 65535.
  static int selection(HWND dialog) {
    return static_cast<SHORT>(SHORT1FROMMR(WinSendDlgItemMsg(
        dialog, IDC_VT_LIST, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), MPVOID())));
  }
  VioBytes bytes;
};

TEST_F(ViotblDialogTest, ListsTheCodePagesInFileOrderWithTheChosenOffsets) {
  EditorState& s = editorState();
  s.view.vioCodePage = 850;
  s.view.sizeChoice = kSize8x16;
  loadVioDirectory();
  // The directory counts code pages, not entries: ten entries give three.
  ASSERT_EQ(s.vio.count(), 3);
  // Starts from a value other than the one expected at the end, so the last check proves that the
  // size button changed it.
  s.view.nineChoice = kNineAfterFont;
  runDialogWith(IDD_VIOTBL, viotblDialogProc, [&](HWND dialog) {
    ASSERT_EQ(LONGFROMMR(WinSendDlgItemMsg(dialog, IDC_VT_LIST, LM_QUERYITEMCOUNT, MPVOID(), MPVOID())), 3u);
    EXPECT_EQ(listItem(dialog, 0), "437");
    EXPECT_EQ(listItem(dialog, 1), "850");
    EXPECT_EQ(listItem(dialog, 2), "866");
    EXPECT_EQ(selection(dialog), 1);
    EXPECT_TRUE(isChecked(dialog, IDC_VT_8X16));
    EXPECT_EQ(controlText(dialog, IDC_VT_8_OFFSET), std::to_string(font(5)));
    EXPECT_EQ(controlText(dialog, IDC_VT_9_OFFSET), std::to_string(font(6)));

    PmPressButton(dialog, IDC_VT_8X14);  // 850 has no 9x14
    EXPECT_EQ(controlText(dialog, IDC_VT_8_OFFSET), std::to_string(font(4)));
    EXPECT_EQ(controlText(dialog, IDC_VT_9_OFFSET), "0");
    // Ends the dialog; the checks below it read what stays in the editor state.
    PmPressButton(dialog, IDC_VT_OK);
  });
  EXPECT_EQ(s.view.vioCodePage, 850);
  EXPECT_EQ(s.view.sizeChoice, kSize8x14);
  EXPECT_EQ(s.view.glyphHeight, 14);
  EXPECT_EQ(s.view.fontOffset, font(4));
  EXPECT_EQ(s.view.nineOffset, 0u);
  EXPECT_EQ(s.view.nineChoice, kNineAnywhere);
}

TEST_F(ViotblDialogTest, EscapeAfterChoosingAnotherCodePageKeepsIt) {
  EditorState& s = editorState();
  s.view.vioCodePage = 437;
  s.view.sizeChoice = kSize8x8;
  loadVioDirectory();
  runDialogWith(IDD_VIOTBL, viotblDialogProc, [&](HWND dialog) {
    EXPECT_EQ(selection(dialog), 0);
    EXPECT_TRUE(isChecked(dialog, IDC_VT_8X8));
    // Index 2 is 866, and with 8x8 still chosen that means entry 7. The offset follows the
    // selection at once, without OK.
    WinSendDlgItemMsg(dialog, IDC_VT_LIST, LM_SELECTITEM, MPFROMSHORT(2), MPFROMSHORT(TRUE));
    EXPECT_EQ(controlText(dialog, IDC_VT_8_OFFSET), std::to_string(font(7)));
    PmPressEscape(dialog);
  });
  // Escape closes the dialog but does not bring back 437: the choice took effect when it was made.
  EXPECT_EQ(s.view.vioCodePage, 866);
  EXPECT_EQ(s.view.fontOffset, font(7));
  EXPECT_EQ(s.view.glyphHeight, 8);
}

TEST_F(ViotblDialogTest, ACodePageOutsideTheDirectorySelectsTheFirst) {
  EditorState& s = editorState();
  s.view.sizeChoice = kSize8x14;
  loadVioDirectory();
  // Set after the directory is loaded, so the dialog itself meets the unknown code page, whatever
  // loading does with this field.
  s.view.vioCodePage = 1251;
  runDialogWith(IDD_VIOTBL, viotblDialogProc, [&](HWND dialog) {
    EXPECT_EQ(selection(dialog), 0);
    EXPECT_TRUE(isChecked(dialog, IDC_VT_8X14));
    EXPECT_EQ(controlText(dialog, IDC_VT_8_OFFSET), std::to_string(font(1)));
    // "OK" is a plain push button: Enter does not end the dialog.
    PmPressEnter(dialog);
    // Lets anything Enter has posted be handled first; otherwise the dialog could still be visible
    // merely because its closing was pending.
    PmProcessPending();
    EXPECT_TRUE(WinIsWindowVisible(dialog));
    PmPressButton(dialog, IDC_VT_OK);
  });
  // The fallback is stored too: 437 replaces 1251.
  EXPECT_EQ(s.view.vioCodePage, 437);
  EXPECT_EQ(s.view.fontOffset, font(1));
}

}  // namespace
