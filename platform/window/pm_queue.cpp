// The anchor block, the one message queue and the loops that drain it.
//
// Posted messages wait in one queue. WinGetMsg and every modal loop take
// them from there and run Qt's event processing while the queue is empty.
// A posted message also posts a wake-up event to a small Qt object, so that
// a waiting loop looks at the queue again; should a loop of Qt's own run
// (one we did not start), that object drains the queue itself, one message
// per wake-up, re-posting the wake-up before it calls the procedure, so a
// procedure that opens a modal window inside never stalls the rest.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLibraryInfo>
#include <QObject>
#include <QThread>
#include <QTranslator>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <deque>

#include "platform/window/pm_internal.h"
#include "platform/window/pm_modal_info.h"
#include "platform/window/pm_thread_beside.h"

namespace {

// Turns of Qt's event processing that a modal loop waits at most for the
// first paints of its window before it calls the hook.
constexpr int kPaintRounds = 20;
// Turns of Qt's event processing after which pmProcessPending gives up on
// paints that never come (a window the display server never exposes).
constexpr int kMaxPendingRounds = 200;
// Posted messages WinGetMsg returns in a row before Qt gets a turn.
constexpr int kMessagesPerQtTurn = 16;

constexpr QEvent::Type kWakeUp = static_cast<QEvent::Type>(QEvent::User + 100);

struct QueueState {
  std::deque<QMSG> queue;
  bool wakePending = false;
  bool waitingInOwnLoop = false;  // one of our loops is inside processEvents
  int ownLoopLevel = 0;           // Qt's loop level at that moment
  int modalDepth = 0;
  int takenWithoutQt = 0;  // messages WinGetMsg returned since Qt's last turn
  std::vector<bool> postedStack;  // for each procedure call in progress
  std::function<void(const PmModalInfo&)> modalHook;
  std::function<void()> idleHook;
  QApplication* app = nullptr;
  HAB hab = NULLHANDLE;
  int initCount = 0;
};

QueueState& state() {
  static QueueState s;
  return s;
}

class WakeUpTarget : public QObject {
 public:
  bool event(QEvent* e) override;
};

WakeUpTarget& wakeUpTarget() {
  static WakeUpTarget* t = new WakeUpTarget;
  return *t;
}

ULONG nowMs() {
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  return static_cast<ULONG>(clock.elapsed());
}

void dispatchOne(QMSG msg) {
  PmWindow* w = pmWindow(msg.hwnd);
  if (w) pmCallWindow(w, msg.msg, msg.mp1, msg.mp2, true);
}

bool WakeUpTarget::event(QEvent* e) {
  if (e->type() != kWakeUp) return QObject::event(e);
  QueueState& s = state();
  s.wakePending = false;
  // One of our loops waits right here: it takes the message itself. A loop
  // of Qt's own (a nested exec) raises the loop level.
  if (s.waitingInOwnLoop && QThread::currentThread()->loopLevel() == s.ownLoopLevel) return true;
  if (s.queue.empty() || s.queue.front().msg == WM_QUIT) return true;
  QMSG msg = s.queue.front();
  s.queue.pop_front();
  if (!s.queue.empty()) pmWakeUp();
  dispatchOne(msg);
  return true;
}

// Runs Qt's event processing once, marked as one of our own loops.
void processQt(QEventLoop::ProcessEventsFlags flags) {
  QueueState& s = state();
  bool saved = s.waitingInOwnLoop;
  int savedLevel = s.ownLoopLevel;
  s.waitingInOwnLoop = true;
  s.ownLoopLevel = QThread::currentThread()->loopLevel();
  QCoreApplication::processEvents(flags);
  // Widgets of destroyed windows go only while no procedure runs: one of
  // them may be handling an event of the very widget.
  if (s.postedStack.empty()) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  s.waitingInOwnLoop = saved;
  s.ownLoopLevel = savedLevel;
}

// Qt's own texts (standard buttons, an entry field's context menu) follow
// the interface language: Qt's Russian translation for the Russian
// interface whatever the locale, Qt's built-in English otherwise.
}  // namespace

void pmEnsureQtTranslation() {
  static QTranslator* translator = nullptr;
  QCoreApplication* app = QCoreApplication::instance();
  if (translator || !app || PmQueryInterfaceLanguage() != PMLANG_RUSSIAN) return;
  translator = new QTranslator(app);
  if (translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
}

void pmWakeUp() {
  QueueState& s = state();
  if (s.wakePending || !QCoreApplication::instance()) return;
  s.wakePending = true;
  QCoreApplication::postEvent(&wakeUpTarget(), new QEvent(kWakeUp));
}

void pmProcessQtEvents() { processQt(QEventLoop::AllEvents); }

// --------------------------------------------------------- anchor and queue
namespace {

bool noDisplay = false;

// Whether Qt's X11 platform would find its display. Qt ends the process
// (abort, core dump) when it cannot open one, so this is asked first, with
// the same library Qt would use. Other platforms (offscreen, Wayland) are
// left to Qt.
bool displayCanBeOpened() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0' && std::strncmp(platform, "xcb", 3) != 0) return true;
  if ((platform == nullptr || *platform == '\0') && std::getenv("WAYLAND_DISPLAY") != nullptr) return true;
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return false;
  void* xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
  if (xcb == nullptr) return true;  // Qt will say why itself
  using Connect = void* (*)(const char*, int*);
  using HasError = int (*)(void*);
  using Disconnect = void (*)(void*);
  auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
  auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
  auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
  bool ok = true;
  if (connect != nullptr && hasError != nullptr && disconnect != nullptr) {
    void* connection = connect(nullptr, nullptr);
    ok = connection != nullptr && hasError(connection) == 0;
    if (connection != nullptr) disconnect(connection);
  }
  dlclose(xcb);
  return ok;
}

}  // namespace

BOOL PmNoDisplay() { return noDisplay ? TRUE : FALSE; }

HAB WinInitialize(ULONG) {
  QueueState& s = state();
  noDisplay = false;
  if (!s.app) {
    if (!QCoreApplication::instance() && !displayCanBeOpened()) {
      noDisplay = true;
      return NULLHANDLE;
    }
    if (QCoreApplication::instance()) {
      s.app = qobject_cast<QApplication*>(QCoreApplication::instance());
      if (!s.app) return NULLHANDLE;
    } else {
      // Kept for the whole process: Qt does not support a second instance.
      static int argc = 1;
      static char name[] = "pmvexa";
      static char* argv[] = {name, nullptr};
      // Fontconfig gets ready beside Qt's opening of the display.
      PmThreadBeside fontConfig(pmSetUpFontConfig);
      s.app = new QApplication(argc, argv);
      fontConfig.join();
      QApplication::setQuitOnLastWindowClosed(false);
    }
  }
  pmInstallStyle();
  ++s.initCount;
  s.hab = 1;
  return s.hab;
}

BOOL WinTerminate(HAB hab) {
  QueueState& s = state();
  if (hab == NULLHANDLE || s.initCount == 0) return FALSE;
  --s.initCount;
  if (QCoreApplication::instance()) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return TRUE;
}

HMQ WinCreateMsgQueue(HAB hab, LONG) {
  if (hab == NULLHANDLE || !state().app) return NULLHANDLE;
  state().queue.clear();
  return 1;
}

BOOL WinDestroyMsgQueue(HMQ hmq) {
  if (hmq == NULLHANDLE) return FALSE;
  state().queue.clear();
  return TRUE;
}

// ---------------------------------------------------------------- messages
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  PmWindow* w = pmWindow(hwnd);
  if (!w) return nullptr;
  return pmCallWindow(w, msg, mp1, mp2, false);
}

BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_QUIT && hwnd != NULLHANDLE && !pmWindow(hwnd)) return FALSE;
  QMSG q{hwnd, msg, mp1, mp2, nowMs(), {0, 0}};
  state().queue.push_back(q);
  pmWakeUp();
  return TRUE;
}

BOOL WinGetMsg(HAB, QMSG* qmsg, HWND, ULONG, ULONG) {
  QueueState& s = state();
  if (!s.app) {
    // No anchor block: nothing can arrive, so the loop ends at once.
    if (qmsg) *qmsg = QMSG{NULLHANDLE, WM_QUIT, nullptr, nullptr, 0, {0, 0}};
    return FALSE;
  }
  for (;;) {
    // Posted messages come first, but a stream of them does not starve
    // Qt's input and paint events.
    if (!s.queue.empty() && ++s.takenWithoutQt > kMessagesPerQtTurn) {
      s.takenWithoutQt = 0;
      processQt(QEventLoop::AllEvents);
    }
    if (!s.queue.empty()) {
      QMSG m = s.queue.front();
      s.queue.pop_front();
      if (qmsg) *qmsg = m;
      return m.msg == WM_QUIT ? FALSE : TRUE;
    }
    s.takenWithoutQt = 0;
    processQt(QEventLoop::AllEvents);
    if (!s.queue.empty()) continue;
    if (s.modalDepth == 0 && s.idleHook) {
      auto hook = s.idleHook;  // the hook may replace itself
      hook();
      if (!s.queue.empty()) continue;
    }
    processQt(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}

MRESULT WinDispatchMsg(HAB, QMSG* qmsg) {
  if (!qmsg) return nullptr;
  PmWindow* w = pmWindow(qmsg->hwnd);
  if (!w) return nullptr;
  return pmCallWindow(w, qmsg->msg, qmsg->mp1, qmsg->mp2, true);
}

MRESULT pmCallWindow(PmWindow* window, ULONG msg, MPARAM mp1, MPARAM mp2, bool posted) {
  QueueState& s = state();
  HWND hwnd = window->hwnd;
  s.postedStack.push_back(posted);
  MRESULT r = nullptr;
  if (window->proc) {
    r = window->proc(hwnd, msg, mp1, mp2);
  } else {
    switch (window->kind) {
      case PmKind::Menu: r = pmMenuMessage(window, msg, mp1, mp2); break;
      case PmKind::Button:
      case PmKind::Static:
      case PmKind::Entry:
      case PmKind::ListBox: r = pmControlMessage(window, msg, mp1, mp2); break;
      case PmKind::Dialog:
      case PmKind::MessageBox: r = WinDefDlgProc(hwnd, msg, mp1, mp2); break;
      case PmKind::FileDialog: r = WinDefFileDlgProc(hwnd, msg, mp1, mp2); break;
      case PmKind::Frame:
        // A frame passes closing on to its client, which decides.
        if (msg == WM_CLOSE && pmWindow(window->client)) {
          r = WinSendMsg(window->client, msg, mp1, mp2);
          break;
        }
        r = WinDefWindowProc(hwnd, msg, mp1, mp2);
        break;
      default: r = WinDefWindowProc(hwnd, msg, mp1, mp2); break;
    }
  }
  s.postedStack.pop_back();
  return r;
}

bool pmCurrentMessagePosted() {
  const auto& stack = state().postedStack;
  return !stack.empty() && stack.back();
}

// ------------------------------------------------------------ modal loops
int pmModalDepth() { return state().modalDepth; }

void pmCallModalHook(const PmModalInfo& info) {
  auto hook = state().modalHook;
  if (hook) hook(info);
}

bool pmRunModalLoop(const std::function<bool()>& done, const std::function<PmModalInfo()>& makeInfo) {
  QueueState& s = state();
  ++s.modalDepth;
  bool hookCalled = false;
  bool quit = false;
  while (!done()) {
    if (!s.queue.empty()) {
      if (s.queue.front().msg == WM_QUIT) {
        quit = true;  // left for the outer loop, which ends the program
        break;
      }
      QMSG m = s.queue.front();
      s.queue.pop_front();
      dispatchOne(m);
      continue;
    }
    processQt(QEventLoop::AllEvents);
    if (!s.queue.empty() || done()) continue;
    if (!hookCalled) {
      // The hook sees the window as it looks: its first paints are done.
      for (int round = 0; round < kPaintRounds && pmAnyPaintPending() && s.queue.empty(); ++round) {
        processQt(QEventLoop::AllEvents);
      }
      if (!s.queue.empty() || done()) continue;
      hookCalled = true;
      if (s.modalHook) pmCallModalHook(makeInfo());
      continue;
    }
    processQt(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  --s.modalDepth;
  return !quit;
}

// ------------------------------------------- where the test hooks hang
void pmSetModalHook(std::function<void(const PmModalInfo&)> hook) { state().modalHook = std::move(hook); }

void pmSetIdleHook(std::function<void()> hook) { state().idleHook = std::move(hook); }

void pmProcessPending() {
  QueueState& s = state();
  if (!QCoreApplication::instance()) return;
  // Qt events first (paints, geometry), then the queue, until both rest.
  // A window that never validates itself asks for a bounded number of
  // repaints, so this always returns. WM_QUIT stays queued for a loop
  // that ends on it.
  std::vector<QMSG> quits;
  for (int quietRounds = 0, rounds = 0; quietRounds < 3 && rounds < kMaxPendingRounds; ++rounds) {
    processQt(QEventLoop::AllEvents);
    if (s.queue.empty()) {
      // Quiet only once no shown window waits for its paint either.
      quietRounds = pmAnyPaintPending() ? 0 : quietRounds + 1;
      continue;
    }
    quietRounds = 0;
    while (!s.queue.empty()) {
      QMSG m = s.queue.front();
      s.queue.pop_front();
      if (m.msg == WM_QUIT) {
        quits.push_back(m);
        continue;
      }
      dispatchOne(m);
    }
  }
  for (auto it = quits.rbegin(); it != quits.rend(); ++it) s.queue.push_front(*it);
}
