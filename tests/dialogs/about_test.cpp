// The About box: its template, how it ends, and taking the activation back.
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include "dialogs/about.h"
#include "state/editor_state.h"
#include "state/user_messages.h"
#include "platform/testing/pm_testing.h"
#include "resources/ids.h"
#include "resources/resource_parts.h"
#include "tests/support/program_fixture.h"

namespace {

// Drives the real About box through its modal loop and checks its texts, layout, ways of ending
// and activation. A test opens the main window first, since the dialog is loaded with the main
// client window as owner, then passes a callback to runAbout. The callback runs from the modal
// hook while the box is up, copies what it needs into the test's locals and ends the box. The
// checks on those copies follow after the dialog is destroyed. The resource test at the end loads
// the bitmaps directly, without a dialog.
class AboutTest : public ProgramTest {
 protected:
  // Runs the About dialog as the main window does and hands it to `act` once it
  // is up; returns once the dialog has ended, telling whether it was shown.
  bool runAbout(const std::function<void(HWND)>& act) {
    bool shown = false;
    // The hook has to be in place before WinProcessDlg, which returns only once the dialog is
    // dismissed, so `act` must end the box. `shown` keeps `act` to a single call.
    PmSetModalHook([&](const PmModalInfo& m) {
      if (m.kind != PmModalInfo::Dialog || shown) return;
      shown = true;
      act(m.hwnd);
    });
    HWND dialog = WinLoadDlg(HWND_DESKTOP, editorState().windows.mainClient, aboutDialogProc,
                             NULLHANDLE, IDD_ABOUT, nullptr);
    // EXPECT instead of ASSERT, because gtest's fatal checks need a function returning void; the
    // next line leaves by hand.
    EXPECT_NE(dialog, NULLHANDLE);
    if (dialog == NULLHANDLE) return false;
    editorState().windows.activeDialog = dialog;
    WinProcessDlg(dialog);
    // Dismissing a dialog only hides it and ends the loop, so the window is destroyed separately.
    WinDestroyWindow(dialog);
    editorState().windows.activeDialog = NULLHANDLE;
    return shown;
  }
};

TEST_F(AboutTest, ShowsTitleAndFourLines) {
  openMainWindow();
  std::string caption;
  std::string lines[4];
  ASSERT_TRUE(runAbout([&](HWND dialog) {
    caption = PmWindowText(dialog);
    const ULONG ids[4] = {IDC_ABOUT_LINE1, IDC_ABOUT_LINE2, IDC_ABOUT_LINE3, IDC_ABOUT_LINE4};
    // Copied as strings here, because the controls no longer exist when runAbout returns.
    for (int i = 0; i < 4; ++i) lines[i] = PmWindowText(WinWindowFromID(dialog, ids[i]));
    EXPECT_EQ(PmWindowText(WinWindowFromID(dialog, DID_OK)), "OK");
    EXPECT_NE(WinWindowFromID(dialog, IDC_ABOUT_BITMAP), NULLHANDLE);
    PmPressEnter(dialog);
  }));
  EXPECT_EQ(caption, "Информация о программе");
  EXPECT_EQ(lines[0], "pmVexa");
  for (const std::string& line : lines) EXPECT_FALSE(line.empty());
}

// The version of project() in CMakeLists.txt, the one place it is written.
std::string projectVersion() {
  std::ifstream in(std::filesystem::path(PMVEXA_SOURCE_DIR) / "CMakeLists.txt");
  std::stringstream text;
  text << in.rdbuf();
  std::smatch match;
  // A named string, since the match holds iterators into it; "VERSION 1.2.3" would yield "1.2.3".
  // A file that can't be read gives an empty text and so an empty result, which the caller asserts
  // against.
  const std::string all = text.str();
  if (!std::regex_search(all, match, std::regex(R"(project\(pmVexa VERSION ([0-9.]+))"))) return {};
  return match[1];
}

TEST_F(AboutTest, ShowsTheProjectVersionInBothLanguages) {
  const std::string version = projectVersion();
  ASSERT_FALSE(version.empty());
  openMainWindow();
  std::string line;
  ASSERT_TRUE(runAbout([&](HWND dialog) {
    line = PmWindowText(WinWindowFromID(dialog, IDC_ABOUT_LINE2));
    PmPressEnter(dialog);
  }));
  EXPECT_EQ(line, "Версия " + version);
  // The box shows the Russian text, so the English one is read from its table. Without an entry
  // for this line `english` stays empty and the comparison fails.
  std::string english;
  for (ULONG i = 0; i < englishDialogTextCount; ++i)
    if (englishDialogTexts[i].owner == IDD_ABOUT && englishDialogTexts[i].item == IDC_ABOUT_LINE2)
      english = englishDialogTexts[i].text;
  EXPECT_EQ(english, "Version " + version);
}

// The picture is shown whole: its control lies inside the dialog, left of
// the text, and is as big as the picture it shows.
TEST_F(AboutTest, PictureFitsInsideTheDialog) {
  openMainWindow();
  ASSERT_TRUE(runAbout([&](HWND dialog) {
    RECTL box{};
    SWP picture{}, line{};
    ASSERT_TRUE(WinQueryWindowRect(dialog, &box));
    ASSERT_TRUE(WinQueryWindowPos(WinWindowFromID(dialog, IDC_ABOUT_BITMAP), &picture));
    ASSERT_TRUE(WinQueryWindowPos(WinWindowFromID(dialog, IDC_ABOUT_LINE1), &line));
    // Window coordinates start at the bottom left, so y is the lower edge and y + cy the upper
    // one, compared with the height in yTop.
    EXPECT_GT(picture.y, 0);
    EXPECT_LT(picture.y + picture.cy, box.yTop);
    EXPECT_GT(picture.x, 0);
    EXPECT_LT(picture.x + picture.cx, line.x);
    EXPECT_GT(picture.cy, box.yTop / 2);  // a picture, not a thumbnail
    const SIZEL shown = PmShownBitmapSize(WinWindowFromID(dialog, IDC_ABOUT_BITMAP));
    EXPECT_EQ(shown.cx, picture.cx);
    EXPECT_EQ(shown.cy, picture.cy);
    PmPressEnter(dialog);
  }));
}

struct EndCase {
  const char* name;
  // A plain function pointer is enough because the answers below capture nothing.
  void (*answer)(HWND);
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

const EndCase kEnds[] = {
    {"OkButton", [](HWND d) { PmPressButton(d, DID_OK); }},
    {"Enter", [](HWND d) { PmPressEnter(d); }},
    {"Escape", [](HWND d) { PmPressEscape(d); }},
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's own.
class AboutEndTest : public AboutTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AboutEndTest, EndsTheBoxAfterOtherCommandsWereIgnored) {
  openMainWindow();
  bool stillOpenAfterOtherCommand = false;
  ASSERT_TRUE(runAbout([&](HWND dialog) {
    WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(1234), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
    PmProcessPending();
    // Read before the answer is given, since ending the box hides it as well.
    stillOpenAfterOtherCommand = WinIsWindowVisible(dialog) != FALSE;
    GetParam().answer(dialog);
  }));
  EXPECT_TRUE(stillOpenAfterOtherCommand);
}

INSTANTIATE_TEST_SUITE_P(Table, AboutEndTest, ::testing::ValuesIn(kEnds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutTest, TakesTheActivationBackWhenAsked) {
  openMainWindow();
  HWND activeAfter = NULLHANDLE;
  HWND self = NULLHANDLE;
  ASSERT_TRUE(runAbout([&](HWND dialog) {
    self = dialog;
    // The main frame is activated first, so that the dialog being active afterwards can only come
    // from the posted message.
    WinSetActiveWindow(HWND_DESKTOP, editorState().windows.mainFrame);
    WinPostMsg(dialog, UM_ACTIVATE_DIALOG, MPVOID(), MPVOID());
    // The message is posted, not sent, so it has to be processed before the active window is
    // queried.
    PmProcessPending();
    activeAfter = WinQueryActiveWindow(HWND_DESKTOP);
    PmPressEscape(dialog);
  }));
  EXPECT_EQ(activeAfter, self);
}

TEST_F(AboutTest, IconAndPictureAreInTheResources) {
  openMainWindow();
  HPS ps = WinGetPS(editorState().windows.mainClient);
  for (ULONG id : {ID_MAIN_WINDOW, IDB_ABOUT}) {
    HBITMAP bitmap = GpiLoadBitmap(ps, NULLHANDLE, id, 0, 0);
    // A non-fatal check, so both ids are tried and the presentation space is still released.
    EXPECT_NE(bitmap, NULLHANDLE) << id;
    if (bitmap != NULLHANDLE) GpiDeleteBitmap(bitmap);
  }
  WinReleasePS(ps);
}

}  // namespace
