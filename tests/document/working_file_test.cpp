// Loading the working file, Open and Save As through the file dialog hook,
// saving, and the file-changed prompts, on the real windows.
#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "state/editor_state.h"
#include "state/messages.h"
#include "state/user_messages.h"
#include "dialogs/changed_prompt.h"
#include "document/working_file.h"
#include "file_commands/open_save.h"
#include "platform/testing/pm_testing.h"
#include "resources/ids.h"
#include "resources/resource_parts.h"
#include "tests/support/program_fixture.h"
#include "tests/support/resource_text.h"
#include "tests/support/vio_bytes.h"
#include "tests/support/file_bytes.h"
#include "tests/support/modal_answers.h"
#include "core/font/view_codes.h"

namespace fs = std::filesystem;

namespace {

// Runs the file commands and checks the editor state, the frame title, the recorded messages and
// the bytes on disk afterwards. Dialogs are modal, so a test sets its answer or its hook before it
// calls the command and reads what was recorded once the command has returned. Expected messages
// are built with fileErrorText, the error being 0 where no reason is shown; the FileErrorMessage
// cases pin the layout of the shown text itself. The prompt tests load the two dialogs directly
// and look at promptResult, template values or window positions.
std::string notAccessible(const std::string& path, int error = 0) { return fileErrorText(path, error); }

// Byte i depends on i alone, so a test can rebuild the expected content instead of keeping a copy.
// The values run 1, 8, 15 and so on, modulo 256; the first zero comes at index 73 (73 * 7 + 1 =
// 512), so shorter files hold no zero byte.
std::vector<std::uint8_t> counting(std::size_t n) {
  std::vector<std::uint8_t> bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return bytes;
}

class WorkingFileTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    modal.onEvery = [this](const PmModalInfo& m) {
      // Limited to file dialogs, so that a message box shown after the dialog does not overwrite
      // the recorded handle.
      if (m.kind == PmModalInfo::FileDialog)
        activeDuringDialog = editorState().windows.activeDialog;
    };
    modal.install();
  }

  // Message boxes are recorded and closed; file dialogs are recorded and
  // answered with `fileAnswer` (empty: cancel); other dialogs get Escape.
  ModalAnswers modal;
  // These references name members of modal, so modal has to stay declared above them. Clearing
  // messages clears the hook's own record.
  std::vector<std::string>& messages = modal.messages;
  std::vector<PmModalInfo>& fileDialogs = modal.fileDialogs;
  std::string& fileAnswer = modal.fileAnswer;
  HWND activeDuringDialog = NULLHANDLE;
};

TEST_F(WorkingFileTest, TenByteFileCarriesSeventeenZeros) {
  std::string path = writeFile("ten.bin", counting(10));
  loadFile(path);
  EditorState& s = editorState();
  ASSERT_NE(s.file.bytes.data(), nullptr);
  EXPECT_EQ(s.file.bytes.size(), 10u);
  EXPECT_EQ(std::vector<std::uint8_t>(s.file.bytes.data(), s.file.bytes.data() + 10), counting(10));
  // The tail lies past size(), at indexes 10 to 26, and is still readable through data().
  for (int i = 10; i < 27; ++i) EXPECT_EQ(s.file.bytes.data()[i], 0) << i;
  EXPECT_EQ(std::string(s.file.mask), folder.string() + "/*.*");
  EXPECT_TRUE(messages.empty());
}

TEST_F(WorkingFileTest, EmptyFileIsNotAccessibleAndLeavesNoFile) {
  openMainWindow();
  std::string good = writeFile("good.bin", counting(100));
  // A good file comes first, so that there are bytes and a title for the failed load to drop.
  loadFile(good);
  // The title takes at most the first 50 bytes of the path.
  EXPECT_EQ(PmWindowText(editorState().windows.mainFrame), "pmVexa => " + good.substr(0, 50));
  std::string empty = writeFile("empty.bin", {});
  loadFile(empty);
  EditorState& s = editorState();
  EXPECT_EQ(s.file.bytes.data(), nullptr);
  EXPECT_EQ(s.file.bytes.size(), 0u);
  EXPECT_EQ(std::string(s.file.name), empty) << "the failing name stays";
  EXPECT_EQ(PmWindowText(s.windows.mainFrame), resourceString(IDS_APP_TITLE));
  EXPECT_EQ(messages, std::vector<std::string>{notAccessible(empty)});
}

// A load that fails names the system's reason on the message's third
// line where the system gave one; an empty file has none.
TEST_F(WorkingFileTest, FailedLoadShowsTheSystemsReason) {
  openMainWindow();
  fs::create_directories(folder / "sub");
  const struct {
    std::string path;
    int reason;
  } cases[] = {
      {(folder / "missing.bin").string(), ENOENT},
      {(folder / "sub").string(), EISDIR},
      {writeFile("empty.bin", {}), 0},
  };
  for (const auto& c : cases) {
    // Emptied for each case, so the comparison below also proves that one load gives exactly one
    // message.
    messages.clear();
    loadFile(c.path);
    EXPECT_EQ(editorState().file.bytes.data(), nullptr) << c.path;
    EXPECT_EQ(messages, std::vector<std::string>{notAccessible(c.path, c.reason)}) << c.path;
  }
}

TEST_F(WorkingFileTest, FailedLoadAfterAViotblFileLeavesNoDirectoryInUse) {
  // One code page, 866, with all six sizes.
  const VioBytes vio = vioFile(4, allSizes(866));
  // Only the first vio.size bytes of the buffer make up the file.
  const std::string vioPath = writeFile(
      "viotbl.dcp", std::vector<std::uint8_t>(vio.buffer.begin(), vio.buffer.begin() + vio.size));
  loadFile(vioPath);
  EditorState& s = editorState();
  // Fatal, because the checks after the failed load mean something only if the structure was
  // detected and its code page chosen before.
  ASSERT_TRUE(s.vio.detected);
  ASSERT_EQ(s.view.vioCodePage, 866);

  loadFile((folder / "missing.bin").string());
  EXPECT_EQ(s.file.bytes.data(), nullptr);
  // Without a working file there is no VIOTBL structure: the size and code
  // page keys must not pick offsets from the old rows.
  EXPECT_FALSE(s.vio.detected);
  // The code page survives, so that the next directory opens at it.
  EXPECT_EQ(s.view.vioCodePage, 866);
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(WorkingFileTest, HistoryOffsetIsClampedToAFileThatShrank) {
  std::string path = writeFile("rom.bin", counting(4096));
  EditorState& s = editorState();
  s.profile.history[0] = defaultHistoryEntry();
  s.profile.history[0].sizeChoice = kSize8x16;
  // One past the last byte of the 4096-byte file, whose highest valid offset is 4095; the load has
  // to bring it down to that.
  s.profile.history[0].fontOffset = 4096;
  s.profile.history[0].fileName = path;
  // Copied after the offset is set, so the second entry also carries 4096. In its 9000-byte file
  // that offset is valid and must survive.
  s.profile.history[1] = s.profile.history[0];
  s.profile.history[1].sizeChoice = 155;  // a hand-edited size id
  // The entry is found by file name, so this has to match the path of rom.bin2 written below.
  s.profile.history[1].fileName = path + "2";
  loadFile(path);
  EXPECT_EQ(s.view.sizeChoice, kSize8x16);
  EXPECT_EQ(s.view.glyphHeight, 16);
  EXPECT_EQ(s.view.fontOffset, 4095u);

  writeFile("rom.bin2", counting(9000));
  loadFile(path + "2");
  // The unknown size id falls back to 8x8, while the offset of the same entry is still used.
  EXPECT_EQ(s.view.sizeChoice, kSize8x8);
  EXPECT_EQ(s.view.glyphHeight, 8);
  EXPECT_EQ(s.view.fontOffset, 4096u);
}

TEST_F(WorkingFileTest, OpenRunsTheDialogFromTheMaskAndLoadsTheChoice) {
  openMainWindow();
  std::string first = writeFile("first.bin", counting(300));
  fs::create_directories(folder / "other");
  std::string second = writeFile("other/second.bin", counting(500));
  loadFile(first);
  // Set before the command, because the dialog opens and is answered inside openFileCommand.
  fileAnswer = second;
  openFileCommand(editorState().windows.mainClient);
  ASSERT_EQ(fileDialogs.size(), 1u);
  EXPECT_EQ(fileDialogs[0].style, FDS_OPEN_DIALOG | FDS_CENTER);
  // The dialog starts from the mask that loading the first file left, not from the mask of the
  // chosen file.
  EXPECT_EQ(fileDialogs[0].fileName, folder.string() + "/*.*");
  EXPECT_EQ(activeDuringDialog, fileDialogs[0].hwnd) << "the hook records the dialog";
  EditorState& s = editorState();
  // The handle is set while the dialog runs and must be cleared afterwards, as the window is gone
  // by then.
  EXPECT_EQ(s.windows.activeDialog, NULLHANDLE);
  EXPECT_EQ(std::string(s.file.name), second);
  EXPECT_EQ(s.file.bytes.size(), 500u);
  EXPECT_EQ(std::string(s.file.mask), (folder / "other").string() + "/*.*");
  EXPECT_EQ(PmWindowText(s.windows.mainFrame), "pmVexa => " + second.substr(0, 50));
}

TEST_F(WorkingFileTest, CancelledOpenAndMissingOwnerChangeNothing) {
  openMainWindow();
  std::string first = writeFile("first.bin", counting(300));
  loadFile(first);
  EditorState& s = editorState();
  // Set by hand, so that a reload or a reset of the state would show.
  s.file.fileModified = true;
  std::uint8_t* data = s.file.bytes.data();
  // fileAnswer is still empty, which the hook answers with cancel.
  openFileCommand(s.windows.mainClient);  // cancelled
  openFileCommand(NULLHANDLE);    // no dialog at all
  // Two calls but one dialog: the call without an owner must return before it opens one.
  EXPECT_EQ(fileDialogs.size(), 1u);
  // Compares the buffer's address, so replacing the buffer with another of equal content would not
  // pass unless it landed at the same place.
  EXPECT_EQ(s.file.bytes.data(), data);
  EXPECT_TRUE(s.file.fileModified);
  EXPECT_EQ(std::string(s.file.name), first);
}

TEST_F(WorkingFileTest, SaveAsWritesAndAdoptsTheNewName) {
  openMainWindow();
  std::string old = writeFile("old.bin", counting(64));
  loadFile(old);
  EditorState& s = editorState();
  // Changed in memory only. The copy must therefore come from the working bytes, while the old
  // file keeps its first byte, 1.
  s.file.bytes.data()[0] = 0xEE;
  s.file.fileModified = true;
  fs::create_directories(folder / "new");
  fileAnswer = (folder / "new" / "copy.bin").string();
  saveFileAsCommand(s.windows.mainClient);
  ASSERT_EQ(fileDialogs.size(), 1u);
  EXPECT_EQ(fileDialogs[0].style, FDS_SAVEAS_DIALOG | FDS_CENTER);
  std::vector<std::uint8_t> expected = counting(64);
  expected[0] = 0xEE;
  EXPECT_EQ(readFileBytes(fileAnswer), expected);
  EXPECT_EQ(readFileBytes(old), counting(64)) << "the old file is untouched";
  EXPECT_FALSE(s.file.fileModified);
  EXPECT_EQ(std::string(s.file.name), fileAnswer);
  EXPECT_EQ(std::string(s.file.mask), (folder / "new").string() + "/*.*");
  EXPECT_EQ(PmWindowText(s.windows.mainFrame), "pmVexa => " + fileAnswer.substr(0, 50));
  EXPECT_EQ(s.windows.activeDialog, NULLHANDLE);
  EXPECT_TRUE(messages.empty());
}

TEST_F(WorkingFileTest, FailedSaveAsKeepsNameMaskTitleAndChanges) {
  openMainWindow();
  std::string old = writeFile("old.bin", counting(64));
  loadFile(old);
  EditorState& s = editorState();
  s.file.fileModified = true;
  // Taken before the command, so the check covers whatever title the load had set.
  const std::string title = PmWindowText(s.windows.mainFrame);
  fileAnswer = (folder / "no-such-folder" / "copy.bin").string();
  saveFileAsCommand(s.windows.mainClient);
  EXPECT_EQ(messages, std::vector<std::string>{notAccessible(fileAnswer, ENOENT)});
  EXPECT_TRUE(s.file.fileModified);
  EXPECT_EQ(std::string(s.file.name), old);
  EXPECT_EQ(std::string(s.file.mask), folder.string() + "/*.*");
  EXPECT_EQ(PmWindowText(s.windows.mainFrame), title);
  // A failed save must not create the folder that was missing.
  EXPECT_FALSE(fs::exists(folder / "no-such-folder"));
}

// Save As to a path far past 260 bytes writes it and takes its name; a
// name longer than the system takes is reported with ENAMETOOLONG and
// changes nothing.
TEST_F(WorkingFileTest, SaveAsTakesLongPathsAndReportsOnesTooLongForTheSystem) {
  openMainWindow();
  std::string old = writeFile("old.bin", counting(64));
  loadFile(old);
  EditorState& s = editorState();
  s.file.fileModified = true;
  // A single name of 256 bytes, one more than the 255 that common Linux file systems accept.
  fileAnswer = (folder / std::string(256, 'x')).string();
  saveFileAsCommand(s.windows.mainClient);
  EXPECT_EQ(messages, std::vector<std::string>{notAccessible(fileAnswer, ENAMETOOLONG)});
  EXPECT_TRUE(s.file.fileModified);
  EXPECT_EQ(s.file.name, old);
  EXPECT_EQ(readFileBytes(old), counting(64));

  messages.clear();
  fs::create_directories(folder / std::string(250, 'd'));
  // Each name stays within 255 bytes, so only the whole path is long: 250 + 1 + 255 is already 506
  // before the test's folder is added.
  fileAnswer = (folder / std::string(250, 'd') / std::string(255, 'x')).string();
  ASSERT_GT(fileAnswer.size(), 505u);
  saveFileAsCommand(s.windows.mainClient);
  EXPECT_EQ(messages, std::vector<std::string>{});
  EXPECT_FALSE(s.file.fileModified);
  EXPECT_EQ(s.file.name, fileAnswer);
  EXPECT_EQ(s.file.mask, (folder / std::string(250, 'd')).string() + "/*.*");
  EXPECT_EQ(readFileBytes(fileAnswer), counting(64));
  // The next dialog starts in that folder, its mask whole.
  fileAnswer.clear();
  saveFileAsCommand(s.windows.mainClient);
  // Counts the refused name, the long path and the cancelled dialog; fatal because back() needs an
  // entry.
  ASSERT_EQ(fileDialogs.size(), 3u);
  EXPECT_EQ(fileDialogs.back().fileName, s.file.mask);
}

TEST_F(WorkingFileTest, SaveClearsTheFlagOnlyWhenTheFileReachedTheDisk) {
  fs::create_directories(folder / "sub");
  std::string path = writeFile("sub/f.bin", counting(32));
  loadFile(path);
  EditorState& s = editorState();
  // Byte 5 was 36 (5 * 7 + 1), so zero is a real change that the file on disk has to show.
  s.file.bytes.data()[5] = 0;
  s.file.fileModified = true;
  ASSERT_EQ(saveWorkingFile(), 0);
  EXPECT_FALSE(s.file.fileModified);
  EXPECT_EQ(readFileBytes(path)[5], 0);

  // The folder goes away: the next save fails, says so and keeps the flag.
  fs::remove_all(folder / "sub");
  s.file.fileModified = true;
  EXPECT_EQ(saveWorkingFile(), 1);
  EXPECT_TRUE(s.file.fileModified);
  // One message in total: the successful save above must have shown none.
  EXPECT_EQ(messages, std::vector<std::string>{notAccessible(path, ENOENT)});
}

struct PromptCase {
  const char* name;
  ULONG dialog;
  ULONG button;        // 0: Escape
  // A pressed button stores its own id. Escape stores 2, which differs from the cancel buttons'
  // 254 and 304.
  std::int32_t result;
};

void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.name; }

const PromptCase kPrompts[] = {
    {"ExitSave", 250, 252, 252},   {"ExitNoSave", 250, 253, 253}, {"ExitCancel", 250, 254, 254},
    {"ExitEscape", 250, 0, 2},     {"OpenSave", 300, 302, 302},   {"OpenNoSave", 300, 303, 303},
    {"OpenCancel", 300, 304, 304}, {"OpenEscape", 300, 0, 2},
};

class ChangedPromptTest : public WorkingFileTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(ChangedPromptTest, StoresThePressedButton) {
  const PromptCase& c = GetParam();
  openMainWindow();
  EditorState& s = editorState();
  s.windows.promptResult = c.dialog == 250 ? 253 : 303;  // as the callers preset it
  // Needed because a NoSave row expects the very value that was preset: ExitNoSave starts at 253
  // and ends at 253. Without this flag it would pass even if the prompt had never run.
  bool shown = false;
  PmSetModalHook([&](const PmModalInfo& m) {
    // A fatal failure here only leaves the hook; the test body goes on after WinProcessDlg.
    ASSERT_EQ(m.kind, PmModalInfo::Dialog);
    EXPECT_EQ(m.templateId, c.dialog);
    shown = true;
    // A command of no button of the prompt is ignored.
    WinSendMsg(m.hwnd, WM_COMMAND, MPFROMSHORT(999), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
    EXPECT_EQ(s.windows.promptResult, c.dialog == 250 ? 253 : 303);
    if (c.button == 0) {
      PmPressEscape(m.hwnd);
    } else {
      PmPressButton(m.hwnd, c.button);
    }
  });
  HWND dialog = WinLoadDlg(HWND_DESKTOP, s.windows.mainClient, changedPromptProc, NULLHANDLE,
                           c.dialog, nullptr);
  ASSERT_NE(dialog, NULLHANDLE);
  // Runs the modal loop, in which the hook presses the button. Dismissing ends the loop but leaves
  // the window in existence, so it is destroyed separately.
  WinProcessDlg(dialog);
  WinDestroyWindow(dialog);
  EXPECT_TRUE(shown);
  EXPECT_EQ(s.windows.promptResult, c.result);
}

INSTANTIATE_TEST_SUITE_P(Table, ChangedPromptTest, ::testing::ValuesIn(kPrompts),
                         [](const auto& info) { return std::string(info.param.name); });

struct PromptLook {
  ULONG dialog;
  // The order matters: entry 0 is the notice, and entries 1 to 3 are the buttons from top to
  // bottom, which the position check picks by index.
  std::vector<std::pair<ULONG, std::string>> texts;
};

// The layer paints dialog colours itself, so the colours are checked in the
// templates it builds the prompts from: no title bar, dark cyan behind a
// white centred notice, the first of the three buttons the default.
TEST(PromptTemplates, NoTitleBarDarkCyanWhiteNoticeFirstButtonDefault) {
  for (const PmDialogDef* d : {&promptExitDialog, &promptOpenDialog}) {
    // Fatal, since the code below indexes items 0 to 4: the frame, the notice and three buttons.
    ASSERT_EQ(d->count, 5u) << d->id;
    const PmDlgItemDef& frame = d->items[0];
    EXPECT_EQ(frame.frameFlags & FCF_TITLEBAR, 0u);
    // Masked, so all three bits are required while other style bits stay free.
    EXPECT_EQ(frame.style & (FS_DLGBORDER | WS_SAVEBITS | WS_CLIPSIBLINGS),
              FS_DLGBORDER | WS_SAVEBITS | WS_CLIPSIBLINGS);
    EXPECT_EQ(frame.cx, 130);
    EXPECT_EQ(frame.cy, 107);
    EXPECT_EQ(frame.background, PMRGB(0, 127, 127));
    const PmDlgItemDef& text = d->items[1];
    EXPECT_EQ(text.foreground, CLR_WHITE);
    EXPECT_NE(text.style & DT_CENTER, 0u);
    for (ULONG i = 2; i < 5; ++i) {
      EXPECT_EQ(d->items[i].cx, 118);
      EXPECT_EQ(d->items[i].cy, 15);
      // Compares both ways: the first button must have the default style and the other two must
      // not.
      EXPECT_EQ((d->items[i].style & BS_DEFAULT) != 0, i == 2) << d->id << "/" << d->items[i].id;
    }
  }
}

TEST_F(WorkingFileTest, PromptsShowTheirTextsAndButtonsTopDown) {
  openMainWindow();
  const PromptLook looks[] = {
      {250, {{251, "Файл изменен !!!"}, {252, "Сохpанить и выйти"},
             {253, "Выйти без сохpанения"}, {254, "Отмена"}}},
      {300, {{301, "Файл изменен !!!"}, {302, "Сохpанить"}, {303, "Не сохpанять"}, {304, "Отмена"}}},
  };
  for (const PromptLook& look : looks) {
    // The dialog is loaded but never run, so no modal hook is involved and its windows can be
    // queried directly.
    HWND dialog = WinLoadDlg(HWND_DESKTOP, editorState().windows.mainClient, changedPromptProc,
                             NULLHANDLE, look.dialog, nullptr);
    ASSERT_NE(dialog, NULLHANDLE);
    for (const auto& [id, text] : look.texts) {
      EXPECT_EQ(PmWindowText(WinWindowFromID(dialog, id)), text) << look.dialog << "/" << id;
    }
    // The three buttons stand one above the other in that order.
    SWP first{}, second{}, third{};
    WinQueryWindowPos(WinWindowFromID(dialog, look.texts[1].first), &first);
    WinQueryWindowPos(WinWindowFromID(dialog, look.texts[2].first), &second);
    WinQueryWindowPos(WinWindowFromID(dialog, look.texts[3].first), &third);
    // Presentation Manager measures y from the bottom edge upwards, so the higher button has the
    // larger y.
    EXPECT_GT(first.y, second.y);
    EXPECT_GT(second.y, third.y);
    EXPECT_EQ(first.cx, third.cx);
    WinDestroyWindow(dialog);
  }
}

TEST_F(WorkingFileTest, FileDialogHookAnswersActivation) {
  openMainWindow();
  EditorState& s = editorState();
  std::string path = writeFile("x.bin", counting(10));
  HWND activeInside = NULLHANDLE;
  PmSetModalHook([&](const PmModalInfo& m) {
    ASSERT_EQ(m.kind, PmModalInfo::FileDialog);
    // Takes activation away from the dialog first; otherwise it might be active already and the
    // message would prove nothing.
    WinSetActiveWindow(HWND_DESKTOP, s.windows.mainFrame);
    WinPostMsg(m.hwnd, UM_ACTIVATE_DIALOG, MPVOID(), MPVOID());
    // The message was only posted, so the queue has to run before the active window is read.
    PmProcessPending();
    activeInside = WinQueryActiveWindow(HWND_DESKTOP);
    // Without an answer the dialog would stay open and openFileCommand would not return.
    PmAnswerFileDialog(m.hwnd, path.c_str());
    activeDuringDialog = m.hwnd;
  });
  openFileCommand(s.windows.mainClient);
  EXPECT_EQ(activeInside, activeDuringDialog);
  EXPECT_EQ(s.file.bytes.size(), 10u);
}

}  // namespace

namespace {

struct FileErrorCase {
  const char* name;
  std::string path;
  int error;
  // Null when no backup was left; the message then ends with the reason.
  const char* keptBackup;
  std::string expected;  // after message 1028's first line
};

void PrintTo(const FileErrorCase& c, std::ostream* os) { *os << c.name; }

class FileErrorMessage : public WorkingFileTest, public ::testing::WithParamInterface<FileErrorCase> {};

// Cycles through 26 letters starting at from. As 64 is no multiple of 26, neighbouring lines of 64
// start with different letters, so a cut at the wrong place changes the text.
std::string letters(char from, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += static_cast<char>(from + i % 26);
  return text;
}

// Message 1028: the path in lines of 64 characters (a path of more than six
// lines keeps its start and its end around "…"), the system's reason on a
// line of its own, never cut, and a fourth line naming the backup that a
// failed write left.
TEST_P(FileErrorMessage, NamesThePathTheReasonAndTheBackup) {
  const FileErrorCase& c = GetParam();
  openMainWindow();
  showFileError(c.path.c_str(), static_cast<unsigned long>(c.error), c.keptBackup);
  ASSERT_EQ(messages.size(), 1u);
  // An empty path and no reason leave just the fixed opening of the message, to which each case
  // adds its own expected rest.
  const std::string first = notAccessible("", 0);
  EXPECT_EQ(messages[0], first + c.expected);
}

const std::string kLong = "/" + letters('a', 999);  // 1000 characters

// Breaks after every 64 characters (the text has no "/" to break at).
std::string inLinesOf64(const std::string& text) {
  std::string out;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // UTF-8 continuation bytes have the form 10xxxxxx and do not start a character. The three
    // bytes of "…" thus count as one, and a line holding it has 66 bytes for its 64 characters.
    const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    // Breaks before the next character rather than after the 64th, so a text of exactly 384
    // characters gets five breaks and no trailing one.
    if (starts && chars > 0 && chars % 64 == 0) out += '\n';
    if (starts) ++chars;
    out += text[i];
  }
  return out;
}

// The long path shows how the cut is sized: 192 characters from the start, one "…" and the last
// 191 make 384, exactly six lines of 64. The fourth line begins with the "…", and the 617
// characters in between are dropped. The reason follows on a seventh line and does not count
// against the six.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileErrorMessage,
    ::testing::Values(
        FileErrorCase{"ShortPathAndReason", "/r/f.bin", ENOSPC, nullptr,
                      "/r/f.bin\n" + std::string(std::strerror(ENOSPC))},
        FileErrorCase{"WithTheBackupThatStays", "/r/f.bin", EIO, "/tmp/f.bin.a1b2c3~",
                      "/r/f.bin\n" + std::string(std::strerror(EIO)) + "\nКопия: /tmp/f.bin.a1b2c3~"},
        FileErrorCase{"ALongPathKeepsItsEndsAndTheReason", kLong, ENAMETOOLONG, nullptr,
                      inLinesOf64(kLong.substr(0, 192) + "\xE2\x80\xA6" + kLong.substr(1000 - 191)) + "\n" +
                          std::strerror(ENAMETOOLONG)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
