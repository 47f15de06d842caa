// The keyboard: key presses as WM_CHAR, the focus, menu texts with their
// mnemonics, the keyboard mode of menu bars (F10, Alt pressed alone) and the
// style that shows the focus on push buttons.
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QShortcut>
#include <QStyleFactory>
#include <QStyleOption>

#include "platform/window/pm_internal.h"

namespace {

// The keys of a menu bar in keyboard mode: the arrows, Enter, Space,
// Escape, F10 and the mnemonic letters.
bool barKey(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
    case Qt::Key_F10:
      return true;
    default:
      return !key.text().isEmpty() && key.text()[0].isLetterOrNumber();
  }
}

bool hasSubmenu(const QMenuBar* bar) {
  for (QAction* a : bar->actions()) {
    if (a->menu() && a->isEnabled() && a->isVisible()) return true;
  }
  return false;
}

// The application's style with these changes: a menu bar with a submenu
// has a keyboard mode (its current item highlighted, the focus on it: where
// Escape from an open submenu leads, also from a menu the mouse opened), mnemonics are always underlined, and a push button with the focus shows a dotted frame, whether the focus
// came from the keyboard or not.
class PmStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) {
      const auto* bar = qobject_cast<const QMenuBar*>(widget);
      return bar && hasSubmenu(bar) ? 1 : 0;
    }
    if (hint == SH_UnderlineShortcut) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    // The bar's keyboard mode (the bar has the focus, an item is current)
    // shows its item as an open menu's item is shown: some styles highlight
    // a bar item only while its menu is open, which would leave the mode
    // invisible while it takes the keys.
    if (element == CE_MenuBarItem && (option->state & State_Selected) && widget != nullptr &&
        widget->hasFocus()) {
      if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        QStyleOptionMenuItem shown = *item;
        shown.state |= State_Sunken;
        QProxyStyle::drawControl(element, &shown, painter, widget);
        return;
      }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(3, 3, -4, -4));
    painter->restore();
  }
};

// A frame's menu bar. F10, and Alt pressed and released with no other key
// between, open its first submenu; there the arrows go through the menus,
// Escape closes the submenu (also one the mouse opened) and leaves the bar
// highlighted (its keyboard mode), a second Escape, F10 or Alt leaves it.
// While the bar has the focus it takes its plain keys (arrows, Enter,
// Escape, letters) before the frame's accelerators can; any other key
// leaves the mode and goes on to them.
class PmMenuBar : public QMenuBar {
 public:
  explicit PmMenuBar(QWidget* frameWidget) : QMenuBar(frameWidget) {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), frameWidget);
    f10->setContext(Qt::WindowShortcut);
    QPointer<PmMenuBar> guard(this);
    QObject::connect(f10, &QShortcut::activated, f10, [guard] {
      if (guard) guard->openFirstMenu();
    });
  }

  void openFirstMenu() {
    if (!isVisible()) return;
    if (QApplication::focusWidget() != this) focusBefore_ = QApplication::focusWidget();
    for (QAction* a : actions()) {
      if (a->menu() && a->isEnabled() && a->isVisible()) {
        setActiveAction(a);
        return;
      }
    }
  }

  // The frame's key events pass here on their way up from the client.
  bool eventFilter(QObject* object, QEvent* e) override {
    switch (e->type()) {
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Alt || (key->modifiers() & Qt::AltModifier)) {
          // Alt alone or a mnemonic: where the focus goes back afterwards.
          QWidget* focus = QApplication::focusWidget();
          if (focus != nullptr && focus != this && focus->window() == window()) focusBefore_ = focus;
        }
        if (key->key() == Qt::Key_Alt) {
          if (e->type() == QEvent::ShortcutOverride) {
            altAlone_ = (key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
          }
        } else {
          altAlone_ = false;
        }
        break;
      }
      case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Alt && altAlone_) {
          altAlone_ = false;
          openFirstMenu();
        }
        break;
      case QEvent::MouseButtonPress:
      case QEvent::FocusOut:
      case QEvent::WindowDeactivate:
        altAlone_ = false;
        break;
      default:
        break;
    }
    return QMenuBar::eventFilter(object, e);
  }

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::ShortcutOverride && hasFocus()) {
      const auto* key = static_cast<QKeyEvent*>(e);
      if (activeAction() == nullptr) {
        // The focus stayed behind with nothing highlighted (after a menu
        // item): it goes back, and the key to the accelerators.
        leave();
      } else if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        if (barKey(*key)) {
          e->accept();
          return true;
        }
        // A key the bar has no use for (F3, F5, ...) leaves the mode and
        // does what it does outside it.
        leave();
      }
    }
    return QMenuBar::event(e);
  }

  void keyPressEvent(QKeyEvent* e) override {
    if ((e->key() == Qt::Key_F10 || e->key() == Qt::Key_Escape) && e->modifiers() == Qt::NoModifier) {
      leave();
      return;
    }
    altAlone_ = e->key() == Qt::Key_Alt;
    QMenuBar::keyPressEvent(e);
  }

  void keyReleaseEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Alt && altAlone_) {
      altAlone_ = false;
      leave();
      return;
    }
    QMenuBar::keyReleaseEvent(e);
  }

 private:
  // Out of the keyboard mode, the focus back where it was before F10 or Alt.
  void leave() {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QMenuBar::keyPressEvent(&escape);
    QWidget* now = QApplication::focusWidget();
    if ((now == nullptr || now == this) && focusBefore_ && focusBefore_->window() == window()) {
      focusBefore_->setFocus(Qt::MenuBarFocusReason);
    }
    focusBefore_ = nullptr;
  }

  bool altAlone_ = false;
  QPointer<QWidget> focusBefore_;
};

USHORT virtualKey(int key) {
  switch (key) {
    case Qt::Key_Backspace: return VK_BACKSPACE;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return: return VK_NEWLINE;
    case Qt::Key_Escape: return VK_ESC;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PAGEUP;
    case Qt::Key_PageDown: return VK_PAGEDOWN;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Enter: return VK_ENTER;
    default: break;
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return static_cast<USHORT>(VK_F1 + (key - Qt::Key_F1));
  return 0;
}

}  // namespace

QString pmMenuText(PCSZ text) {
  const QString in = pmQString(text);
  QString out;
  for (qsizetype i = 0; i < in.size(); ++i) {
    const QChar c = in[i];
    if (c == QLatin1Char('&')) {
      out += QStringLiteral("&&");  // Qt's marker, shown as itself
    } else if (c == QLatin1Char('~') && i + 1 < in.size()) {
      if (in[i + 1] == QLatin1Char('~')) {
        out += c;
        ++i;
      } else {
        out += QLatin1Char('&');
      }
    } else {
      out += c;
    }
  }
  return out;
}

QMenuBar* pmNewMenuBar(QWidget* frameWidget) { return new PmMenuBar(frameWidget); }

void pmInstallStyle() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app || dynamic_cast<PmStyle*>(QApplication::style())) return;
  QStyle* base = QStyleFactory::create(QApplication::style()->name());
  QApplication::setStyle(new PmStyle(base));
}

bool pmKeyEvent(PmWindow* window, QKeyEvent* e) {
  const USHORT vk = virtualKey(e->key());
  const QString text = e->text();
  const USHORT ch = text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() != 0x7F
                        ? text[0].unicode()
                        : 0;
  if (vk == 0 && ch == 0) return false;
  USHORT fs = 0;
  if (vk) fs |= KC_VIRTUALKEY;
  if (ch) fs |= KC_CHAR;
  if (e->modifiers() & Qt::ShiftModifier) fs |= KC_SHIFT;
  if (e->modifiers() & Qt::ControlModifier) fs |= KC_CTRL;
  if (e->modifiers() & Qt::AltModifier) fs |= KC_ALT;
  if (e->isAutoRepeat()) fs |= KC_PREVDOWN;
  const auto repeat = static_cast<USHORT>(e->count() > 0 ? e->count() : 1);
  MRESULT r = pmCallWindow(window, WM_CHAR, MPFROM2SHORT(fs, repeat), MPFROM2SHORT(ch, vk), false);
  return LONGFROMMR(r) != 0;
}

BOOL WinSetFocus(HWND, HWND hwnd) {
  PmWindow* w = pmWindow(hwnd);
  if (!w || !w->widget || !w->widget->isEnabled()) return FALSE;
  w->widget->setFocus(Qt::OtherFocusReason);
  return TRUE;
}

HWND WinQueryFocus(HWND) {
  for (QWidget* f = QApplication::focusWidget(); f; f = f->parentWidget()) {
    if (PmWindow* w = pmWindowOfWidget(f)) return w->hwnd;
  }
  return NULLHANDLE;
}
