// The message queue: posted messages in order through WinGetMsg, sent
// messages at once, WM_QUIT ending the loop, the idle hook.
#include <QApplication>
#include <QEventLoop>
#include <QWidget>

#include <thread>
#include <vector>

#include "platform/window/pm_internal.h"
#include "platform/testing/pm_testing.h"
#include "tests/platform/window/layer_fixture.h"

namespace {

// Checks the order, thread and lifetime rules of the message queue. Each LayerTest case opens a
// frame around a spy client, names the messages to log in `watched` and may install a `reaction`,
// whose true result takes the place of the default handling. The case then posts or sends and
// drives the queue, either with WinGetMsg and WinDispatchMsg or by draining it with
// PmProcessPending. The resulting log is compared in order; the flag in each record is true for a
// posted message and false for a sent one.
constexpr ULONG UM_A = WM_USER + 1, UM_B = WM_USER + 2, UM_C = WM_USER + 3, UM_D = WM_USER + 4;

TEST_F(LayerTest, PostedInOrderSentAtOnceQuitEndsTheLoop) {
  HWND client = NULLHANDLE;
  openFrame(0, 0, 200, 200, &client);
  spy().watched = {UM_A, UM_B, UM_C, UM_D};
  // While UM_A is handled, UM_D joins the queue behind the waiting UM_B, whereas UM_C runs inside
  // the WinSendMsg call. The log is therefore A, C, B, D, although D was issued before C.
  spy().reaction = [&](HWND hwnd, ULONG msg, MPARAM, MPARAM, MRESULT*) {
    if (msg == UM_A) {
      WinPostMsg(hwnd, UM_D, MPFROMLONG(4), nullptr);
      WinSendMsg(hwnd, UM_C, MPFROMLONG(3), nullptr);
    }
    return false;
  };
  int idleCalls = 0;
  // The hook runs once UM_A, UM_B and UM_D are used up. Its WM_QUIT makes the next WinGetMsg
  // return false, so a second idle call would mean the loop went on after quitting.
  PmSetIdleHook([&] {
    ++idleCalls;
    WinPostMsg(client, WM_QUIT, nullptr, nullptr);
  });
  WinPostMsg(client, UM_A, MPFROMLONG(1), MPFROMLONG(0x10));
  WinPostMsg(client, UM_B, MPFROMLONG(2), nullptr);
  QMSG q;
  int loops = 0;
  while (WinGetMsg(hab, &q, NULLHANDLE, 0, 0)) {
    WinDispatchMsg(hab, &q);
    // Three turns are expected, as the sent UM_C takes none. The bound turns a loop that never
    // quits into a failure instead of a hang.
    ASSERT_LT(++loops, 100);
  }
  EXPECT_EQ(q.msg, WM_QUIT);
  EXPECT_EQ(idleCalls, 1);
  const std::vector<SpyRecord> expected = {
      {client, UM_A, true, 1, 0x10},
      {client, UM_C, false, 3, 0},  // sent from inside UM_A: handled before it returns
      {client, UM_B, true, 2, 0},
      {client, UM_D, true, 4, 0},  // posted from inside UM_A: behind UM_B
  };
  EXPECT_EQ(spy().log, expected);
}

// A loop of Qt's own (an exec that some Qt dialog runs) entered while our
// loop handles Qt events: posted messages still reach their procedures.
TEST_F(LayerTest, PostedMessagesFlowInsideANestedQtLoop) {
  HWND client = NULLHANDLE;
  openFrame(0, 0, 200, 200, &client);
  spy().watched = {UM_A, UM_B};
  QEventLoop nested;
  spy().reaction = [&](HWND, ULONG msg, MPARAM, MPARAM, MRESULT*) {
    // This is the only way out of nested.exec(): if posted messages were not delivered inside Qt's
    // loop, the test would hang here. UM_B is posted last, so UM_A must be logged before the loop
    // ends.
    if (msg == UM_B) nested.quit();
    return false;
  };
  // A queued call does not run here but when PmProcessPending handles Qt's events, which puts the
  // nested loop inside the layer's own.
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        WinPostMsg(client, UM_A, nullptr, nullptr);
        WinPostMsg(client, UM_B, nullptr, nullptr);
        nested.exec();
      },
      Qt::QueuedConnection);
  PmProcessPending();
  const std::vector<SpyRecord> expected = {{client, UM_A, true, 0, 0}, {client, UM_B, true, 0, 0}};
  EXPECT_EQ(spy().log, expected);
}

TEST_F(LayerTest, AStreamOfPostedMessagesLeavesQtItsTurn) {
  HWND client = NULLHANDLE;
  openFrame(0, 0, 200, 200, &client);
  // A message that posts itself again at once, for ever.
  spy().reaction = [](HWND hwnd, ULONG msg, MPARAM, MPARAM, MRESULT*) {
    if (msg == UM_A) WinPostMsg(hwnd, UM_A, nullptr, nullptr);
    return false;
  };
  bool qtRan = false;
  QMetaObject::invokeMethod(qApp, [&] { qtRan = true; }, Qt::QueuedConnection);
  WinPostMsg(client, UM_A, nullptr, nullptr);
  QMSG q;
  // Each dispatch of UM_A posts the next one, so the queue is never empty and waiting for an idle
  // moment would starve Qt. The queued lambda has to run within 100 messages.
  for (int i = 0; i < 100 && !qtRan; ++i) {
    ASSERT_TRUE(WinGetMsg(hab, &q, NULLHANDLE, 0, 0));
    WinDispatchMsg(hab, &q);
  }
  EXPECT_TRUE(qtRan);
  // One UM_A is still queued. Without the reaction it is handled once and not posted again, so a
  // later drain can come to an end.
  spy().reaction = nullptr;
}

TEST_F(LayerTest, ClosingTheFrameSendsCloseWhoseDefaultQuits) {
  HWND client = NULLHANDLE;
  HWND frame = openFrame(0, 0, 200, 200, &client, FCF_SYSMENU);
  spy().watched = {WM_CLOSE};
  // Closing the Qt widget only queues WM_CLOSE for the client; nothing is handled until the
  // message is fetched and dispatched below.
  pmWindow(frame)->widget->close();
  QMSG q;
  ASSERT_TRUE(WinGetMsg(hab, &q, NULLHANDLE, 0, 0));
  EXPECT_EQ(q.msg, WM_CLOSE);
  WinDispatchMsg(hab, &q);
  EXPECT_FALSE(WinGetMsg(hab, &q, NULLHANDLE, 0, 0));  // WM_QUIT from the default WM_CLOSE
  EXPECT_TRUE(WinIsWindowVisible(frame));              // the frame stays until destroyed
  EXPECT_EQ(spy().log, (std::vector<SpyRecord>{{client, WM_CLOSE, true, 0, 0}}));
}

TEST_F(LayerTest, CloseSentToAFrameGoesToItsClient) {
  HWND client = NULLHANDLE;
  HWND frame = openFrame(0, 0, 200, 200, &client);
  spy().watched = {WM_CLOSE};
  // Returning true keeps the default handling, which would post WM_QUIT, from running.
  spy().reaction = [](HWND, ULONG msg, MPARAM, MPARAM, MRESULT*) { return msg == WM_CLOSE; };  // stays open
  WinPostMsg(frame, WM_CLOSE, nullptr, nullptr);
  PmProcessPending();
  // The flag is false although the message was posted: the post went to the frame, which passes it
  // on to the client by sending.
  EXPECT_EQ(spy().log, (std::vector<SpyRecord>{{client, WM_CLOSE, false, 0, 0}}));
  QMSG q;
  // Gives WinGetMsg something to return. A WM_QUIT left by the close would be ahead of it and make
  // the call return false.
  WinPostMsg(client, WM_USER, nullptr, nullptr);
  ASSERT_TRUE(WinGetMsg(hab, &q, NULLHANDLE, 0, 0));  // no WM_QUIT was posted
  EXPECT_EQ(q.msg, WM_USER);
}

TEST_F(LayerTest, ProcessPendingKeepsQuitForTheLoop) {
  HWND client = NULLHANDLE;
  openFrame(0, 0, 200, 200, &client);
  spy().watched = {UM_A};
  // WM_QUIT is queued first on purpose: draining has to get past it to UM_A and still leave it for
  // WinGetMsg.
  WinPostMsg(client, WM_QUIT, nullptr, nullptr);
  WinPostMsg(client, UM_A, nullptr, nullptr);
  PmProcessPending();
  EXPECT_EQ(spy().log.size(), 1u);
  QMSG q;
  EXPECT_FALSE(WinGetMsg(hab, &q, NULLHANDLE, 0, 0));
}

TEST_F(LayerTest, DestroyAnnouncesToWindowThenChildrenAndDropsTheirMessages) {
  HWND client = NULLHANDLE;
  HWND frame = openFrame(0, 0, 200, 200, &client);
  HWND child = WinCreateWindow(client, "spyWindow", nullptr, WS_VISIBLE, 5, 5, 20, 20, client, HWND_TOP, 77,
                               nullptr, nullptr);
  ASSERT_NE(child, NULLHANDLE);
  EXPECT_EQ(WinWindowFromID(client, 77), child);
  EXPECT_EQ(WinWindowFromID(frame, FID_CLIENT), client);
  EXPECT_EQ(WinQueryWindow(child, QW_PARENT), client);
  spy().watched = {WM_DESTROY, UM_A};
  // Still queued when the child is destroyed; the missing UM_A record in the log shows that it was
  // dropped.
  WinPostMsg(child, UM_A, nullptr, nullptr);
  ASSERT_TRUE(WinDestroyWindow(frame));
  // The frame is already destroyed, so its handle must not stay in the fixture's list.
  frames.clear();
  EXPECT_FALSE(WinIsWindow(hab, frame));
  EXPECT_FALSE(WinIsWindow(hab, child));
  PmProcessPending();
  const std::vector<SpyRecord> expected = {
      {client, WM_DESTROY, false, 0, 0},
      {child, WM_DESTROY, false, 0, 0},
  };
  EXPECT_EQ(spy().log, expected);
}

TEST_F(LayerTest, RefusedCreationLeavesNothing) {
  spy().reaction = [](HWND, ULONG msg, MPARAM, MPARAM, MRESULT* r) {
    // A result of 1 from WM_CREATE refuses the window, and the whole standard window fails with
    // it.
    if (msg != WM_CREATE) return false;
    *r = MRFROMLONG(1);
    return true;
  };
  size_t before = QApplication::topLevelWidgets().size();
  ULONG fcf = FCF_TITLEBAR | FCF_MENU;
  // Starts non-null so that the check below proves the failed call cleared it.
  HWND client = 99;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &fcf, "spyWindow", "x", 0, NULLHANDLE, kTestMenu, &client);
  EXPECT_EQ(frame, NULLHANDLE);
  EXPECT_EQ(client, NULLHANDLE);
  PmProcessPending();
  size_t visible = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) visible += w->isVisible();
  EXPECT_EQ(visible, 0u);
  // At most, not equal: draining may also delete widgets that were there before.
  EXPECT_LE(QApplication::topLevelWidgets().size(), before);
}

}  // namespace

namespace {

// Before WinInitialize there is no Qt application: calls fail quietly.
TEST(LayerWithoutAnchorTest, CallsBeforeInitialisationFailQuietly) {
  // The application outlives the test that made it, so this case can run only before any other has
  // initialised the layer.
  if (QCoreApplication::instance()) GTEST_SKIP() << "an earlier test in this process made the application";
  QMSG q{};
  EXPECT_FALSE(WinGetMsg(NULLHANDLE, &q, NULLHANDLE, 0, 0));
  // A caller that looks at the message instead of the result also sees the end of its loop.
  EXPECT_EQ(q.msg, WM_QUIT);
  ULONG fcf = FCF_TITLEBAR;
  HWND client = 5;
  EXPECT_EQ(WinCreateStdWindow(HWND_DESKTOP, 0, &fcf, nullptr, "x", 0, NULLHANDLE, 1, &client), NULLHANDLE);
  EXPECT_EQ(client, NULLHANDLE);
  EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, nullptr, NULLHANDLE, 1, nullptr), NULLHANDLE);
  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "t", "c", 1, MB_OK), MBID_ERROR);
  FILEDLG fd{};
  EXPECT_EQ(WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &fd), NULLHANDLE);
  POINTL p{};
  EXPECT_FALSE(WinQueryPointerPos(HWND_DESKTOP, &p));
  EXPECT_FALSE(WinSetPointerPos(HWND_DESKTOP, 1, 1));
  SWP swp{};
  EXPECT_FALSE(WinGetMaxPosition(HWND_DESKTOP, &swp));
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), NULLHANDLE);
  EXPECT_TRUE(WinAlarm(HWND_DESKTOP, WA_ERROR));
  // Posting reports success even here, unlike the window calls above.
  EXPECT_TRUE(WinPostMsg(NULLHANDLE, WM_QUIT, nullptr, nullptr));
  EXPECT_EQ(WinSendMsg(0x12345, WM_USER, nullptr, nullptr), nullptr);
  PmProcessPending();
}

}  // namespace

namespace {

// PmPostFromThread: messages posted from other threads reach the window on
// the queue's thread, each thread's in its order; a window destroyed before
// they are handled gets nothing and nothing breaks.
TEST_F(LayerTest, PostsFromOtherThreadsArriveOnTheQueueThread) {
  HWND client = NULLHANDLE;
  const HWND frame = openFrame(0, 0, 200, 200, &client);
  spy().watched = {UM_A, UM_B};
  const std::thread::id queueThread = std::this_thread::get_id();
  bool allOnQueueThread = true;
  spy().reaction = [&](HWND, ULONG, MPARAM, MPARAM, MRESULT*) {
    // One call on a wrong thread makes the flag false for good.
    allOnQueueThread = allOnQueueThread && std::this_thread::get_id() == queueThread;
    return false;
  };
  constexpr int kEach = 50;
  std::thread a([&] {
    for (int i = 0; i < kEach; ++i) EXPECT_TRUE(PmPostFromThread(client, UM_A, MPFROMLONG(i), nullptr));
  });
  std::thread b([&] {
    for (int i = 0; i < kEach; ++i) EXPECT_TRUE(PmPostFromThread(client, UM_B, MPFROMLONG(i), nullptr));
  });
  a.join();
  b.join();
  // Both threads have finished, so all 100 posts are made, yet none may have been handled before
  // the drain.
  EXPECT_TRUE(spy().log.empty()) << "nothing runs on the posting threads";
  PmProcessPending();
  EXPECT_TRUE(allOnQueueThread);
  std::vector<ULONG> seenA, seenB;
  // The two threads may interleave in any way, so the log is split by message; within each half,
  // entry i must carry the value i.
  for (const SpyRecord& r : spy().log) (r.msg == UM_A ? seenA : seenB).push_back(r.mp1);
  ASSERT_EQ(seenA.size(), static_cast<std::size_t>(kEach));
  ASSERT_EQ(seenB.size(), static_cast<std::size_t>(kEach));
  for (int i = 0; i < kEach; ++i) {
    EXPECT_EQ(seenA[static_cast<std::size_t>(i)], static_cast<ULONG>(i));
    EXPECT_EQ(seenB[static_cast<std::size_t>(i)], static_cast<ULONG>(i));
  }
  // A window gone before the handover: the post finds no window.
  spy().log.clear();
  // Joined before the frame is destroyed, so the post is made while the client exists and is
  // handed over only after it has gone.
  std::thread late([&] { PmPostFromThread(client, UM_A, MPFROMLONG(99), nullptr); });
  late.join();
  WinDestroyWindow(frame);
  PmProcessPending();
  EXPECT_TRUE(spy().log.empty());
}

}  // namespace
