// The open / save-as dialog: the hook procedure hears WM_INITDLG with the
// dialog's own handle and the messages posted to it while it runs; the
// answer comes back in the FILEDLG record. Names are bytes: a name that is
// not valid UTF-8 is listed, shown lossily, and handed back unchanged.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <linux/capability.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/window/pm_internal.h"
#include "platform/testing/pm_testing.h"
#include "tests/platform/window/layer_fixture.h"

namespace {

constexpr ULONG UM_ACTIVATE = WM_USER + 4;
constexpr ULONG UM_ACCEPT = WM_USER + 5;  // presses the dialog's own accept button

struct HookLog {
  std::vector<std::pair<HWND, ULONG>> calls;
  HWND initDialog = NULLHANDLE;
  std::string answer;  // given when UM_ACTIVATE arrives; "" cancels
};
HookLog hookLog;

MRESULT fileHook(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG || msg == UM_ACTIVATE) hookLog.calls.emplace_back(hwnd, msg);
  if (msg == WM_INITDLG) hookLog.initDialog = hwnd;
  if (msg == UM_ACCEPT) {
    PmPressButton(hwnd, DID_OK);
    return nullptr;
  }
  if (msg == UM_ACTIVATE) {
    WinSetActiveWindow(HWND_DESKTOP, hwnd);
    PmAnswerFileDialog(hwnd, hookLog.answer.empty() ? nullptr : hookLog.answer.c_str());
    return nullptr;
  }
  return WinDefFileDlgProc(hwnd, msg, mp1, mp2);
}

// The parts of a running dialog, by the names the layer gives them.
template <class T>
T* part(HWND dialog, const char* name) {
  PmWindow* w = pmWindow(dialog);
  return w && w->widget ? w->widget->findChild<T*>(name) : nullptr;
}

QStringList rows(QListWidget* list) {
  QStringList texts;
  for (int row = 0; list && row < list->count(); ++row) texts << list->item(row)->text();
  return texts;
}

// A pointer click (twice: a double click) on the row showing `text`.
::testing::AssertionResult clickRow(QListWidget* list, const QString& text, bool twice = false) {
  if (!list) return ::testing::AssertionFailure() << "no list";
  QApplication::processEvents();  // a list filled anew is laid out on the next round
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  if (found.isEmpty()) return ::testing::AssertionFailure() << "no row " << text.toStdString();
  const QPoint at = list->visualItemRect(found.first()).center();
  // A double click is a click and then the second press, as the display sends it.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  return ::testing::AssertionSuccess();
}

const QString kTwoBadBytes = QString::fromUtf8("\uFFFD\uFFFD.bin");  // how "\xff\xfe.bin" shows

class FileDialogTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    hookLog = HookLog{};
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
  WinSetWindowPos(frame, NULLHANDLE, 250, 150, 300, 300, SWP_MOVE);  // mid-screen: room all round
  hookLog.answer = (folder / "font.bin").string();
  PmModalInfo seen{};
  PmSetModalHook([&](const PmModalInfo& info) {
    seen = info;
    auto* shownFolder = part<QLineEdit>(info.hwnd, "folderEdit");
    ASSERT_NE(shownFolder, nullptr);
    EXPECT_EQ(shownFolder->text().toStdString(), folder.string());
    EXPECT_EQ(rows(part<QListWidget>(info.hwnd, "fileList")), QStringList({"font.bin", "README"}));
    EXPECT_FALSE(WinIsWindowEnabled(frame));
    // FDS_CENTER: centred over the owner's frame.
    const QRect dialogRect = pmWindow(info.hwnd)->widget->frameGeometry();
    const QRect frameRect = pmWindow(frame)->widget->frameGeometry();
    EXPECT_NEAR(dialogRect.center().x(), frameRect.center().x(), 2);
    EXPECT_NEAR(dialogRect.center().y(), frameRect.center().y(), 2);
    WinPostMsg(info.hwnd, UM_ACTIVATE, nullptr, nullptr);  // as the program forwards it
  });
  HWND result = WinFileDlg(HWND_DESKTOP, client, &fd);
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
    EXPECT_EQ(PmWindowText(info.hwnd), "Выгрузить фонт в файл");
    PmPressButton(info.hwnd, DID_CANCEL);
  });
  EXPECT_NE(WinFileDlg(HWND_DESKTOP, client, &fd), NULLHANDLE);
  EXPECT_EQ(fd.lReturn, static_cast<LONG>(DID_CANCEL));
  EXPECT_EQ(std::string(fd.szFullFile), before);
}

TEST_F(FileDialogTest, AllFilesMaskListsFilesWithoutADotAndTheUserCanChoose) {
  fd.fl = FDS_OPEN_DIALOG;
  PmSetModalHook([&](const PmModalInfo& info) {
    // "*.*" is every file: the list has a name without a dot.
    EXPECT_TRUE(rows(part<QListWidget>(info.hwnd, "fileList")).contains("README"));
    // The user types README into the name field and presses OK.
    auto* name = part<QLineEdit>(info.hwnd, "fileNameEdit");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->hasFocus()) << "typing goes to the name field at once";
    QTest::keyClicks(name, "README");
    PmPressButton(info.hwnd, DID_OK);
  });
  EXPECT_NE(WinFileDlg(HWND_DESKTOP, client, &fd), NULLHANDLE);
  EXPECT_EQ(fd.lReturn, static_cast<LONG>(DID_OK));
  EXPECT_STREQ(fd.szFullFile, (folder / "README").c_str());
}

TEST_F(FileDialogTest, EscapeInTheDialogCancels) {
  fd.fl = FDS_OPEN_DIALOG;
  PmSetModalHook([&](const PmModalInfo& info) {
    QTest::keyClick(part<QListWidget>(info.hwnd, "fileList"), Qt::Key_Escape);
  });
  EXPECT_NE(WinFileDlg(HWND_DESKTOP, client, &fd), NULLHANDLE);
  EXPECT_EQ(fd.lReturn, static_cast<LONG>(DID_CANCEL));
}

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
  PmSetModalHook([&](const PmModalInfo& info) {
    if (info.kind == PmModalInfo::FileDialog) {
      dialog = info.hwnd;
      part<QLineEdit>(info.hwnd, "fileNameEdit")->setText(c.typed);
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
    EXPECT_EQ(box.style & 0x000F, MB_YESNO);
  }
  EXPECT_EQ(fd.lReturn, c.result);
  if (c.result == static_cast<LONG>(DID_OK)) {
    EXPECT_STREQ(fd.szFullFile, (folder / c.typed).c_str());
  }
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
  ASSERT_GE(path.size(), CCHMAXPATH);
  const std::string before = fd.szFullFile;
  PmSetModalHook([&](const PmModalInfo& info) { PmAnswerFileDialog(info.hwnd, path.c_str()); });
  EXPECT_NE(WinFileDlg(HWND_DESKTOP, client, &fd), NULLHANDLE);
  EXPECT_EQ(fd.lReturn, static_cast<LONG>(DID_CANCEL));
  EXPECT_EQ(std::string(fd.szFullFile), before);
  EXPECT_EQ(fd.lSRC, FDS_ERR_PATH_TOO_LONG);
  ASSERT_NE(fd.papszFQFilename, nullptr);
  EXPECT_EQ(fd.ulFQFCount, 1u);
  EXPECT_EQ(std::string(fd.papszFQFilename[0]), path);
  EXPECT_EQ(fd.papszFQFilename[1], nullptr);
  EXPECT_TRUE(WinFreeFileDlgList(fd.papszFQFilename));
}

TEST_F(FileDialogTest, TheListingNeverOpensAFile) {
  // A file read to guess its type could block for ever (/proc/kmsg as
  // root); inotify sees every open of the files in the folder.
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, folder.c_str(), IN_OPEN | IN_ACCESS), 0);
  fd.fl = FDS_OPEN_DIALOG;
  int listed = 0;
  PmSetModalHook([&](const PmModalInfo& info) {
    // The listing drawn, icons included.
    listed = part<QListWidget>(info.hwnd, "fileList")->count();
    pmWindow(info.hwnd)->widget->grab();
    PmAnswerFileDialog(info.hwnd, nullptr);
  });
  EXPECT_NE(WinFileDlg(HWND_DESKTOP, client, &fd), NULLHANDLE);
  EXPECT_EQ(listed, 2) << "font.bin and README are listed";
  std::vector<std::string> opened;
  alignas(inotify_event) char buffer[4096];
  for (ssize_t got; (got = read(watch, buffer, sizeof buffer)) > 0;) {
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0 && !(event->mask & IN_ISDIR)) opened.push_back(event->name);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  close(watch);
  EXPECT_EQ(opened, std::vector<std::string>{});
}

// Names that are not valid UTF-8: listed, shown with U+FFFD, and handed
// back with their own bytes, also when two of them show alike.
struct ByteNameCase {
  const char* name;
  std::vector<std::string> files;  // created in the folder (or in `sub`)
  std::string sub;                 // a subfolder the dialog starts in; "" none
  int row;                         // which of the rows showing kTwoBadBytes
  bool byKeyboard;                 // Down keys and Enter, else a double click
  std::string chosen;              // the bytes expected after the folder
};

void PrintTo(const ByteNameCase& c, std::ostream* os) { *os << c.name; }

class ByteNameTest : public FileDialogTest, public ::testing::WithParamInterface<ByteNameCase> {};

TEST_P(ByteNameTest, TheChosenFileComesBackWithItsOwnBytes) {
  const ByteNameCase& c = GetParam();
  const std::filesystem::path in = c.sub.empty() ? folder : folder / c.sub;
  std::filesystem::create_directories(in);
  for (const std::string& name : c.files) std::ofstream(in / name) << "z";
  std::strcpy(fd.szFullFile, (in.string() + "/*.*").c_str());
  fd.fl = FDS_OPEN_DIALOG | FDS_CENTER;
  QString shownName, shownFolder;
  PmSetModalHook([&](const PmModalInfo& info) {
    auto* files = part<QListWidget>(info.hwnd, "fileList");
    ASSERT_NE(files, nullptr);
    shownFolder = part<QLineEdit>(info.hwnd, "folderEdit")->text();
    const QList<QListWidgetItem*> alike = files->findItems(kTwoBadBytes, Qt::MatchExactly);
    ASSERT_GT(alike.size(), c.row) << rows(files).join(' ').toStdString();
    if (c.byKeyboard) {
      files->setFocus();
      QTest::keyClick(files, Qt::Key_Home);
      for (int row = 0; row < files->row(alike[c.row]); ++row) QTest::keyClick(files, Qt::Key_Down);
      shownName = part<QLineEdit>(info.hwnd, "fileNameEdit")->text();
      QTest::keyClick(files, Qt::Key_Return);
    } else {
      const QPoint at = files->visualItemRect(alike[c.row]).center();
      QTest::mouseClick(files->viewport(), Qt::LeftButton, Qt::NoModifier, at);
      shownName = part<QLineEdit>(info.hwnd, "fileNameEdit")->text();
      QTest::mouseDClick(files->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
  });
  EXPECT_NE(WinFileDlg(HWND_DESKTOP, client, &fd), NULLHANDLE);
  EXPECT_EQ(shownName, kTwoBadBytes) << "the name field shows the name lossily";
  EXPECT_EQ(shownFolder, QString::fromUtf8(in.c_str())) << "the folder shows lossily";
  ASSERT_EQ(fd.lReturn, static_cast<LONG>(DID_OK));
  EXPECT_EQ(std::string(fd.szFullFile), (in / c.chosen).string());
}

INSTANTIATE_TEST_SUITE_P(
    Names, ByteNameTest,
    ::testing::ValuesIn(std::vector<ByteNameCase>{
        {"OneNameByDoubleClick", {"\xff\xfe.bin"}, "", 0, false, "\xff\xfe.bin"},
        {"OneNameByKeyboard", {"\xff\xfe.bin"}, "", 0, true, "\xff\xfe.bin"},
        {"TheSecondOfTwoThatShowAlike", {"\xff\xfe.bin", "\xfe\xff.bin"}, "", 1, false, "\xff\xfe.bin"},
        {"TheFirstOfTwoThatShowAlike", {"\xff\xfe.bin", "\xfe\xff.bin"}, "", 0, true, "\xfe\xff.bin"},
        {"InAFolderNamedWithBadBytes", {"\xff\xfe.bin"}, "\xc0\xaf", 0, false, "\xff\xfe.bin"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileDialogTest, FoldersOpenFromTheFolderListAndTheSaveNameKeepsTheirBytes) {
  // The user opens the subfolder "\xff" (Enter in the folder list), goes up
  // (a double click on ".."), opens it again, and saves under a new name.
  const std::string sub = "\xff";
  std::filesystem::create_directories(folder / sub);
  std::ofstream(folder / sub / "inside.bin") << "i";
  fd.fl = FDS_SAVEAS_DIALOG | FDS_CENTER;
  std::vector<QStringList> seenFiles;
  PmSetModalHook([&](const PmModalInfo& info) {
    auto* folders = part<QListWidget>(info.hwnd, "folderList");
    auto* files = part<QListWidget>(info.hwnd, "fileList");
    ASSERT_TRUE(rows(folders).contains(QString::fromUtf8("\uFFFD")));
    folders->setFocus();
    folders->setCurrentItem(folders->findItems(QString::fromUtf8("\uFFFD"), Qt::MatchExactly).first());
    QTest::keyClick(folders, Qt::Key_Return);
    seenFiles.push_back(rows(files));
    EXPECT_TRUE(clickRow(folders, "..", true));
    seenFiles.push_back(rows(files));
    EXPECT_TRUE(clickRow(folders, QString::fromUtf8("\uFFFD"), true));
    seenFiles.push_back(rows(files));
    auto* name = part<QLineEdit>(info.hwnd, "fileNameEdit");
    name->setFocus();
    QTest::keyClicks(name, "new.bin");
    QTest::keyClick(name, Qt::Key_Return);
  });
  EXPECT_NE(WinFileDlg(HWND_DESKTOP, client, &fd), NULLHANDLE);
  const std::vector<QStringList> expected = {{"inside.bin"}, {"font.bin", "README"}, {"inside.bin"}};
  EXPECT_EQ(seenFiles, expected);
  ASSERT_EQ(fd.lReturn, static_cast<LONG>(DID_OK));
  EXPECT_EQ(std::string(fd.szFullFile), (folder / sub / "new.bin").string());
}

TEST_F(FileDialogTest, AnInitialNameWithBadBytesComesBackUnchanged) {
  // Save As starting at the working file's own name: OK keeps its bytes
  // though the field can only show them lossily.
  std::ofstream(folder / "\xff\xfe.bin") << "z";
  std::strcpy(fd.szFullFile, (folder / "\xff\xfe.bin").c_str());
  fd.fl = FDS_SAVEAS_DIALOG;
  std::vector<PmModalInfo> boxes;
  PmSetModalHook([&](const PmModalInfo& info) {
    if (info.kind == PmModalInfo::MessageBox) {
      boxes.push_back(info);
      PmPressButton(info.hwnd, MBID_YES);
      return;
    }
    EXPECT_EQ(part<QLineEdit>(info.hwnd, "fileNameEdit")->text(), kTwoBadBytes);
    PmPressEnter(info.hwnd);
  });
  EXPECT_NE(WinFileDlg(HWND_DESKTOP, client, &fd), NULLHANDLE);
  ASSERT_EQ(boxes.size(), 1u) << "the existing file is replaced only after Yes";
  EXPECT_EQ(boxes[0].text, "Файл уже существует:\n" + (folder / "\xff\xfe.bin").string() + "\nЗаменить его?");
  ASSERT_EQ(fd.lReturn, static_cast<LONG>(DID_OK));
  EXPECT_EQ(std::string(fd.szFullFile), (folder / "\xff\xfe.bin").string());
}

// What typing into the name field and pressing Enter does.
struct TypedCase {
  const char* name;
  std::string typed;              // "<folder>" stands for the test's folder
  bool save;
  QStringList filesAfter;         // the file list afterwards, when the dialog stays
  std::string folderAfter;        // relative to the test's folder; "" itself
  std::string answer;             // the chosen path relative to the folder; "" stays open
  std::vector<std::string> boxes; // texts of the message boxes shown, "<folder>" as above
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedNameTest : public FileDialogTest, public ::testing::WithParamInterface<TypedCase> {};

std::string expand(std::string text, const std::string& folder) {
  for (std::size_t at; (at = text.find("<folder>")) != std::string::npos;) text.replace(at, 8, folder);
  return text;
}

TEST_P(TypedNameTest, ActsOnTheTypedName) {
  const TypedCase& c = GetParam();
  std::filesystem::create_directories(folder / "sub");
  std::ofstream(folder / "sub" / "deep.bin") << "d";
  fd.fl = c.save ? FDS_SAVEAS_DIALOG : FDS_OPEN_DIALOG;
  QStringList filesAfter;
  std::string folderAfter;
  std::vector<std::string> boxes;
  HWND dialog = NULLHANDLE;
  PmSetModalHook([&](const PmModalInfo& info) {
    if (info.kind == PmModalInfo::MessageBox) {
      boxes.push_back(info.text);
      PmPressEnter(info.hwnd);
      return;
    }
    dialog = info.hwnd;
    auto* name = part<QLineEdit>(info.hwnd, "fileNameEdit");
    QTest::keyClicks(name, QString::fromStdString(expand(c.typed, folder.string())));
    QTest::keyClick(name, Qt::Key_Return);
    PmProcessPending();
    if (!pmWindow(dialog) || pmWindow(dialog)->dismissed) return;
    filesAfter = rows(part<QListWidget>(info.hwnd, "fileList"));
    folderAfter = part<QLineEdit>(info.hwnd, "folderEdit")->text().toStdString();
    // A folder or mask clears the field; a refused name stays for mending.
    EXPECT_EQ(name->text().toStdString(), c.boxes.empty() ? "" : expand(c.typed, folder.string()));
    PmPressButton(info.hwnd, DID_CANCEL);
  });
  EXPECT_NE(WinFileDlg(HWND_DESKTOP, client, &fd), NULLHANDLE);
  std::vector<std::string> expectedBoxes;
  for (const std::string& box : c.boxes) expectedBoxes.push_back(expand(box, folder.string()));
  EXPECT_EQ(boxes, expectedBoxes);
  if (c.answer.empty()) {
    EXPECT_EQ(fd.lReturn, static_cast<LONG>(DID_CANCEL));
    EXPECT_EQ(filesAfter, c.filesAfter);
    EXPECT_EQ(folderAfter, c.folderAfter.empty() ? folder.string() : (folder / c.folderAfter).string());
  } else {
    EXPECT_EQ(fd.lReturn, static_cast<LONG>(DID_OK));
    EXPECT_EQ(std::string(fd.szFullFile), (folder / c.answer).string());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Typed, TypedNameTest,
    ::testing::ValuesIn(std::vector<TypedCase>{
        {"AFolderOpensIt", "sub", false, {"deep.bin"}, "sub", "", {}},
        {"AFullPathOfAFolderOpensIt", "<folder>/sub/", true, {"deep.bin"}, "sub", "", {}},
        {"AMaskFiltersTheList", "*.bin", false, {"font.bin"}, "", "", {}},
        {"AFolderAndAMask", "sub/*.txt", false, {}, "sub", "", {}},
        {"AFileInASubfolder", "sub/deep.bin", false, {}, "", "sub/deep.bin", {}},
        {"AMissingFileIsNotOpened", "missing.bin", false, {"font.bin", "README"}, "", "",
         {"Файл не найден:\n<folder>/missing.bin"}},
        {"AMissingFileIsANewNameToSave", "missing.bin", true, {}, "", "missing.bin", {}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// Takes away, for its own life, the file capabilities that let root read
// any folder, so that a folder of mode 0 is unreadable for root too. Only
// the calling thread is affected: the one that runs the dialog.
class WithoutReadOverride {
 public:
  WithoutReadOverride() {
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    header_.pid = 0;
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[2];
    std::memcpy(reduced, saved_, sizeof reduced);
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    active_ = syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~WithoutReadOverride() {
    if (active_) syscall(SYS_capset, &header_, saved_);
  }

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool active_ = false;
};

struct UnreadableCase {
  const char* name;
  bool fromTheFolderList;  // else typed into the name field
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class UnreadableFolderTest : public FileDialogTest, public ::testing::WithParamInterface<UnreadableCase> {};

// A folder the user may not list, chosen in the folder list or typed: a
// message says which and why, and the dialog stays on its folder.
TEST_P(UnreadableFolderTest, SaysWhyAndStays) {
  const std::filesystem::path locked = folder / "locked";
  std::filesystem::create_directories(locked);
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  WithoutReadOverride asAUser;
  fd.fl = FDS_OPEN_DIALOG;
  std::vector<std::string> boxes;
  std::string folderAfter;
  PmSetModalHook([&](const PmModalInfo& info) {
    if (info.kind == PmModalInfo::MessageBox) {
      boxes.push_back(info.text);
      PmPressEnter(info.hwnd);
      return;
    }
    if (GetParam().fromTheFolderList) {
      EXPECT_TRUE(clickRow(part<QListWidget>(info.hwnd, "folderList"), "locked", true));
    } else {
      auto* name = part<QLineEdit>(info.hwnd, "fileNameEdit");
      QTest::keyClicks(name, "locked");
      QTest::keyClick(name, Qt::Key_Return);
    }
    PmProcessPending();
    folderAfter = part<QLineEdit>(info.hwnd, "folderEdit")->text().toStdString();
    PmPressButton(info.hwnd, DID_CANCEL);
  });
  EXPECT_NE(WinFileDlg(HWND_DESKTOP, client, &fd), NULLHANDLE);
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
  EXPECT_EQ(boxes, std::vector<std::string>{"Папка не доступна:\n" + locked.string() + "\n" +
                                            std::strerror(EACCES)});
  EXPECT_EQ(folderAfter, folder.string());
  EXPECT_EQ(fd.lReturn, static_cast<LONG>(DID_CANCEL));
}

INSTANTIATE_TEST_SUITE_P(Ways, UnreadableFolderTest,
                         ::testing::Values(UnreadableCase{"FromTheFolderList", true},
                                           UnreadableCase{"Typed", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
