// Posting from a worker thread: the queue of pm_queue.cpp belongs to the
// thread that runs Qt's event loop, so a worker hands its message to that
// thread through Qt's own thread-safe event posting.
#include <QCoreApplication>
#include <QMetaObject>

#include "platform/window/pm_window.h"

BOOL PmPostFromThread(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return FALSE;
  // A queued call runs on the thread of app, where WinPostMsg may run.
  const bool queued = QMetaObject::invokeMethod(
      app, [hwnd, msg, mp1, mp2] { WinPostMsg(hwnd, msg, mp1, mp2); }, Qt::QueuedConnection);
  return queued ? TRUE : FALSE;
}
