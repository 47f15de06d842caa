// Closing, opening and saving with unsaved changes: the file-changed
// prompts, their answers, and what a failed save keeps.
#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <filesystem>
#include <string>

#include "state/editor_state.h"
#include "resources/ids.h"
#include "tests/views/main_window_helpers.h"

namespace {

void command(unsigned id) {
  WinSendMsg(editorState().windows.mainClient, WM_COMMAND, MPFROMSHORT(static_cast<USHORT>(id)),
             MPFROM2SHORT(CMDSRC_MENU, FALSE));
}

// A small working file: 2048 bytes, a whole 8x8 font of glyph g filled with g.
std::vector<std::uint8_t> smallFont(std::uint8_t salt) {
  std::vector<std::uint8_t> bytes(2048);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i / 8 + salt);
  return bytes;
}

class PromptTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    openWith("work.bin", smallFont(0), IDC_SIZE_8X8, 0);
    // One edit in memory: glyph 1's first row.
    editorState().file.bytes.data()[8] = 0xA5;
    editorState().file.fileModified = true;
    script.install();
  }

  // Makes the next save fail: the folder of the working file disappears.
  void breakTheFolder() {
    const std::string gone = (folder / "gone" / "work.bin").string();
    editorState().file.name = gone;
  }

  void close() { WinSendMsg(editorState().windows.mainClient, WM_CLOSE, MPVOID(), MPVOID()); }
};

struct CloseCase {
  const char* name;
  ULONG button;       // answer to the exit prompt; 0 = Escape
  bool quits;
  bool savedOnDisk;
  int modifiedAfter;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

// 252 save and quit, 253 quit without saving, 254 and Escape stay.
const CloseCase kCloseCases[] = {
    {"SaveAndExit", IDC_SAVE_AND_EXIT, true, true, 0},
    {"ExitWithoutSaving", IDC_EXIT_NO_SAVE, true, false, 1},
    {"Cancel", IDC_EXIT_CANCEL, false, false, 1},
    {"Escape", 0, false, false, 1},
};

class CloseAnswerTest : public PromptTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseAnswerTest, ActsOnTheAnswer) {
  const CloseCase& c = GetParam();
  if (c.button != 0) script.buttons[IDD_PROMPT_EXIT] = c.button;
  close();
  EXPECT_EQ(script.count(PmModalInfo::Dialog, IDD_PROMPT_EXIT), 1);
  EXPECT_EQ(script.count(PmModalInfo::MessageBox), 0);
  ASSERT_EQ(script.activeDuring.size(), 1u);
  EXPECT_EQ(script.activeDuring[0], script.seen[0].hwnd);
  EXPECT_EQ(editorState().windows.activeDialog, NULLHANDLE);
  // Centred on the main frame.
  SWP main{};
  WinQueryWindowPos(editorState().windows.mainFrame, &main);
  const SWP& box = script.placed[0];
  EXPECT_NEAR(box.x, main.x + ((main.cx - box.cx) >> 1), kShownFrameSlack / 2);
  EXPECT_NEAR(box.y, main.y + ((main.cy - box.cy) >> 1), kShownFrameSlack / 2);
  // The history learnt the file before the prompt, whatever the answer.
  EXPECT_EQ(editorState().profile.history[0].fileName, path);
  EXPECT_EQ(fileOnDisk()[8], c.savedOnDisk ? 0xA5 : original[8]);
  EXPECT_EQ(editorState().file.fileModified, c.modifiedAfter);
  EXPECT_EQ(loopEndsWithQuit(), c.quits);
}

INSTANTIATE_TEST_SUITE_P(Prompt250, CloseAnswerTest, ::testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PromptTest, CloseWithoutChangesQuitsWithoutAsking) {
  editorState().file.fileModified = false;
  close();
  EXPECT_TRUE(script.seen.empty());
  EXPECT_TRUE(loopEndsWithQuit());
}

TEST_F(PromptTest, FailedSaveAndExitReportsAndKeepsTheProgramAndTheChanges) {
  script.buttons[IDD_PROMPT_EXIT] = IDC_SAVE_AND_EXIT;
  breakTheFolder();
  close();
  EXPECT_EQ(script.count(PmModalInfo::Dialog, IDD_PROMPT_EXIT), 1);
  ASSERT_EQ(script.count(PmModalInfo::MessageBox), 1);
  EXPECT_NE(script.seen.back().text.find("gone/work.bin"), std::string::npos);
  EXPECT_TRUE(editorState().file.fileModified);
  EXPECT_EQ(editorState().file.bytes.data()[8], 0xA5);
  EXPECT_FALSE(loopEndsWithQuit());
}

TEST_F(PromptTest, ClosingWhileMinimisedRestoresTheWindowAndAsks) {
  EditorState& s = editorState();
  WinSetWindowPos(s.windows.mainFrame, NULLHANDLE, 0, 0, 0, 0, SWP_MINIMIZE);
  settle();
  SWP swp{};
  WinQueryWindowPos(s.windows.mainFrame, &swp);
  ASSERT_NE(swp.fl & SWP_MINIMIZE, 0u) << "the layer reports the minimised state";
  script.buttons[IDD_PROMPT_EXIT] = IDC_EXIT_CANCEL;
  close();
  EXPECT_EQ(script.count(PmModalInfo::Dialog, IDD_PROMPT_EXIT), 1);
  WinQueryWindowPos(s.windows.mainFrame, &swp);
  EXPECT_EQ(swp.fl & SWP_MINIMIZE, 0u);
  EXPECT_TRUE(s.file.fileModified);
  EXPECT_FALSE(loopEndsWithQuit());
}

TEST_F(PromptTest, SaveWritesTheFileAndClearsTheFlag) {
  command(IDM_SAVE);
  EXPECT_EQ(fileOnDisk()[8], 0xA5);
  EXPECT_EQ(fileOnDisk().size(), original.size());
  EXPECT_FALSE(editorState().file.fileModified);
  EXPECT_EQ(editorState().profile.history[0].fileName, path);
  EXPECT_TRUE(script.seen.empty());
}

TEST_F(PromptTest, FailedSaveIsReportedAndKeepsTheFlag) {
  breakTheFolder();
  command(IDM_SAVE);
  EXPECT_EQ(script.count(PmModalInfo::MessageBox), 1);
  EXPECT_TRUE(editorState().file.fileModified);
  EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
}

TEST_F(PromptTest, SaveWithoutAFileWritesNothing) {
  EditorState& s = editorState();
  s.file.bytes.release();
  s.file.fileModified = false;
  std::filesystem::remove(path);
  command(IDM_SAVE);
  EXPECT_FALSE(std::filesystem::exists(path));
}

struct OpenCase {
  const char* name;
  ULONG button;        // answer to the open prompt
  bool chooseOther;    // the open dialog, if it runs, picks the other file; else it is cancelled
  bool fileDialog;     // the open dialog follows
  bool savedOnDisk;
  bool otherLoaded;
  int modifiedAfter;
};

void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

// 302 saves and goes on, 303 goes on without saving, 304 stays. Once the
// user has let the changes go (302 or 303), the flag is cleared even when
// the open dialog is then cancelled: the old data stays in memory unflagged.
const OpenCase kOpenCases[] = {
    {"SaveThenOpen", IDC_SAVE, true, true, true, true, 0},
    {"DiscardThenOpen", IDC_NO_SAVE, true, true, false, true, 0},
    {"Cancel", IDC_OPEN_CANCEL, true, false, false, false, 1},
    {"SaveThenCancelTheOpenDialog", IDC_SAVE, false, true, true, false, 0},
    {"DiscardThenCancelTheOpenDialog", IDC_NO_SAVE, false, true, false, false, 0},
};

class OpenAnswerTest : public PromptTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenAnswerTest, ActsOnTheAnswer) {
  const OpenCase& c = GetParam();
  const std::string other = writeFile("other.bin", smallFont(7));
  script.buttons[IDD_PROMPT_OPEN] = c.button;
  script.fileAnswer = c.chooseOther ? other : "";
  command(IDM_OPEN);
  EXPECT_EQ(script.count(PmModalInfo::Dialog, IDD_PROMPT_OPEN), 1);
  EXPECT_EQ(script.count(PmModalInfo::FileDialog), c.fileDialog ? 1 : 0);
  EXPECT_EQ(fileOnDisk()[8], c.savedOnDisk ? 0xA5 : original[8]);
  EXPECT_EQ(editorState().file.name, (c.otherLoaded ? other : path));
  EXPECT_EQ(editorState().file.bytes.data()[0], c.otherLoaded ? 7 : 0);
  // Without the other file the edit stays in memory, whatever the answer.
  if (!c.otherLoaded) {
    EXPECT_EQ(editorState().file.bytes.data()[8], 0xA5);
  }
  EXPECT_EQ(editorState().file.fileModified, c.modifiedAfter);
}

INSTANTIATE_TEST_SUITE_P(Prompt300, OpenAnswerTest, ::testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PromptTest, FailedSaveBeforeOpenLoadsNothingElse) {
  writeFile("other.bin", smallFont(7));
  script.buttons[IDD_PROMPT_OPEN] = IDC_SAVE;
  script.fileAnswer = (folder / "other.bin").string();
  breakTheFolder();
  command(IDM_OPEN);
  EXPECT_EQ(script.count(PmModalInfo::MessageBox), 1);
  EXPECT_EQ(script.count(PmModalInfo::FileDialog), 0);
  EXPECT_EQ(editorState().file.bytes.data()[8], 0xA5);
  EXPECT_TRUE(editorState().file.fileModified);
}

TEST_F(PromptTest, HistoryItemAsksThenLoadsTheRememberedFile) {
  EditorState& s = editorState();
  const std::string other = writeFile("other.bin", smallFont(7));
  // The other file is the most recent one, remembered at 8x8 offset 8. Leaving
  // the working file pushes it to row 1, so the item's name must be taken
  // before the history moves.
  s.profile.history[0] = defaultHistoryEntry();
  s.profile.history[0].fontOffset = 8;
  s.profile.history[0].fileName = other;
  script.buttons[IDD_PROMPT_OPEN] = IDC_NO_SAVE;
  command(IDM_HISTORY_FIRST);
  EXPECT_EQ(script.count(PmModalInfo::Dialog, IDD_PROMPT_OPEN), 1);
  EXPECT_EQ(s.file.name, other);
  EXPECT_EQ(s.file.bytes.data()[0], 7);
  EXPECT_EQ(s.view.fontOffset, 8u);
  EXPECT_FALSE(s.file.fileModified);
  EXPECT_EQ(fileOnDisk()[8], original[8]);
  EXPECT_EQ(s.profile.history[0].fileName, path);
  EXPECT_EQ(s.profile.history[1].fileName, other);
}

TEST_F(PromptTest, HistoryItemOfTheOpenFileReadsItAgainFromDisk) {
  EditorState& s = editorState();
  // Row 0 names the working file itself; the edit in memory is discarded.
  s.profile.history[0] = defaultHistoryEntry();
  s.profile.history[0].fileName = path;
  script.buttons[IDD_PROMPT_OPEN] = IDC_NO_SAVE;
  command(IDM_HISTORY_FIRST);
  EXPECT_EQ(script.count(PmModalInfo::Dialog, IDD_PROMPT_OPEN), 1);
  EXPECT_EQ(s.file.name, path);
  ASSERT_NE(s.file.bytes.data(), nullptr);
  EXPECT_EQ(s.file.bytes.data()[8], original[8]) << "the bytes come from the disk again";
  EXPECT_FALSE(s.file.fileModified);
  EXPECT_EQ(fileOnDisk()[8], original[8]);
}

TEST_F(PromptTest, FailedSaveBeforeAHistoryItemLoadsNothingElse) {
  EditorState& s = editorState();
  const std::string other = writeFile("other.bin", smallFont(7));
  s.profile.history[0] = defaultHistoryEntry();
  s.profile.history[0].fileName = other;
  script.buttons[IDD_PROMPT_OPEN] = IDC_SAVE;
  breakTheFolder();
  command(IDM_HISTORY_FIRST);
  EXPECT_EQ(script.count(PmModalInfo::MessageBox), 1);
  EXPECT_EQ(s.file.bytes.data()[8], 0xA5);
  EXPECT_TRUE(s.file.fileModified);
  EXPECT_NE(s.file.name, other);
}

}  // namespace
