// The open / save-as dialog: the hook procedure hears WM_INITDLG with the
// dialog's own handle and the messages posted to it while it runs; the
// answer comes back in the FILEDLG record.
#include <QFileDialog>
#include <QLineEdit>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <QAbstractItemView>
#include <QCoreApplication>

#include "platform/pm_internal.h"
#include "platform/pm_testing.h"
#include "tests/platform/layer_fixture.h"

namespace {

// Both values count up from WM_USER, the range left to applications, so they cannot be mistaken
// for system messages. The tests post them to the dialog and fileHook takes both before the
// default procedure sees them.
constexpr ULONG UM_ACTIVATE = WM_USER + 4;
constexpr ULONG UM_ACCEPT = WM_USER + 5;  // presses the dialog's own accept button

// Global because fileHook is a plain function that gets no pointer to the test. A test sets answer
// before the dialog runs and reads the rest after WinFileDlg returns.
struct HookLog {
  std::vector<std::pair<HWND, ULONG>> calls;
  HWND initDialog = NULLHANDLE;
  std::string answer;  // given when UM_ACTIVATE arrives; "" cancels
};
HookLog hookLog;

// Installed through fd.pfnDlgProc. WM_INITDLG is recorded but still goes on to WinDefFileDlgProc,
// while the two UM_ messages end here. UM_ACCEPT is left out of calls, so the expected lists hold
// only the other two.
MRESULT fileHook(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG || msg == UM_ACTIVATE) hookLog.calls.emplace_back(hwnd, msg);
  if (msg == WM_INITDLG) hookLog.initDialog = hwnd;
  if (msg == UM_ACCEPT) {
    // QFileDialog declares accept() protected, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(pmWindow(hwnd)->widget.data(), "accept");
    return nullptr;
  }
  if (msg == UM_ACTIVATE) {
    WinSetActiveWindow(HWND_DESKTOP, hwnd);
    PmAnswerFileDialog(hwnd, hookLog.answer.empty() ? nullptr : hookLog.answer.c_str());
    return nullptr;
  }
  return WinDefFileDlgProc(hwnd, msg, mp1, mp2);
}

class FileDialogTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    // The log outlives each test, so calls or an answer from the one before would otherwise leak
    // in.
    hookLog = HookLog{};
    // The test's name keeps the folders of different tests apart. A parameterized test's name
    // contains a slash, which gives a nested folder; create_directories makes both levels.
    folder = std::filesystem::temp_directory_path() /
             ("pmvexa-filedlg-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "font.bin") << "x";
    std::ofstream(folder / "README") << "y";  // no dot: "*.*" still lists it
    frame = openFrame(10, 10, 300, 300, &client);
    fd = FILEDLG{};
    fd.cbSize = sizeof fd;
    fd.pfnDlgProc = fileHook;
    // szFullFile works both ways: it brings the start folder and mask in, and carries the chosen
    // path back.
    std::strcpy(fd.szFullFile, (folder.string() + "/*.*").c_str());
  }
  void TearDown() override {
    LayerTest::TearDown();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  HWND frame = NULLHANDLE, client = NULLHANDLE;
  FILEDLG fd{};
};

TEST_F(FileDialogTest, HookHearsInitAndPostedMessagesAndTheAnswerComesBack) {
  fd.fl = FDS_OPEN_DIALOG | FDS_CENTER;
  hookLog.answer = (folder / "font.bin").string();
  PmModalInfo seen{};
  // The hook must be set before WinFileDlg, because it runs while that call is still waiting for
  // an answer. A failed ASSERT in it leaves only the lambda, not the test.
  PmSetModalHook([&](const PmModalInfo& info) {
    seen = info;
    auto* d = qobject_cast<QFileDialog*>(pmWindow(info.hwnd)->widget.data());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->directory().absolutePath().toStdString(), folder.string());
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
    // The call names client as owner, yet it is the frame around it that is disabled while the
    // dialog is up; the last check sees it enabled again.
    EXPECT_FALSE(WinIsWindowEnabled(frame));
    // Posted, not answered on the spot, so that the message has to travel through the dialog's own
    // message loop to reach fileHook.
    WinPostMsg(info.hwnd, UM_ACTIVATE, nullptr, nullptr);  // as the program forwards it
  });
  HWND result = WinFileDlg(HWND_DESKTOP, client, &fd);
  // A non-null result says only that the dialog ran; a cancelled one gives it too. lReturn tells
  // OK from cancel.
  EXPECT_NE(result, NULLHANDLE);
  EXPECT_EQ(fd.lReturn, static_cast<LONG>(DID_OK));
  EXPECT_STREQ(fd.szFullFile, (folder / "font.bin").c_str());
  EXPECT_EQ(seen.kind, PmModalInfo::FileDialog);
  EXPECT_EQ(seen.style, FDS_OPEN_DIALOG | FDS_CENTER);
  EXPECT_EQ(seen.fileName, folder.string() + "/*.*");
  EXPECT_EQ(seen.caption, "Открыть");  // no title given: Qt's default, in Russian
  const std::vector<std::pair<HWND, ULONG>> expected = {{seen.hwnd, WM_INITDLG}, {seen.hwnd, UM_ACTIVATE}};
  EXPECT_EQ(hookLog.calls, expected);
  EXPECT_EQ(hookLog.initDialog, seen.hwnd);
  EXPECT_TRUE(WinIsWindowEnabled(frame));
}

TEST_F(FileDialogTest, CancelLeavesTheNameAlone) {
  fd.fl = FDS_SAVEAS_DIALOG | FDS_CENTER;
  char title[] = "Выгрузить фонт в файл";
  fd.pszTitle = title;
  std::string before = fd.szFullFile;
  PmSetModalHook([&](const PmModalInfo& info) {
    EXPECT_EQ(info.caption, "Выгрузить фонт в файл");
    auto* d = qobject_cast<QFileDialog*>(pmWindow(info.hwnd)->widget.data());
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    PmAnswerFileDialog(info.hwnd, nullptr);
  });
  EXPECT_NE(WinFileDlg(HWND_DESKTOP, client, &fd), NULLHANDLE);
  EXPECT_EQ(fd.lReturn, static_cast<LONG>(DID_CANCEL));
  EXPECT_EQ(std::string(fd.szFullFile), before);
}

TEST_F(FileDialogTest, AllFilesMaskListsFilesWithoutADotAndTheUserCanChoose) {
  fd.fl = FDS_OPEN_DIALOG;
  PmSetModalHook([&](const PmModalInfo& info) {
    auto* d = qobject_cast<QFileDialog*>(pmWindow(info.hwnd)->widget.data());
    // "*.*" is every file: the filter matches a name without a dot.
    ASSERT_EQ(d->nameFilters().size(), 1);
    // Takes the pattern from between the parentheses: a filter such as "Name (*)" is cut to "*)"
    // and then to "*".
    EXPECT_TRUE(QDir::match(d->nameFilters().first().section('(', 1).section(')', 0, 0), "README"));
    // The user types README into the name field and presses the dialog's
    // own accept button.
    auto* name = d->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    // A bare name, so the full path expected below also shows that it is resolved against the
    // dialog's folder.
    name->setText("README");
    QMetaObject::invokeMethod(d, "accept");
  });
  EXPECT_NE(WinFileDlg(HWND_DESKTOP, client, &fd), NULLHANDLE);
  EXPECT_EQ(fd.lReturn, static_cast<LONG>(DID_OK));
  EXPECT_STREQ(fd.szFullFile, (folder / "README").c_str());
}

TEST_F(FileDialogTest, EscapeInTheDialogCancels) {
  fd.fl = FDS_OPEN_DIALOG;
  PmSetModalHook([&](const PmModalInfo& info) { PmPressEscape(info.hwnd); });
  EXPECT_NE(WinFileDlg(HWND_DESKTOP, client, &fd), NULLHANDLE);
  EXPECT_EQ(fd.lReturn, static_cast<LONG>(DID_CANCEL));
}

// boxAnswers is used up in order, one for each question box; an empty list means that no box may
// appear.
struct ReplaceCase {
  const char* name;
  const char* typed;                 // the name typed into the save-as dialog
  std::vector<ULONG> boxAnswers;     // MBID_YES, MBID_NO, or 0 for Escape
  LONG result;                       // lReturn at the end
};

void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

class ReplaceQuestionTest : public FileDialogTest, public ::testing::WithParamInterface<ReplaceCase> {};

// font.bin exists, new.bin does not. Each No (or Escape) must leave the
// dialog open; the test then presses accept again, or cancels when no
// answer is left.
TEST_P(ReplaceQuestionTest, AnExistingNameIsReplacedOnlyAfterYes) {
  const ReplaceCase& c = GetParam();
  fd.fl = FDS_SAVEAS_DIALOG | FDS_CENTER;
  std::size_t next = 0;
  std::vector<PmModalInfo> boxes;
  HWND dialog = NULLHANDLE;
  // Called for the file dialog first and then for each question box above it. With {MBID_NO,
  // MBID_YES}, the first box takes No and next becomes 1, below 2, so UM_ACCEPT is posted again;
  // the second box takes Yes and nothing more is posted. With {0}, next reaches 1 of 1, so
  // UM_ACTIVATE cancels.
  PmSetModalHook([&](const PmModalInfo& info) {
    if (info.kind == PmModalInfo::FileDialog) {
      dialog = info.hwnd;
      auto* d = qobject_cast<QFileDialog*>(pmWindow(info.hwnd)->widget.data());
      d->findChild<QLineEdit*>("fileNameEdit")->setText(c.typed);
      // Posted so that this hook call returns before accept runs, since accepting may bring up a
      // box and enter the hook again.
      WinPostMsg(dialog, UM_ACCEPT, nullptr, nullptr);
      return;
    }
    ASSERT_EQ(info.kind, PmModalInfo::MessageBox);
    boxes.push_back(info);
    ASSERT_LT(next, c.boxAnswers.size());
    const ULONG answer = c.boxAnswers[next++];
    if (answer == 0) {
      PmPressEscape(info.hwnd);
    } else {
      PmPressButton(info.hwnd, answer);
    }
    if (answer != MBID_YES) {
      // Back in the dialog: accept again, or cancel when no answer is left.
      hookLog.answer.clear();
      WinPostMsg(dialog, next < c.boxAnswers.size() ? UM_ACCEPT : UM_ACTIVATE, nullptr, nullptr);
    }
  });
  EXPECT_NE(WinFileDlg(HWND_DESKTOP, client, &fd), NULLHANDLE);
  EXPECT_EQ(next, c.boxAnswers.size());
  ASSERT_EQ(boxes.size(), c.boxAnswers.size());
  for (const PmModalInfo& box : boxes) {
    EXPECT_EQ(box.text, "Файл уже существует:\n" + (folder / c.typed).string() + "\nЗаменить его?");
    // The low four bits of a message box style choose its buttons; the mask leaves icon and other
    // flags out of the comparison.
    EXPECT_EQ(box.style & 0x000F, MB_YESNO);
  }
  EXPECT_EQ(fd.lReturn, c.result);
  if (c.result == static_cast<LONG>(DID_OK)) {
    EXPECT_STREQ(fd.szFullFile, (folder / c.typed).c_str());
  }
  // Holds for the cancelled case as well: lSRC reports errors, and a cancel by the user is not
  // one.
  EXPECT_EQ(fd.lSRC, FDS_SUCCESSFUL);
}

INSTANTIATE_TEST_SUITE_P(Answers, ReplaceQuestionTest,
                         ::testing::ValuesIn(std::vector<ReplaceCase>{
                             {"YesReplaces", "font.bin", {MBID_YES}, static_cast<LONG>(DID_OK)},
                             {"NoReturnsToTheDialog", "font.bin", {MBID_NO, MBID_YES}, static_cast<LONG>(DID_OK)},
                             {"EscapeIsNo", "font.bin", {0}, static_cast<LONG>(DID_CANCEL)},
                             {"ANewNameAsksNothing", "new.bin", {}, static_cast<LONG>(DID_OK)},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileDialogTest, APathTooLongForTheBufferComesBackInTheList) {
  fd.fl = FDS_SAVEAS_DIALOG;
  const std::string path = folder.string() + "/" + std::string(250, 'n');
  // A length equal to CCHMAXPATH is already too long, as the terminating zero needs a place too.
  ASSERT_GE(path.size(), CCHMAXPATH);
  const std::string before = fd.szFullFile;
  PmSetModalHook([&](const PmModalInfo& info) { PmAnswerFileDialog(info.hwnd, path.c_str()); });
  EXPECT_NE(WinFileDlg(HWND_DESKTOP, client, &fd), NULLHANDLE);
  // The overlong choice is reported as a cancel with szFullFile untouched, so a caller that checks
  // only lReturn does not use a cut name. lSRC gives the cause.
  EXPECT_EQ(fd.lReturn, static_cast<LONG>(DID_CANCEL));
  EXPECT_EQ(std::string(fd.szFullFile), before);
  EXPECT_EQ(fd.lSRC, FDS_ERR_PATH_TOO_LONG);
  ASSERT_NE(fd.papszFQFilename, nullptr);
  EXPECT_EQ(fd.ulFQFCount, 1u);
  EXPECT_EQ(std::string(fd.papszFQFilename[0]), path);
  // The list ends with a null pointer after its ulFQFCount entries, and the caller frees it.
  EXPECT_EQ(fd.papszFQFilename[1], nullptr);
  EXPECT_TRUE(WinFreeFileDlgList(fd.papszFQFilename));
}

TEST_F(FileDialogTest, TheListingNeverOpensAFile) {
  // A file read to guess its type could block for ever (/proc/kmsg as
  // root); inotify sees every open of the files in the folder.
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  // Watching starts after SetUp has written the two files, so their creation is not counted.
  ASSERT_GE(inotify_add_watch(watch, folder.c_str(), IN_OPEN | IN_ACCESS), 0);
  fd.fl = FDS_OPEN_DIALOG;
  int listed = 0;
  PmSetModalHook([&](const PmModalInfo& info) {
    auto* d = qobject_cast<QFileDialog*>(pmWindow(info.hwnd)->widget.data());
    // Let the listing arrive and be drawn, icons and type column included.
    auto* view = d->findChild<QAbstractItemView*>("treeView");
    // Stops once both files are listed, or after 200 rounds of at least 5 ms each, so at least a
    // second, if they never are.
    for (int round = 0; round < 200 && listed < 2; ++round) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      usleep(5000);
      if (view && view->model()) listed = view->model()->rowCount(view->rootIndex());
    }
    // Renders the whole dialog, which makes the view ask for its icons; the picture itself is
    // dropped.
    d->grab();
    PmAnswerFileDialog(info.hwnd, nullptr);
  });
  EXPECT_NE(WinFileDlg(HWND_DESKTOP, client, &fd), NULLHANDLE);
  // Without this check, an empty listing would pass the test without proving anything.
  EXPECT_EQ(listed, 2) << "font.bin and README are listed";
  std::vector<std::string> opened;
  alignas(inotify_event) char buffer[4096];
  // The descriptor is non-blocking, so read fails once the queue is empty and the loop ends
  // instead of waiting.
  for (ssize_t got; (got = read(watch, buffer, sizeof buffer)) > 0;) {
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // Listing the folder opens the folder itself, which raises events too; those carry IN_ISDIR
      // or no name and are skipped.
      if (event->len > 0 && !(event->mask & IN_ISDIR)) opened.push_back(event->name);
      // One read can return several records, each a fixed header followed by len bytes of padded
      // name.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  close(watch);
  EXPECT_EQ(opened, std::vector<std::string>{});
}

}  // namespace
