// Accelerator tables: window-wide shortcuts of a frame that post WM_COMMAND
// to its client (a dialog: to the dialog) while the frame is the active
// window, with or without Shift, Ctrl and Alt.
#include <QShortcut>

#include "platform/window/pm_internal.h"

namespace {

int qtKey(USHORT vk) {
  switch (vk) {
    case VK_BACKSPACE: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_NEWLINE: return Qt::Key_Return;
    case VK_ESC: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PAGEUP: return Qt::Key_PageUp;
    case VK_PAGEDOWN: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_ENTER: return Qt::Key_Enter;
    default: break;
  }
  if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + (vk - VK_F1);
  return 0;
}

int qtModifiers(USHORT fs) {
  int modifiers = 0;
  if (fs & AF_SHIFT) modifiers |= Qt::SHIFT;
  if (fs & AF_CONTROL) modifiers |= Qt::CTRL;
  if (fs & AF_ALT) modifiers |= Qt::ALT;
  return modifiers;
}

// A character key names its letter (either case) or digit.
int qtCharKey(USHORT ch) {
  if (ch >= 'a' && ch <= 'z') return Qt::Key_A + (ch - 'a');
  if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) return ch;
  return 0;
}

}  // namespace

void pmInstallAccelerators(PmWindow* frame, const PmAccelTableDef& table) {
  if (!frame->widget || !table.entries) return;
  HWND frameHandle = frame->hwnd;
  for (ULONG i = 0; i < table.count; ++i) {
    const PmAccelDef& a = table.entries[i];
    int key = (a.fs & AF_VIRTUALKEY) ? qtKey(a.key) : (a.fs & AF_CHAR) ? qtCharKey(a.key) : 0;
    if (key == 0) continue;  // a key Qt cannot name is left out
    auto* shortcut = new QShortcut(QKeySequence(key | qtModifiers(a.fs)), frame->widget);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(true);
    USHORT cmd = a.cmd;
    QObject::connect(shortcut, &QShortcut::activated, shortcut, [frameHandle, cmd] {
      PmWindow* f = pmWindow(frameHandle);
      if (f == nullptr) return;
      // A frame's client takes them; a dialog has none and takes them itself.
      const HWND target = pmWindow(f->client) ? f->client : f->kind == PmKind::Dialog ? f->hwnd : NULLHANDLE;
      if (target != NULLHANDLE) {
        WinPostMsg(target, WM_COMMAND, MPFROMSHORT(cmd), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
      }
    });
  }
}
