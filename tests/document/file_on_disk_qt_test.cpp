// The questions before a save writes: another program wrote the opened
// file since it was opened, or an in-place write finds no room for a
// backup. Answered through the message box hook; and the selection, which
// belongs to the file it was made in.
#include <QApplication>
#include <QLineEdit>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "document/working_file.h"
#include "file_commands/open_save.h"
#include "platform/testing/pm_testing.h"
#include "resources/ids.h"
#include "state/editor_state.h"
#include "tests/platform/system/small_tmpfs.h"
#include "tests/support/program_fixture.h"
#include "tests/support/resource_text.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void overwrite(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The text of a question before its path: what identifies it.
std::string questionStart(ULONG id) {
  const std::string text = resourceString(id);
  return text.substr(0, text.find("%s"));
}

enum class Answer { Enter, Escape, Yes };

struct AskCase {
  const char* name;
  Answer answer;
  bool written;
};

void PrintTo(const AskCase& c, std::ostream* os) { *os << c.name; }

const AskCase kAnswers[] = {
    {"EnterIsNo", Answer::Enter, false},
    {"EscapeIsNo", Answer::Escape, false},
    {"YesWrites", Answer::Yes, true},
};

const Bytes kOurs(64, 0x11), kTheirs(80, 0x22), kOpened(64, 0x33);

class FileOnDiskTest : public ProgramTest, public ::testing::WithParamInterface<AskCase> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    PmSetModalHook([this](const PmModalInfo& m) {
      if (m.kind == PmModalInfo::FileDialog) {
        // The name typed and OK pressed, so that the dialog asks its questions.
        fileDialog = m.hwnd;
        for (QWidget* top : QApplication::topLevelWidgets())
          if (auto* name = top->findChild<QLineEdit*>("fileNameEdit"); name != nullptr && top->isVisible())
            name->setText(QString::fromStdString(fileAnswer));
        WinPostMsg(m.hwnd, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
        return;
      }
      if (m.kind != PmModalInfo::MessageBox) return PmPressEscape(m.hwnd);
      boxes.push_back(m);
      const bool ours = m.text.rfind(questionStart(IDS_ASK_CHANGED_ON_DISK), 0) == 0 ||
                        m.text.rfind(questionStart(IDS_ASK_NO_BACKUP), 0) == 0;
      if (!ours || answer == Answer::Yes) {
        PmPressButton(m.hwnd, MBID_YES);
      } else if (answer == Answer::Escape) {
        PmPressEscape(m.hwnd);
      } else {
        PmPressEnter(m.hwnd);
      }
      // "Нет" leaves the Save As dialog open for another name: cancel it.
      if (ours && answer != Answer::Yes && fileDialog != NULLHANDLE) PmAnswerFileDialog(fileDialog, nullptr);
    });
  }

  // The opened file, changed in memory by us and on the disk by another
  // program since.
  std::string openedAndChangedByAnother() {
    const std::string path = writeFile("font.bin", kOpened);
    loadFile(path);
    EditorState& s = editorState();
    std::fill(s.file.bytes.data(), s.file.bytes.data() + 64, 0x11);
    s.file.fileModified = 1;
    overwrite(path, kTheirs);
    return path;
  }

  std::vector<PmModalInfo> boxes;
  Answer answer = Answer::Enter;
  std::string fileAnswer;
  HWND fileDialog = NULLHANDLE;
};



TEST_P(FileOnDiskTest, SaveAsksBeforeWritingOverAnotherProgramsWrite) {
  const AskCase& c = GetParam();
  answer = c.answer;
  openMainWindow();
  const std::string path = openedAndChangedByAnother();
  EditorState& s = editorState();

  EXPECT_EQ(saveWorkingFile(), c.written ? 0 : 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text.rfind(questionStart(IDS_ASK_CHANGED_ON_DISK), 0), 0u) << boxes[0].text;
  std::string shown = boxes[0].text;  // the path wrapped into lines
  shown.erase(std::remove(shown.begin(), shown.end(), '\n'), shown.end());
  EXPECT_NE(shown.find(path), std::string::npos) << "the question names the file";
  EXPECT_EQ(boxes[0].style & (MB_BUTTONMASK | MB_DEFBUTTON2), MB_YESNO | MB_DEFBUTTON2);
  EXPECT_EQ(contents(path), c.written ? kOurs : kTheirs);
  EXPECT_EQ(s.file.fileModified, c.written ? 0 : 1);
  if (!c.written) return;
  // After its own save the program knows the file again: no question.
  s.file.fileModified = 1;
  EXPECT_EQ(saveWorkingFile(), 0);
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_P(FileOnDiskTest, SaveAsOntoTheOpenedFileAsksThatFirst) {
  const AskCase& c = GetParam();
  answer = c.answer;
  openMainWindow();
  const std::string path = openedAndChangedByAnother();
  fileAnswer = path;
  saveFileAsCommand(editorState().windows.mainClient);
  ASSERT_GE(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text.rfind(questionStart(IDS_ASK_CHANGED_ON_DISK), 0), 0u) << boxes[0].text;
  // Then the dialog's own question about replacing a file, only after "Да".
  EXPECT_EQ(boxes.size(), c.written ? 2u : 1u);
  EXPECT_EQ(contents(path), c.written ? kOurs : kTheirs);
  EXPECT_EQ(editorState().file.fileModified, c.written ? 0 : 1);
}

TEST_P(FileOnDiskTest, AnInPlaceWriteWithoutRoomForABackupIsAskedAbout) {
  const AskCase& c = GetParam();
  answer = c.answer;
  SmallTmpfs disk("size=300k");
  if (!disk.mounted()) GTEST_SKIP() << disk.why();
  openMainWindow();
  const fs::path file = disk.path() / "rom.bin";
  const Bytes old(120 * 1024, 0x44);
  overwrite(file, old);
  fs::create_hard_link(file, disk.path() / "link.bin");  // written in place
  loadFile(file);
  EditorState& s = editorState();
  s.file.bytes.data()[0] = 0x55;
  s.file.fileModified = 1;
  const char* tmp = std::getenv("TMPDIR");
  const std::string oldTmp = tmp != nullptr ? tmp : "";
  setenv("TMPDIR", disk.path().c_str(), 1);
  disk.leaveFree(40 * 1024);

  const int result = saveWorkingFile();
  if (oldTmp.empty()) unsetenv("TMPDIR"); else setenv("TMPDIR", oldTmp.c_str(), 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text.rfind(questionStart(IDS_ASK_NO_BACKUP), 0), 0u) << boxes[0].text;
  EXPECT_EQ(boxes[0].style & (MB_BUTTONMASK | MB_DEFBUTTON2), MB_YESNO | MB_DEFBUTTON2);
  EXPECT_EQ(result, c.written ? 0 : 1);
  EXPECT_EQ(contents(file)[0], c.written ? 0x55 : 0x44);
  EXPECT_EQ(contents(disk.path() / "link.bin")[0], c.written ? 0x55 : 0x44);
  EXPECT_EQ(s.file.fileModified, c.written ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, FileOnDiskTest, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

class SelectionOnOpenTest : public ProgramTest, public ::testing::WithParamInterface<bool> {};

// Ctrl+A, then opening another file (or the same one again): nothing is
// selected, so the next glyph operation cannot change the new file.
TEST_P(SelectionOnOpenTest, OpeningAFileClearsTheSelection) {
  openMainWindow();
  const std::string first = writeFile("first.bin", Bytes(4096, 0x0F));
  const std::string second = writeFile("second.bin", Bytes(4096, 0xF0));
  loadFile(first);
  EditorState& s = editorState();
  WinSendMsg(s.windows.mainClient, WM_COMMAND, MPFROMSHORT(IDM_SELECT_ALL), nullptr);
  ASSERT_EQ(s.selection.first, 0);
  ASSERT_EQ(s.selection.last, 255);
  loadFile(GetParam() ? first : second);
  EXPECT_EQ(s.selection.first, -1);
  EXPECT_EQ(s.selection.last, -1);
  EXPECT_EQ(s.selection.anchor, -1);
}

INSTANTIATE_TEST_SUITE_P(Files, SelectionOnOpenTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TheSameAgain" : "AnotherFile"; });

}  // namespace
