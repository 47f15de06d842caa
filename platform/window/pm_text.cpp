// Window texts and the UTF-8 rules of the layer: a text copied into a byte
// buffer is never cut inside a character; limits in characters count
// characters.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <cstring>

#include "platform/window/pm_internal.h"
#include "platform/window/pm_modal_info.h"

LONG pmCopyText(const std::string& text, LONG bufferSize, PSZ buffer) {
  if (!buffer || bufferSize <= 0) return 0;
  size_t room = static_cast<size_t>(bufferSize) - 1;
  size_t n = std::min(room, text.size());
  // Step back over continuation bytes (10xxxxxx) so that a multi-byte
  // character is either whole or absent.
  if (n < text.size()) {
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  }
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<LONG>(n);
}

std::string pmUtf8(const QString& text) { return text.toStdString(); }

QString pmQString(PCSZ text) { return text ? QString::fromUtf8(text) : QString(); }

QString pmLimitChars(const QString& text, ULONG maxChars) {
  // Counts code points, so a character outside the basic plane is one.
  QString out;
  ULONG count = 0;
  for (int i = 0; i < text.size() && count < maxChars; ++i, ++count) {
    out.append(text[i]);
    if (text[i].isHighSurrogate() && i + 1 < text.size()) out.append(text[++i]);
  }
  return out;
}

std::string pmWindowTextOf(PmWindow* w) {
  QWidget* widget = w->widget;
  if (!widget) return w->text;
  switch (w->kind) {
    case PmKind::Frame:
    case PmKind::Dialog:
    case PmKind::MessageBox:
    case PmKind::FileDialog: return pmUtf8(widget->windowTitle());
    case PmKind::Button:
      if (auto* b = qobject_cast<QAbstractButton*>(widget)) return pmUtf8(b->text());
      break;
    case PmKind::Static:
      if (auto* l = qobject_cast<QLabel*>(widget)) return pmUtf8(l->text());
      if (auto* g = qobject_cast<QGroupBox*>(widget)) return pmUtf8(g->title());
      break;
    case PmKind::Entry:
      if (auto* e = qobject_cast<QLineEdit*>(widget)) return pmUtf8(e->text());
      break;
    default: break;
  }
  return w->text;
}

BOOL WinSetWindowText(HWND hwnd, PCSZ text) {
  PmWindow* w = pmWindow(hwnd);
  if (!w) return FALSE;
  QString t = pmQString(text);
  w->text = text ? text : "";
  QWidget* widget = w->widget;
  if (!widget) return TRUE;
  switch (w->kind) {
    case PmKind::Frame:
    case PmKind::Dialog:
    case PmKind::MessageBox:
    case PmKind::FileDialog: widget->setWindowTitle(t); break;
    case PmKind::Button:
      if (auto* b = qobject_cast<QAbstractButton*>(widget)) b->setText(t);
      break;
    case PmKind::Static:
      if (auto* l = qobject_cast<QLabel*>(widget)) l->setText(t);
      if (auto* g = qobject_cast<QGroupBox*>(widget)) g->setTitle(t);
      break;
    case PmKind::Entry:
      if (auto* e = qobject_cast<QLineEdit*>(widget)) {
        e->setText(w->textLimit ? pmLimitChars(t, w->textLimit) : t);
        // A text set from the program shows from its first character.
        e->setCursorPosition(0);
      }
      break;
    default: break;
  }
  return TRUE;
}

LONG WinQueryWindowText(HWND hwnd, LONG bufferSize, PSZ buffer) {
  PmWindow* w = pmWindow(hwnd);
  if (!w) {
    if (buffer && bufferSize > 0) buffer[0] = '\0';
    return 0;
  }
  return pmCopyText(pmWindowTextOf(w), bufferSize, buffer);
}

