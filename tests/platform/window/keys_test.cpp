// The keyboard in the layer: menu texts with mnemonics, F10 and Alt into the
// menu bar, accelerators with shift states, WM_CHAR to the focused window
// and the focus frame of push buttons.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "platform/window/pm_internal.h"
#include "platform/testing/pm_testing.h"
#include "tests/platform/window/layer_fixture.h"

namespace {

struct TextCase {
  const char* name;
  const char* pm;
  const char* qt;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class MenuText : public ::testing::TestWithParam<TextCase> {};

TEST_P(MenuText, MapsTheTildeOntoQtsMnemonicMark) {
  EXPECT_EQ(pmMenuText(GetParam().pm).toStdString(), GetParam().qt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuText,
    ::testing::Values(TextCase{"Plain", "Файл", "Файл"}, TextCase{"First", "~Файл", "&Файл"},
                      TextCase{"Inner", "Вы~ход", "Вы&ход"},
                      TextCase{"WithKey", "~Откpыть\tCtrl+O", "&Откpыть\tCtrl+O"},
                      TextCase{"AmpersandShowsItself", "a&b", "a&&b"},
                      TextCase{"DoubleTildeIsATilde", "/home/~~u/~1", "/home/~u/&1"},
                      TextCase{"LoneTildeAtTheEnd", "x~", "x~"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

class KeysTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    frame = openFrame(30, 30, 400, 300, &client);
    ASSERT_TRUE(WinSetActiveWindow(HWND_DESKTOP, frame));
    PmProcessPending();
    widget = pmWindow(frame)->widget;
    bar = qobject_cast<QMenuBar*>(pmWindow(WinWindowFromID(frame, FID_MENU))->widget.data());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(pmWindow(client)->widget->hasFocus(), true);
    spy().watched = {WM_COMMAND, WM_CHAR};
  }
  // The offscreen platform leaves a closed popup the active window; a
  // display server gives the activation back to the frame.
  void reactivate() {
    ASSERT_TRUE(WinSetActiveWindow(HWND_DESKTOP, frame));
    PmProcessPending();
  }
  QAction* fileAction() const { return bar->actions().value(0); }
  // The commands posted to the client since the last call.
  std::vector<ULONG> commands() {
    PmProcessPending();
    std::vector<ULONG> ids;
    for (const SpyRecord& r : spy().log) {
      if (r.msg == WM_COMMAND) ids.push_back(r.mp1);
    }
    spy().log.clear();
    return ids;
  }
  void altAlone() {
    // What a real Alt press and release delivers: the shortcut check of the
    // press, then the release.
    // Built as the display server reports the press (the state before it);
    // the event then tells Alt as held.
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    press.ignore();  // as Qt sends it: not taken until a widget takes it
    QApplication::sendEvent(pmWindow(client)->widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    release.ignore();
    QApplication::sendEvent(pmWindow(client)->widget, &release);
  }
  HWND frame = NULLHANDLE, client = NULLHANDLE;
  QWidget* widget = nullptr;
  QMenuBar* bar = nullptr;
};

TEST_F(KeysTest, TheBarShowsTheMnemonicOfItsSubmenu) {
  EXPECT_EQ(fileAction()->text(), "&Файл");
  EXPECT_EQ(QKeySequence::mnemonic(fileAction()->text()), QKeySequence(Qt::ALT | Qt::Key(0x424)));
}

// F10 and Alt alone open the first submenu; Escape there leaves the bar
// highlighted with the focus, where the arrows are the bar's, not the
// frame's accelerators; a second Escape gives the focus back.
TEST_F(KeysTest, F10OpensTheFirstSubmenuAndEscapeLeavesStepByStep) {
  QMenu* file = fileAction()->menu();
  QTest::keyClick(widget, Qt::Key_F10);
  ASSERT_TRUE(file->isVisible());
  QTest::keyClick(file, Qt::Key_Escape);
  EXPECT_FALSE(file->isVisible());
  EXPECT_TRUE(bar->hasFocus());
  EXPECT_EQ(bar->activeAction(), fileAction());
  QTest::keyClick(bar, Qt::Key_Left);  // the frame's accelerator 901 otherwise
  EXPECT_TRUE(commands().empty());
  QTest::keyClick(bar, Qt::Key_Escape);
  EXPECT_FALSE(bar->hasFocus());
  EXPECT_EQ(bar->activeAction(), nullptr);
}

// Pixels of the bar item's rectangle in the style's highlight colour.
int highlightedPixels(QMenuBar* bar, QAction* action) {
  const QImage image = bar->grab().toImage();
  const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
  const QRect r = bar->actionGeometry(action);
  int count = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      if (image.pixel(x * image.width() / bar->width(), y * image.height() / bar->height()) == highlight) ++count;
    }
  }
  return count;
}

// A menu the mouse opened and Escape closed leaves the bar's keyboard mode
// as F10 does, and visibly so: its item is highlighted. A key the bar has
// no use for (F3) leaves the mode and reaches the frame's accelerators at
// once.
TEST_F(KeysTest, EscapeFromAMenuTheMouseOpenedLeavesAVisibleModeThatGivesOtherKeysBack) {
  QMenu* file = fileAction()->menu();
  ASSERT_EQ(highlightedPixels(bar, fileAction()), 0);
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(fileAction()).center());
  ASSERT_TRUE(file->isVisible());
  QTest::keyClick(file, Qt::Key_Escape);
  EXPECT_FALSE(file->isVisible());
  EXPECT_TRUE(bar->hasFocus());
  EXPECT_EQ(bar->activeAction(), fileAction());
  EXPECT_GT(highlightedPixels(bar, fileAction()), 20) << "keyboard mode without a highlight";
  QTest::keyClick(bar, Qt::Key_F3);
  EXPECT_EQ(commands(), std::vector<ULONG>{900});
  EXPECT_FALSE(bar->hasFocus());
  EXPECT_EQ(bar->activeAction(), nullptr);
}

TEST_F(KeysTest, F10OnTheHighlightedBarLeavesIt) {
  QTest::keyClick(widget, Qt::Key_F10);
  QTest::keyClick(fileAction()->menu(), Qt::Key_Escape);
  ASSERT_TRUE(bar->hasFocus());
  QTest::keyClick(bar, Qt::Key_F10);
  EXPECT_FALSE(bar->hasFocus());
  EXPECT_EQ(bar->activeAction(), nullptr);
}

TEST_F(KeysTest, AltAloneOpensTheFirstSubmenuButNotAfterAnotherKey) {
  altAlone();
  QMenu* file = fileAction()->menu();
  EXPECT_TRUE(file->isVisible());
  file->hide();
  reactivate();
  // Alt held while another key goes down is a chord, not Alt alone.
  QWidget* c = pmWindow(client)->widget;
  c->setFocus();
  QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
  press.ignore();
  QApplication::sendEvent(c, &press);
  QTest::keyClick(c, Qt::Key_X, Qt::AltModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
  release.ignore();
  QApplication::sendEvent(c, &release);
  EXPECT_FALSE(file->isVisible());
}

TEST_F(KeysTest, AltAndTheMnemonicOpenTheSubmenu) {
  QWidget* c = pmWindow(client)->widget;
  QTest::sendKeyEvent(QTest::Press, c, Qt::Key(0x424), QStringLiteral("ф"), Qt::AltModifier);  // Alt+Ф
  QTest::sendKeyEvent(QTest::Release, c, Qt::Key(0x424), QStringLiteral("ф"), Qt::AltModifier);
  EXPECT_TRUE(fileAction()->menu()->isVisible());
  fileAction()->menu()->hide();
}

TEST_F(KeysTest, ABarWithoutSubmenusStaysOutOfTheWay) {
  // The test frame's bar without its submenu: only the status item is left.
  HWND menu = WinWindowFromID(frame, FID_MENU);
  WinSendMsg(menu, MM_DELETEITEM, MPFROM2SHORT(kTestSubmenu, FALSE), nullptr);
  QTest::keyClick(widget, Qt::Key_F10);
  altAlone();
  EXPECT_FALSE(bar->hasFocus());
  QTest::keyClick(pmWindow(client)->widget, Qt::Key_Left);
  EXPECT_EQ(commands(), std::vector<ULONG>{901});
}

TEST_F(KeysTest, AcceleratorsTellTheirShiftStatesApart) {
  QWidget* c = pmWindow(client)->widget;
  QTest::keyClick(c, Qt::Key_O, Qt::ControlModifier);
  QTest::keyClick(c, Qt::Key_O);  // not an accelerator without Ctrl
  QTest::keyClick(c, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(c, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(c, Qt::Key_Delete, Qt::ControlModifier);
  QTest::keyClick(c, Qt::Key_Delete);  // not in the table
  QTest::keyClick(c, Qt::Key_Left, Qt::ControlModifier);
  QTest::keyClick(c, Qt::Key_Left);
  EXPECT_EQ(commands(), (std::vector<ULONG>{902, 903, 904, 905, 906, 901}));
}

TEST_F(KeysTest, KeysThatNoAcceleratorTakesReachTheFocusedClientAsWmChar) {
  QWidget* c = pmWindow(client)->widget;
  QTest::keyClick(c, Qt::Key_Space);
  QTest::keyClick(c, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(c, Qt::Key_A);
  PmProcessPending();
  std::vector<SpyRecord> chars;
  for (const SpyRecord& r : spy().log) {
    if (r.msg == WM_CHAR) chars.push_back(r);
  }
  const std::vector<SpyRecord> expected = {
      {client, WM_CHAR, false, KC_VIRTUALKEY | KC_CHAR | (1u << 16), ' ' | (ULONG{VK_SPACE} << 16)},
      {client, WM_CHAR, false, KC_VIRTUALKEY | KC_SHIFT | (1u << 16), ULONG{VK_RIGHT} << 16},
      {client, WM_CHAR, false, KC_CHAR | (1u << 16), 'a'},
  };
  EXPECT_EQ(chars, expected);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client);
}

TEST_F(KeysTest, AFocusedPushButtonShowsAFocusFrame) {
  HWND dialog = WinLoadDlg(HWND_DESKTOP, client, spyDialogProc, NULLHANDLE, kTestDialog, nullptr);
  ASSERT_NE(dialog, NULLHANDLE);
  ASSERT_TRUE(WinShowWindow(dialog, TRUE));
  ASSERT_TRUE(WinSetActiveWindow(HWND_DESKTOP, dialog));
  PmProcessPending();
  auto* ok = qobject_cast<QPushButton*>(pmWindow(WinWindowFromID(dialog, 1))->widget.data());
  auto* other = qobject_cast<QPushButton*>(pmWindow(WinWindowFromID(dialog, 5))->widget.data());
  ASSERT_TRUE(ok && other);
  // Darkest pixel on the frame's line, 3 pixels inside the top edge.
  auto frameInk = [](QPushButton* b) {
    const QImage image = b->grab().toImage();
    const int y = static_cast<int>(3 * b->devicePixelRatioF());
    int darkest = 255;
    for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x) {
      darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
  };
  // The default button starts with the focus.
  EXPECT_TRUE(ok->hasFocus());
  const int focused = frameInk(ok);
  const int unfocused = frameInk(other);
  EXPECT_LT(focused, 100) << "a dark dotted line";
  EXPECT_GT(unfocused, 150) << "no line without the focus";
  WinDestroyWindow(dialog);
}

TEST_F(KeysTest, EnterPressesThePushButtonWithTheFocus) {
  HWND dialog = WinLoadDlg(HWND_DESKTOP, client, spyDialogProc, NULLHANDLE, kTestDialog, nullptr);
  ASSERT_NE(dialog, NULLHANDLE);
  ASSERT_TRUE(WinShowWindow(dialog, TRUE));
  PmProcessPending();
  spy().log.clear();
  ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, 5)));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(dialog, 5));
  PmPressEnter(dialog);
  PmProcessPending();
  ASSERT_FALSE(spy().log.empty());
  EXPECT_EQ(spy().log.back().msg, WM_COMMAND);
  EXPECT_EQ(spy().log.back().mp1, 5u);
  WinDestroyWindow(dialog);
}

}  // namespace
