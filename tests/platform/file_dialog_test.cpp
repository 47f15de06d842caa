// The open / save-as dialog: the hook procedure hears WM_INITDLG with the
// dialog's own handle and the messages posted to it while it runs; the
// answer comes back in the FILEDLG record.
#include <QFileDialog>
#include <QLineEdit>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/pm_internal.h"
#include "platform/pm_testing.h"
#include "tests/platform/layer_fixture.h"

namespace {

constexpr ULONG UM_ACTIVATE = WM_USER + 4;

struct HookLog {
  std::vector<std::pair<HWND, ULONG>> calls;
  HWND initDialog = NULLHANDLE;
  std::string answer;  // given when UM_ACTIVATE arrives; "" cancels
};
HookLog hookLog;

MRESULT fileHook(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG || msg == UM_ACTIVATE) hookLog.calls.emplace_back(hwnd, msg);
  if (msg == WM_INITDLG) hookLog.initDialog = hwnd;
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
  hookLog.answer = (folder / "font.bin").string();
  PmModalInfo seen{};
  PmSetModalHook([&](const PmModalInfo& info) {
    seen = info;
    auto* d = qobject_cast<QFileDialog*>(pmWindow(info.hwnd)->widget.data());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->directory().absolutePath().toStdString(), folder.string());
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_FALSE(WinIsWindowEnabled(frame));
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
    EXPECT_TRUE(QDir::match(d->nameFilters().first().section('(', 1).section(')', 0, 0), "README"));
    // The user types README into the name field and presses the dialog's
    // own accept button.
    auto* name = d->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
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

}  // namespace
