// Menus built from the tests' menu 10 (layer_fixture.cpp): the MM_*
// messages, WM_INITMENU when a submenu opens, WM_COMMAND from items, and
// accelerator keys.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/window/pm_internal.h"
#include "platform/testing/pm_testing.h"
#include "tests/platform/window/layer_fixture.h"

namespace {

class MenuTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    frame = openFrame(30, 30, 400, 300, &client);
    menu = WinWindowFromID(frame, FID_MENU);
    ASSERT_NE(menu, NULLHANDLE);
  }
  std::string itemText(ULONG id) {
    char buffer[64] = "?";
    WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<USHORT>(id), sizeof buffer), MPFROMP(buffer));
    return buffer;
  }
  ULONG attr(ULONG id, bool search) {
    return LONGFROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(static_cast<USHORT>(id), search),
                                 MPFROMSHORT(MIA_DISABLED)));
  }
  HWND frame = NULLHANDLE, client = NULLHANDLE, menu = NULLHANDLE;
};

TEST_F(MenuTest, ItemsAnswerTextAndAttributeMessages) {
  EXPECT_EQ(itemText(kTestStatus), "8x8");
  EXPECT_EQ(itemText(kTestSubmenu), "~Файл");  // as set, with its mnemonic mark
  EXPECT_TRUE(LONGFROMMR(WinSendMsg(menu, MM_SETITEMTEXT, MPFROMSHORT(kTestStatus), MPFROMP("8x16"))));
  EXPECT_EQ(itemText(kTestStatus), "8x16");
  // A status item is disabled, but its text stays readable.
  EXPECT_EQ(attr(kTestStatus, false), MIA_DISABLED);

  // Items of submenus are found only when the search flag asks for it.
  EXPECT_EQ(attr(kTestItemDisabled, true), MIA_DISABLED);
  EXPECT_EQ(attr(kTestItemDisabled, false), 0u);
  WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(kTestItemDisabled, TRUE), MPFROM2SHORT(MIA_DISABLED, 0));
  EXPECT_EQ(attr(kTestItemDisabled, true), 0u);
  WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(kTestItemDeep, TRUE), MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED));
  EXPECT_EQ(attr(kTestItemDeep, true), MIA_DISABLED);

  MENUITEM mi{};
  ASSERT_TRUE(LONGFROMMR(WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(kTestSubmenu, FALSE), MPFROMP(&mi))));
  EXPECT_EQ(mi.id, kTestSubmenu);
  EXPECT_EQ(mi.iPosition, 0);
  EXPECT_TRUE(mi.afStyle & MIS_SUBMENU);
  ASSERT_NE(mi.hwndSubMenu, NULLHANDLE);
  HWND sub = mi.hwndSubMenu;
  EXPECT_EQ(LONGFROMMR(WinSendMsg(sub, MM_QUERYITEMCOUNT, nullptr, nullptr)), 4u);

  // Insert at the end and delete again; a missing item is no error.
  MENUITEM add{MIT_END, MIS_TEXT, 0, 10000, NULLHANDLE, 0};
  EXPECT_EQ(LONGFROMMR(WinSendMsg(sub, MM_INSERTITEM, MPFROMP(&add), MPFROMP("/tmp/a.bin"))), 4u);
  EXPECT_EQ(itemText(10000), "/tmp/a.bin");
  EXPECT_EQ(LONGFROMMR(WinSendMsg(sub, MM_DELETEITEM, MPFROM2SHORT(10000, TRUE), nullptr)), 4u);
  EXPECT_EQ(itemText(10000), "");
  WinSendMsg(sub, MM_DELETEITEM, MPFROM2SHORT(10001, TRUE), nullptr);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(sub, MM_QUERYITEMCOUNT, nullptr, nullptr)), 4u);
}

double luminance(QRgb c) {
  auto lin = [](int v) {
    double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

// The contrast of the darkest pixel of a menu bar item against the most
// common one (its background).
double itemContrast(QMenuBar* bar, QAction* action) {
  const QImage image = bar->grab(bar->actionGeometry(action)).toImage();
  std::map<QRgb, int> count;
  QRgb darkest = 0xFFFFFFFFu;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y) | 0xFF000000u;
      ++count[c];
      if (luminance(c) < luminance(darkest)) darkest = c;
    }
  }
  const QRgb background = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) {
                            return a.second < b.second;
                          })->first;
  return (luminance(background) + 0.05) / (luminance(darkest) + 0.05);
}

// A disabled item of the menu bar (a status field) is drawn as readable as
// an enabled one; a disabled item of a submenu keeps the grey.
TEST_F(MenuTest, DisabledBarItemsKeepTheFullTextContrast) {
  auto* bar = qobject_cast<QMenuBar*>(pmWindow(menu)->widget.data());
  ASSERT_NE(bar, nullptr);
  QAction* status = nullptr;
  QAction* file = nullptr;
  for (QAction* a : bar->actions()) {
    if (a->text() == "8x8") status = a;
    if (a->text() == "&Файл") file = a;
  }
  ASSERT_NE(status, nullptr);
  ASSERT_NE(file, nullptr);
  ASSERT_FALSE(status->isEnabled());
  EXPECT_GE(itemContrast(bar, status), 4.5);
  EXPECT_GE(itemContrast(bar, status), 0.8 * itemContrast(bar, file));
  auto* sub = qobject_cast<QMenu*>(file->menu());
  ASSERT_NE(sub, nullptr);
  EXPECT_NE(sub->palette().color(QPalette::Disabled, QPalette::ButtonText),
            sub->palette().color(QPalette::Active, QPalette::ButtonText));
}

TEST_F(MenuTest, OpeningASubmenuSendsInitMenuAndItemsPostCommands) {
  MENUITEM mi{};
  WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(kTestSubmenu, FALSE), MPFROMP(&mi));
  auto* qmenu = qobject_cast<QMenu*>(pmWindow(mi.hwndSubMenu)->widget.data());
  ASSERT_NE(qmenu, nullptr);
  spy().watched = {WM_INITMENU, WM_COMMAND};
  // The handler of WM_INITMENU may change the submenu before it shows.
  spy().reaction = [&](HWND, ULONG msg, MPARAM, MPARAM mp2, MRESULT*) {
    if (msg == WM_INITMENU) {
      WinSendMsg(HWNDFROMMP(mp2), MM_SETITEMATTR, MPFROM2SHORT(kTestItemOpen, FALSE),
                 MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED));
    }
    return false;
  };
  qmenu->popup(QPoint(40, 40));
  QAction* open = nullptr;
  for (QAction* a : qmenu->actions()) {
    if (a->text() == "Open") open = a;
  }
  ASSERT_NE(open, nullptr);
  EXPECT_FALSE(open->isEnabled());
  open->setEnabled(true);
  open->trigger();
  qmenu->hide();
  PmProcessPending();
  const std::vector<SpyRecord> expected = {
      {client, WM_INITMENU, false, kTestSubmenu, static_cast<ULONG>(mi.hwndSubMenu)},
      {client, WM_COMMAND, true, kTestItemOpen, CMDSRC_MENU},
  };
  EXPECT_EQ(spy().log, expected);
}

TEST_F(MenuTest, AcceleratorsPostCommandsWhileTheFrameIsActive) {
  spy().watched = {WM_COMMAND};
  QWidget* w = pmWindow(frame)->widget;
  ASSERT_TRUE(WinSetActiveWindow(HWND_DESKTOP, frame));
  PmProcessPending();
  ASSERT_EQ(WinQueryActiveWindow(HWND_DESKTOP), frame);
  QTest::keyClick(w, Qt::Key_F3);
  QTest::keyClick(w, Qt::Key_Left);  // the menu bar does not take arrows while closed
  QTest::keyClick(w, Qt::Key_F4);    // not in the table
  // A letter with modifiers: each combination is its own entry, and the
  // letter alone is none.
  QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(w, Qt::Key_Z);
  QTest::keyClick(w, Qt::Key_Z, Qt::AltModifier);
  PmProcessPending();
  const std::vector<SpyRecord> expected = {
      {client, WM_COMMAND, true, 900, CMDSRC_ACCELERATOR},
      {client, WM_COMMAND, true, 901, CMDSRC_ACCELERATOR},
      {client, WM_COMMAND, true, 907, CMDSRC_ACCELERATOR},
      {client, WM_COMMAND, true, 908, CMDSRC_ACCELERATOR},
  };
  EXPECT_EQ(spy().log, expected);
}

}  // namespace
