// A working file whose name is not valid UTF-8, through the whole program:
// chosen in the Open dialog with the keyboard, shown in the title, saved,
// saved under a new name in a folder that is not valid UTF-8 either,
// remembered in the profile, and opened again from the File menu's history.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "state/editor_state.h"
#include "state/profile.h"
#include "resources/ids.h"
#include "tests/views/main_window_helpers.h"
#include "tests/support/file_bytes.h"

namespace fs = std::filesystem;

namespace {

QWidget* widgetOf(HWND hwnd) {
  for (QWidget* widget : QApplication::allWidgets()) {
    if (widget->property("pmHwnd").toULongLong() == hwnd) return widget;
  }
  return nullptr;
}

void key(QWidget* to, int code, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
  QApplication::sendEvent(to, &press);
  QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
  QApplication::sendEvent(to, &release);
}

void typeText(QWidget* to, const QString& text) {
  for (const QChar c : text) key(to, 0, QString(c));
}

// In a list of the dialog: Home, then Down until the row showing `text`.
bool goToRow(QListWidget* list, const QString& text) {
  if (!list) return false;
  list->setFocus();
  key(list, Qt::Key_Home);
  for (int step = 0; step <= list->count(); ++step) {
    if (list->currentItem() && list->currentItem()->text() == text) return true;
    key(list, Qt::Key_Down);
  }
  return false;
}

void command(unsigned id) {
  WinSendMsg(editorState().windows.mainClient, WM_COMMAND, MPFROMSHORT(static_cast<USHORT>(id)),
             MPFROM2SHORT(CMDSRC_MENU, FALSE));
}

std::string lossy(const std::string& bytes) { return QString::fromUtf8(bytes.c_str()).toStdString(); }

class ByteNamesTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // A short folder, so that the whole path fits in the title.
    base = fs::temp_directory_path() / ("pmv-bytes-" + std::to_string(getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "\xfe");
    work = (base / "work.bin").string();
    bad = (base / "\xff\xfe.bin").string();
    std::ofstream(work, std::ios::binary) << std::string(2048, 'w');
    std::vector<char> pattern(2048);
    for (std::size_t i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<char>(i * 5 + 1);
    std::ofstream(bad, std::ios::binary).write(pattern.data(), static_cast<std::streamsize>(pattern.size()));
    badBytes.assign(pattern.begin(), pattern.end());
    loadFile(work);
    openMainWindow();
    settle();
    PmSetModalHook([this](const PmModalInfo& info) {
      if (info.kind == PmModalInfo::FileDialog && !inDialog.empty()) {
        QWidget* dialog = widgetOf(info.hwnd);
        ASSERT_NE(dialog, nullptr);
        auto step = inDialog.front();
        inDialog.erase(inDialog.begin());
        step(dialog);
      } else {
        unexpected.push_back(info.text);
        PmPressEscape(info.hwnd);
      }
    });
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    fs::remove_all(base);
  }

  fs::path base;
  std::string work, bad;
  std::vector<std::uint8_t> badBytes;
  std::vector<std::function<void(QWidget*)>> inDialog;  // one per file dialog
  std::vector<std::string> unexpected;
};

TEST_F(ByteNamesTest, IsOpenedSavedRememberedAndOpenedAgain) {
  EditorState& s = editorState();
  const QString badShown = QString::fromUtf8("\uFFFD\uFFFD.bin");
  // File > Open: the row by the keyboard, Enter.
  inDialog.push_back([&](QWidget* dialog) {
    auto* files = dialog->findChild<QListWidget*>("fileList");
    ASSERT_TRUE(goToRow(files, badShown));
    key(files, Qt::Key_Return);
  });
  command(IDM_OPEN);
  ASSERT_EQ(std::string(s.file.name), bad);
  ASSERT_NE(s.file.bytes.data(), nullptr);
  EXPECT_EQ(
      std::vector<std::uint8_t>(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size()),
      badBytes);
  EXPECT_EQ(PmWindowText(s.windows.mainFrame), "pmVexa => " + lossy(bad))
      << "the title shows the name lossily";
  EXPECT_EQ(std::string(s.file.mask), base.string() + "/*.*");

  // An edit, then File > Save: the same file gets it.
  s.file.bytes.data()[0] = static_cast<std::uint8_t>(s.file.bytes.data()[0] ^ 0xFF);
  s.file.fileModified = true;
  badBytes[0] = s.file.bytes.data()[0];
  command(IDM_SAVE);
  EXPECT_FALSE(s.file.fileModified);
  EXPECT_EQ(readFileBytes(bad), badBytes);

  // File > Save As: into the folder "\xfe" (Enter in the folder list),
  // under a typed name.
  inDialog.push_back([&](QWidget* dialog) {
    auto* folders = dialog->findChild<QListWidget*>("folderList");
    ASSERT_TRUE(goToRow(folders, QString::fromUtf8("\uFFFD")));
    key(folders, Qt::Key_Return);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    name->setFocus();
    typeText(name, "copy.bin");
    key(name, Qt::Key_Return);
  });
  command(IDM_SAVE_AS);
  const std::string copy = (base / "\xfe" / "copy.bin").string();
  EXPECT_EQ(std::string(s.file.name), copy);
  EXPECT_EQ(readFileBytes(copy), badBytes);

  // The profile keeps the name's bytes: written, the history cleared, read back.
  writeProfile();
  for (HistoryEntry& entry : s.profile.history) entry = defaultHistoryEntry();
  HINI ini = PrfOpenProfile(hab, "pmVexa.ini");
  ASSERT_NE(ini, NULLHANDLE);
  readProfile(ini);
  PrfCloseProfile(ini);
  int row = -1;
  for (int i = 0; i < kHistorySize; ++i) {
    if (std::string(s.profile.history[i].fileName) == bad) row = i;
  }
  ASSERT_GE(row, 0) << "the history remembers the file by its bytes";

  // The File menu lists it; its item opens it again from the disk.
  const HWND menu = WinWindowFromID(s.windows.mainFrame, FID_MENU);
  WinSendMsg(s.windows.mainClient, WM_INITMENU, MPFROMSHORT(IDM_FILE), MPFROMHWND(menu));
  EXPECT_EQ(menuItemText(IDM_HISTORY_FIRST + row), std::string("~").append(std::to_string(row + 1)).append(" ").append(bad));
  command(IDM_HISTORY_FIRST + static_cast<unsigned>(row));
  EXPECT_EQ(std::string(s.file.name), bad);
  ASSERT_NE(s.file.bytes.data(), nullptr);
  EXPECT_EQ(
      std::vector<std::uint8_t>(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size()),
      badBytes);
  EXPECT_TRUE(inDialog.empty());
  EXPECT_EQ(unexpected, std::vector<std::string>{});
}

}  // namespace
