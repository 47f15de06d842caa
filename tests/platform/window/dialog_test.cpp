// Dialogs from a template of the tests' own (dialog 40 in layer_fixture.cpp):
// radio runs, BM_CLICK sent and posted, Enter and Escape, the modal loop
// and its hook, failure undoing everything, list boxes and entry fields.
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/window/pm_internal.h"
#include "platform/testing/pm_testing.h"
#include "tests/platform/window/layer_fixture.h"

namespace {

constexpr ULONG UM_A = WM_USER + 1, UM_B = WM_USER + 2;

class DialogTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    frame = openFrame(20, 20, 300, 300, &client);
    spy().watched = {WM_INITDLG, WM_CONTROL, WM_COMMAND, UM_A, UM_B};
    dialog = WinLoadDlg(HWND_DESKTOP, client, spyDialogProc, NULLHANDLE, kTestDialog, &createParams);
    ASSERT_NE(dialog, NULLHANDLE);
  }
  void TearDown() override {
    WinDestroyWindow(dialog);
    LayerTest::TearDown();
  }
  ULONG checked(ULONG id) { return LONGFROMMR(WinSendDlgItemMsg(dialog, id, BM_QUERYCHECK, nullptr, nullptr)); }
  std::vector<SpyRecord> take() {
    auto log = spy().log;
    spy().log.clear();
    return log;
  }
  ULONG control(ULONG id, USHORT code) { return static_cast<ULONG>(id) | (static_cast<ULONG>(code) << 16); }
  ULONG handle(ULONG id) { return static_cast<ULONG>(WinWindowFromID(dialog, id)); }

  int createParams = 0;
  HWND frame = NULLHANDLE, client = NULLHANDLE, dialog = NULLHANDLE;
};

TEST_F(DialogTest, LoadsHiddenAndTellsInitDlgItsCreationParameters) {
  EXPECT_FALSE(WinIsWindowVisible(dialog));
  auto log = take();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].msg, WM_INITDLG);
  EXPECT_FALSE(log[0].posted);
  EXPECT_EQ(log[0].mp2, static_cast<ULONG>(reinterpret_cast<std::uintptr_t>(&createParams)));
  EXPECT_EQ(PmWindowText(dialog), "Тест");
  ASSERT_TRUE(WinSetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_SHOW));
  EXPECT_TRUE(WinIsWindowVisible(dialog));
}

TEST_F(DialogTest, RadioRunsFormGroupsAndClicksNotifyTheDialog) {
  take();
  WinSendDlgItemMsg(dialog, 102, BM_CLICK, nullptr, nullptr);
  EXPECT_EQ(take(), (std::vector<SpyRecord>{{dialog, WM_CONTROL, false, control(102, BN_CLICKED), handle(102)}}));
  WinSendDlgItemMsg(dialog, 201, BM_CLICK, nullptr, nullptr);
  // The static text between the runs splits them: 201 leaves 102 checked.
  EXPECT_EQ(checked(102), 1u);
  EXPECT_EQ(checked(201), 1u);
  WinSendDlgItemMsg(dialog, 101, BM_CLICK, nullptr, nullptr);
  EXPECT_EQ(checked(101), 1u);
  EXPECT_EQ(checked(102), 0u);
  EXPECT_EQ(checked(103), 0u);
  take();

  // Posted: nothing happens until the queue is drained.
  WinPostMsg(WinWindowFromID(dialog, 202), BM_CLICK, MPFROMSHORT(TRUE), nullptr);
  EXPECT_EQ(checked(202), 0u);
  PmProcessPending();
  EXPECT_EQ(checked(202), 1u);
  EXPECT_EQ(checked(201), 0u);
  EXPECT_EQ(checked(101), 1u);
  EXPECT_EQ(take(), (std::vector<SpyRecord>{{dialog, WM_CONTROL, false, control(202, BN_CLICKED), handle(202)}}));

  // BM_SETCHECK changes the check without a notification.
  WinSendDlgItemMsg(dialog, 103, BM_SETCHECK, MPFROMSHORT(1), nullptr);
  EXPECT_EQ(checked(103), 1u);
  EXPECT_EQ(checked(101), 0u);
  WinSendDlgItemMsg(dialog, 103, BM_SETCHECK, MPFROMSHORT(0), nullptr);
  EXPECT_EQ(checked(103), 0u);
  EXPECT_TRUE(take().empty());
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonEscapeCancels) {
  ASSERT_TRUE(WinShowWindow(dialog, TRUE));
  take();
  QWidget* w = pmWindow(dialog)->widget;
  QTest::keyClick(w, Qt::Key_Return);
  QTest::keyClick(w, Qt::Key_Escape);
  PmPressButton(dialog, 5);
  PmPressEnter(dialog);
  PmPressEscape(dialog);
  PmProcessPending();
  const ULONG button = CMDSRC_PUSHBUTTON | (static_cast<ULONG>(TRUE) << 16);
  const std::vector<SpyRecord> expected = {
      {dialog, WM_COMMAND, true, 1, button},
      {dialog, WM_COMMAND, true, DID_CANCEL, CMDSRC_OTHER},
      {dialog, WM_COMMAND, true, 5, button},
      {dialog, WM_COMMAND, true, 1, button},
      {dialog, WM_COMMAND, true, DID_CANCEL, CMDSRC_OTHER},
  };
  EXPECT_EQ(take(), expected);
  // A disabled default button is not pressed.
  ASSERT_TRUE(WinEnableControl(dialog, 1, FALSE));
  PmPressEnter(dialog);
  PmProcessPending();
  EXPECT_TRUE(take().empty());
}

TEST_F(DialogTest, ModalLoopDeliversWhatWasPostedBeforeAndDuring) {
  HWND otherClient = NULLHANDLE;
  HWND other = openFrame(400, 20, 200, 200, &otherClient);
  take();
  WinPostMsg(client, UM_A, nullptr, nullptr);  // before the dialog runs
  int hookCalls = 0;
  std::function<void(const PmModalInfo&)> hook = [&](const PmModalInfo& info) {
    ++hookCalls;
    EXPECT_EQ(info.kind, PmModalInfo::Dialog);
    EXPECT_EQ(info.hwnd, dialog);
    EXPECT_EQ(info.templateId, kTestDialog);
    EXPECT_EQ(info.caption, "Тест");
    // Posted before the dialog: already handled when the hook runs.
    EXPECT_EQ(spy().log.size(), 1u);
    EXPECT_TRUE(WinIsWindowVisible(dialog));
    EXPECT_FALSE(WinIsWindowEnabled(frame));  // the owner's frame waits
    EXPECT_TRUE(WinIsWindowEnabled(other));   // other windows keep their input
    WinPostMsg(otherClient, UM_B, nullptr, nullptr);
    PmPressButton(info.hwnd, 1);
  };
  spy().reaction = [&](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM, MRESULT*) {
    if (hwnd == dialog && msg == WM_COMMAND && SHORT1FROMMP(mp1) == 1) {
      WinDismissDlg(hwnd, 7);
      return true;
    }
    return false;
  };
  PmSetModalHook([&, hook = std::move(hook)](const PmModalInfo& info) {
    // The window manager learns that the dialog belongs to the owner's frame.
    QWindow* own = pmWindow(dialog)->widget->windowHandle();
    EXPECT_EQ(own ? own->transientParent() : nullptr, pmWindow(frame)->widget->windowHandle());
    hook(info);
  });
  EXPECT_EQ(WinProcessDlg(dialog), 7u);
  EXPECT_EQ(hookCalls, 1);
  const std::vector<SpyRecord> expected = {
      {client, UM_A, true, 0, 0},
      {otherClient, UM_B, true, 0, 0},
      {dialog, WM_COMMAND, true, 1, CMDSRC_PUSHBUTTON | (static_cast<ULONG>(TRUE) << 16)},
  };
  EXPECT_EQ(take(), expected);
  EXPECT_FALSE(WinIsWindowVisible(dialog));
  EXPECT_TRUE(WinIsWindowEnabled(frame));
}

// Activating the frame that waits for a running dialog (a click on it)
// hands the activation back to the dialog, so Escape still reaches it.
TEST_F(DialogTest, ActivatingTheWaitingFrameActivatesTheDialogAgain) {
  take();
  QWidget* frameWidget = pmWindow(frame)->widget;
  QWidget* activeAfterClick = nullptr;
  PmSetModalHook([&](const PmModalInfo& info) {
    if (info.hwnd != dialog) return;
    frameWidget->activateWindow();
    QApplication::processEvents();  // the frame's activation arrives
    for (int i = 0; i < 20 && QApplication::activeWindow() != pmWindow(dialog)->widget; ++i) {
      QApplication::processEvents();
      PmProcessPending();
    }
    activeAfterClick = QApplication::activeWindow();
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : activeAfterClick;
    if (focus) QTest::keyClick(focus, Qt::Key_Escape);
  });
  spy().reaction = [&](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM, MRESULT*) {
    if (hwnd == dialog && msg == WM_COMMAND && SHORT1FROMMP(mp1) == DID_CANCEL) {
      WinDismissDlg(hwnd, DID_CANCEL);
      return true;
    }
    return false;
  };
  // The loop ends only when Escape reached the dialog.
  QTimer::singleShot(3000, [&] { WinDismissDlg(dialog, 99); });
  EXPECT_EQ(WinProcessDlg(dialog), static_cast<ULONG>(DID_CANCEL));
  EXPECT_EQ(activeAfterClick, pmWindow(dialog)->widget.data());
  PmSetModalHook({});
}

TEST_F(DialogTest, HookSeesTheFirstPaintOfTheDialogsControls) {
  HWND editor = WinWindowFromID(dialog, 500);
  spy().reaction = [&](HWND hwnd, ULONG msg, MPARAM, MPARAM, MRESULT*) {
    if (hwnd == editor && msg == WM_PAINT) {
      RECTL r{};
      HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &r);
      WinFillRect(hps, &r, CLR_DARKPINK);
      WinEndPaint(hps);
      return true;
    }
    return false;
  };
  ULONG seen = 0;
  PmSetModalHook([&](const PmModalInfo& info) {
    seen = PmBackingPixel(editor, 1, 1);
    WinDismissDlg(info.hwnd, 1);
  });
  WinProcessDlg(dialog);
  EXPECT_EQ(seen, 0x800080u);  // CLR_DARKPINK
}

TEST_F(DialogTest, MessageBoxInsideADialogIsSeenByTheHookToo) {
  std::vector<PmModalInfo> seen;
  PmSetModalHook([&](const PmModalInfo& info) {
    seen.push_back(info);
    if (info.kind == PmModalInfo::Dialog) {
      WinPostMsg(client, UM_A, nullptr, nullptr);
      EXPECT_EQ(WinMessageBox(HWND_DESKTOP, dialog, "Строка 1\nСтрока 2", "Заголовок", 1001,
                              MB_OK | MB_ERROR | MB_MOVEABLE),
                MBID_OK);
      // The box ran its own loop: the message posted before it is handled.
      EXPECT_EQ(spy().log.back().msg, UM_A);
      WinDismissDlg(dialog, 3);
    } else {
      EXPECT_FALSE(WinIsWindowEnabled(dialog));  // its owner waits
      PmPressEnter(info.hwnd);
    }
  });
  EXPECT_EQ(WinProcessDlg(dialog), 3u);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].kind, PmModalInfo::MessageBox);
  EXPECT_EQ(seen[1].caption, "Заголовок");
  EXPECT_EQ(seen[1].text, "Строка 1\nСтрока 2");
  EXPECT_EQ(seen[1].style, MB_OK | MB_ERROR | MB_MOVEABLE);
  EXPECT_FALSE(WinIsWindow(hab, seen[1].hwnd));  // the box is gone
}

// The buttons' texts come from the program's string table; where it has
// none, the layer's own.
TEST_F(DialogTest, MessageBoxButtonsTakeTheStringTableTexts) {
  struct Case {
    ULONG style;
    std::vector<std::pair<ULONG, std::string>> buttons;
  };
  const Case cases[] = {
      {MB_YESNO | MB_QUERY, {{MBID_YES, "Так"}, {MBID_NO, "Ні"}}},
      {MB_OK | MB_INFORMATION, {{MBID_OK, "OK"}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<ULONG, std::string>> shown;
    PmSetModalHook([&](const PmModalInfo& info) {
      for (const auto& b : c.buttons) shown.emplace_back(b.first, PmWindowText(WinWindowFromID(info.hwnd, b.first)));
      PmPressEnter(info.hwnd);
    });
    WinMessageBox(HWND_DESKTOP, frame, "Текст", "Заголовок", 1001, c.style);
    EXPECT_EQ(shown, c.buttons) << c.style;
  }
}

// A message box stands centred over its owner's frame, and wholly on the
// screen when that would put it past an edge.
TEST_F(DialogTest, MessageBoxIsCentredOnItsOwnerAndKeptOnTheScreen) {
  struct Case {
    LONG x, y, cx, cy;
    bool centred;  // false: the box is larger than the frame at the corner
  };
  for (const Case c : {Case{300, 200, 400, 300, true}, Case{0, 0, 40, 30, false}}) {
    SCOPED_TRACE(c.x);
    WinSetWindowPos(frame, HWND_TOP, c.x, c.y, c.cx, c.cy, SWP_MOVE | SWP_SIZE | SWP_SHOW);
    SWP owner{}, box{};
    WinQueryWindowPos(frame, &owner);
    PmSetModalHook([&](const PmModalInfo& info) {
      WinQueryWindowPos(info.hwnd, &box);
      PmPressEnter(info.hwnd);
    });
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, frame, "Текст сообщения", "Заголовок", 1001, MB_OK), MBID_OK);
    ASSERT_GT(box.cx, 0);
    // Within the few pixels of frame the offscreen platform draws around
    // a window, which the box's placement before it is shown cannot know.
    constexpr LONG kFrame = 4;
    if (c.centred) {
      EXPECT_NEAR(box.x + box.cx / 2, owner.x + owner.cx / 2, kFrame);
      EXPECT_NEAR(box.y + box.cy / 2, owner.y + owner.cy / 2, kFrame);
    } else {
      EXPECT_GE(box.x, -kFrame);
      EXPECT_GE(box.y, -kFrame);
      EXPECT_LE(box.x, kFrame);
      EXPECT_LE(box.y, kFrame);
    }
  }
}

// Without a window manager nothing else gives the keyboard back: once the
// box is gone its owner's frame is active again and the focus is where it
// was, so the frame's keys work without a click.
TEST_F(DialogTest, MessageBoxGivesTheFocusBackToTheWindowThatOwnedIt) {
  ASSERT_TRUE(WinSetActiveWindow(HWND_DESKTOP, frame));
  ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, client));
  PmProcessPending();
  ASSERT_EQ(WinQueryFocus(HWND_DESKTOP), client);
  PmSetModalHook([](const PmModalInfo& info) { PmPressEnter(info.hwnd); });
  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, client, "Подгружено знаков: 254", "pmVexa", 1001, MB_OK),
            MBID_OK);
  PmProcessPending();
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), frame);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client);
}

TEST_F(DialogTest, ListBoxAndEntryField) {
  take();
  HWND list = WinWindowFromID(dialog, 400);
  for (const char* t : {"CP437", "CP850", "CP866"}) {
    WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(t));
  }
  EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, nullptr, nullptr)), 3u);
  EXPECT_EQ(static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), nullptr))),
            LIT_NONE);
  WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(2), MPFROMLONG(TRUE));
  EXPECT_EQ(take(), (std::vector<SpyRecord>{{dialog, WM_CONTROL, false, control(400, LN_SELECT), handle(400)}}));
  EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), nullptr)), 2u);
  char text[8];
  EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(1, sizeof text), MPFROMP(text))), 5u);
  EXPECT_STREQ(text, "CP850");
  WinSendMsg(list, LM_DELETEALL, nullptr, nullptr);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, nullptr, nullptr)), 0u);
  EXPECT_EQ(static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), nullptr))),
            LIT_NONE);

  // The limit counts characters, not bytes.
  WinSendDlgItemMsg(dialog, 300, EM_SETTEXTLIMIT, MPFROMSHORT(3), nullptr);
  ASSERT_TRUE(WinSetDlgItemText(dialog, 300, "Приём"));
  EXPECT_EQ(take(), (std::vector<SpyRecord>{{dialog, WM_CONTROL, false, control(300, EN_CHANGE), handle(300)}}));
  char buffer[32];
  EXPECT_EQ(WinQueryDlgItemText(dialog, 300, sizeof buffer, buffer), 6u);
  EXPECT_STREQ(buffer, "При");
  auto* entry = qobject_cast<QLineEdit*>(pmWindow(WinWindowFromID(dialog, 300))->widget.data());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->cursorPosition(), 0) << "a set text shows from its start";
}

// Once a single-selection list box has a selected item, the user cannot
// clear it: a click below the last row, Ctrl+click and Ctrl+Space on the
// selected row change nothing and report nothing; a click on another row
// still selects it.
TEST_F(DialogTest, ListBoxKeepsItsSelectedItem) {
  ASSERT_TRUE(WinShowWindow(dialog, TRUE));
  HWND list = WinWindowFromID(dialog, 400);
  for (const char* t : {"CP437", "CP850"}) {
    WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(t));
  }
  WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(1), MPFROMLONG(TRUE));
  PmProcessPending();
  take();
  auto* view = qobject_cast<QAbstractItemView*>(pmWindow(list)->widget.data());
  ASSERT_NE(view, nullptr);
  QWidget* viewport = view->viewport();
  const QRect row0 = view->visualRect(view->model()->index(0, 0));
  const QRect row1 = view->visualRect(view->model()->index(1, 0));
  ASSERT_LT(row1.bottom() + 4, viewport->height()) << "the list needs an empty part below its rows";
  auto selected = [&] {
    return static_cast<SHORT>(SHORT1FROMMR(
        WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), nullptr)));
  };

  QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(row1.center().x(), viewport->height() - 2));
  QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, row1.center());
  view->setFocus();
  QTest::keyClick(viewport, Qt::Key_Space, Qt::ControlModifier);
  PmProcessPending();
  EXPECT_EQ(selected(), 1);
  EXPECT_TRUE(take().empty());

  QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, row0.center());
  PmProcessPending();
  EXPECT_EQ(selected(), 0);
  EXPECT_EQ(take(), (std::vector<SpyRecord>{{dialog, WM_CONTROL, false, control(400, LN_SELECT), handle(400)}}));
}

TEST_F(DialogTest, TemplatePositionsAreLowerLeftAndRegisteredControlsAreWindows) {
  SWP a1{}, a2{}, ok{}, editor{}, picture{};
  ASSERT_TRUE(WinQueryWindowPos(WinWindowFromID(dialog, 101), &a1));
  ASSERT_TRUE(WinQueryWindowPos(WinWindowFromID(dialog, 102), &a2));
  ASSERT_TRUE(WinQueryWindowPos(WinWindowFromID(dialog, 1), &ok));
  ASSERT_TRUE(WinQueryWindowPos(WinWindowFromID(dialog, 500), &editor));
  ASSERT_TRUE(WinQueryWindowPos(WinWindowFromID(dialog, 600), &picture));
  EXPECT_GT(a1.y, a2.y);  // y 90 stands above y 80
  EXPECT_EQ(a1.x, a2.x);
  EXPECT_LT(ok.y, a2.y);
  EXPECT_GT(ok.y, 0);  // y 5 dialog units above the bottom edge
  EXPECT_EQ(picture.cx, 3);  // a static bitmap takes its bitmap's size (3 by 2)
  EXPECT_EQ(picture.cy, 2);
  EXPECT_GT(editor.cx, 0);
  // The registered control can be resized like any window and keeps a
  // backing image of its size.
  HWND e = WinWindowFromID(dialog, 500);
  ASSERT_TRUE(WinSetWindowPos(e, HWND_TOP, 4, 6, 33, 44, SWP_MOVE | SWP_SIZE | SWP_SHOW));
  ASSERT_TRUE(WinQueryWindowPos(e, &editor));
  EXPECT_EQ(editor.x, 4);
  EXPECT_EQ(editor.y, 6);
  EXPECT_EQ(editor.cx, 33);
  EXPECT_EQ(editor.cy, 44);
  HPS hps = WinGetPS(e);
  RECTL r{32, 43, 33, 44};  // the top-right pixel
  WinFillRect(hps, &r, CLR_RED);
  WinReleasePS(hps);
  EXPECT_EQ(PmBackingPixel(e, 32, 43), 0xFF0000u);
}

TEST_F(LayerTest, FailedDialogLeavesNothingBehind) {
  spy().watched = {WM_INITDLG, WM_CREATE};
  EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, spyDialogProc, NULLHANDLE, kTestDialog + 1, nullptr), NULLHANDLE);
  EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, spyDialogProc, NULLHANDLE, 4711, nullptr), NULLHANDLE);
  // A registered control that refuses its creation fails the whole dialog.
  spy().reaction = [](HWND, ULONG msg, MPARAM, MPARAM, MRESULT* r) {
    if (msg != WM_CREATE) return false;
    *r = MRFROMLONG(1);
    return true;
  };
  EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, spyDialogProc, NULLHANDLE, kTestDialog, nullptr), NULLHANDLE);
  ASSERT_EQ(spy().log.size(), 1u);
  EXPECT_EQ(spy().log[0].msg, WM_CREATE);  // and WM_INITDLG never came
  PmProcessPending();
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

}  // namespace
