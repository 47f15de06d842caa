// The default procedures: what a window or dialog does with a message its
// own procedure passes on.

#include "platform/window/pm_internal.h"

MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM, MPARAM) {
  PmWindow* w = pmWindow(hwnd);
  switch (msg) {
    case WM_CLOSE:
      WinPostMsg(hwnd, WM_QUIT, nullptr, nullptr);
      return nullptr;
    case WM_PAINT:
      // Nothing to draw by default, but the window counts as painted.
      if (w && w->kind == PmKind::Client) {
        HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
        WinEndPaint(hps);
      }
      return nullptr;
    default:
      return nullptr;
  }
}

MRESULT WinDefDlgProc(HWND hwnd, ULONG msg, MPARAM, MPARAM) {
  switch (msg) {
    case WM_CLOSE:
      // Closing a dialog is its cancel command.
      WinPostMsg(hwnd, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
      return nullptr;
    default: return nullptr;
  }
}
