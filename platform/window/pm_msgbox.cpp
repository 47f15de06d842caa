// Message boxes: our own modal window (caption, text, icon, and one OK
// button or the buttons Yes and No) run in a loop that keeps draining the
// queue; and the alarm.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "platform/window/pm_internal.h"
#include "platform/window/pm_layer_texts.h"
#include "platform/window/pm_modal_info.h"
#include "platform/window/pm_widgets.h"

namespace {

MRESULT messageBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_COMMAND) {
    // The command is the button's id; closing the box sends DID_CANCEL.
    WinDismissDlg(hwnd, SHORT1FROMMP(mp1));
    return nullptr;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// Centred over the owner's window when it is shown, else over the screen;
// wholly on the screen either way.
void centreBox(QWidget* box, PmWindow* ownerTop) {
  QScreen* screen = QApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  QRect around = area;
  if (ownerTop && ownerTop->widget && ownerTop->widget->isVisible())
    around = ownerTop->widget->frameGeometry();
  QRect r(QPoint(0, 0), box->size());
  r.moveCenter(around.center());
  r.moveRight(std::min(r.right(), area.right()));
  r.moveBottom(std::min(r.bottom(), area.bottom()));
  r.moveLeft(std::max(r.left(), area.left()));
  r.moveTop(std::max(r.top(), area.top()));
  box->move(r.topLeft());
}

QStyle::StandardPixmap iconOf(ULONG style) {
  switch (style & MB_ICONMASK) {
    case MB_ERROR: return QStyle::SP_MessageBoxCritical;
    case MB_QUERY: return QStyle::SP_MessageBoxQuestion;
    default: return QStyle::SP_MessageBoxInformation;
  }
}

struct ButtonDef {
  ULONG textId;
  const char* fallback;  // where the string table has no text
  ULONG id;
};

QString buttonText(const ButtonDef& def) {
  char text[64];
  if (WinLoadString(NULLHANDLE, NULLHANDLE, def.textId, sizeof text, text) > 0) return pmQString(text);
  return QString::fromUtf8(def.fallback);
}

// The row of buttons: OK, or Yes and No; the first is the default, or the
// second with MB_DEFBUTTON2.
QHBoxLayout* addButtons(PmWindow* box, QWidget* widget, bool yesNo, bool secondIsDefault) {
  const HWND hwnd = box->hwnd;
  const std::vector<ButtonDef> defs =
      yesNo ? std::vector<ButtonDef>{{PMIDS_MB_YES, pmLayerText(PmLayerText::Yes), MBID_YES},
                                     {PMIDS_MB_NO, pmLayerText(PmLayerText::No), MBID_NO}}
            : std::vector<ButtonDef>{{PMIDS_MB_OK, "OK", MBID_OK}};
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (const ButtonDef& def : defs) {
    auto* push = new QPushButton(buttonText(def), widget);
    PmWindow* button = pmNewWindow(PmKind::Button);
    button->id = def.id;
    button->parent = hwnd;
    button->owner = hwnd;
    pmAttachWidget(button, push);
    if (box->defaultButton == NULLHANDLE || (secondIsDefault && def.id == defs.back().id))
      box->defaultButton = button->hwnd;
    const ULONG id = def.id;
    QObject::connect(push, &QPushButton::clicked, push, [hwnd, id] {
      WinPostMsg(hwnd, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
    });
    buttons->addWidget(push);
  }
  buttons->addStretch(1);
  return buttons;
}

// The box's window: caption, icon, text and buttons, of a fixed size.
PmWindow* buildBox(HWND owner, PCSZ text, PCSZ caption, ULONG windowId, ULONG style) {
  PmWindow* box = pmNewWindow(PmKind::MessageBox);
  box->proc = messageBoxProc;
  box->id = windowId;
  box->style = style;
  box->parent = HWND_DESKTOP;
  box->owner = owner;
  auto* widget = new PmDialogWidget(box->hwnd, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                   Qt::MSWindowsFixedSizeDialogHint);
  pmAttachWidget(box, widget);
  widget->setWindowTitle(pmQString(caption));
  auto* icon = new QLabel(widget);
  icon->setPixmap(widget->style()->standardIcon(iconOf(style)).pixmap(32, 32));
  auto* label = new QLabel(pmQString(text), widget);
  label->setTextFormat(Qt::PlainText);
  auto* row = new QHBoxLayout;
  row->addWidget(icon, 0, Qt::AlignTop);
  row->addWidget(label, 1);
  auto* column = new QVBoxLayout(widget);
  column->addLayout(row);
  column->addLayout(addButtons(box, widget, (style & MB_BUTTONMASK) == MB_YESNO,
                                (style & MB_DEFBUTTON2) != 0));
  widget->adjustSize();
  widget->setFixedSize(widget->size());
  return box;
}

// Shows the box over its owner, which waits disabled, until it is
// dismissed; returns the button it was dismissed with (MBID_OK when it went
// another way).
ULONG runBox(HWND hwnd, HWND owner, PCSZ text, PCSZ caption, ULONG style) {
  PmWindow* ownerTop = pmTopLevel(pmWindow(owner));
  QPointer<QWidget> ownerWidget = ownerTop ? ownerTop->widget : nullptr;
  QPointer<QWidget> focusBefore = QApplication::focusWidget();
  const bool ownerWasEnabled = ownerWidget && ownerWidget->isEnabled();
  if (ownerWasEnabled) ownerWidget->setEnabled(false);

  centreBox(pmWindow(hwnd)->widget, ownerTop);
  pmKeepAboveOwner(pmWindow(hwnd));
  WinShowWindow(hwnd, TRUE);
  WinSetActiveWindow(HWND_DESKTOP, hwnd);
  // Enter answers with the button that has the focus: the default one.
  if (PmWindow* button = pmWindow(pmWindow(hwnd)->defaultButton); button && button->widget)
    button->widget->setFocus(Qt::OtherFocusReason);
  std::string captionText = caption ? caption : "";
  std::string bodyText = text ? text : "";
  pmWindow(hwnd)->modalDepth = 1;
  pmRunModalLoop([hwnd] { PmWindow* w = pmWindow(hwnd); return !w || w->dismissed; },
                 [hwnd, captionText, bodyText, style] {
                   return PmModalInfo{PmModalInfo::MessageBox, hwnd, 0, captionText, bodyText, style, ""};
                 });
  if (ownerWasEnabled && ownerWidget) ownerWidget->setEnabled(true);
  ULONG result = MBID_OK;
  if (PmWindow* w = pmWindow(hwnd)) {
    result = w->result;
    w->modalDepth = 0;
    WinDestroyWindow(hwnd);
  }
  // The owner's frame takes the activation and the focus back: without a
  // window manager nothing else would, and the keys would go nowhere.
  if (ownerWidget && ownerWidget->isVisible()) {
    if (PmWindow* o = pmWindowOfWidget(ownerWidget)) WinSetActiveWindow(HWND_DESKTOP, o->hwnd);
    if (focusBefore && focusBefore->window() == ownerWidget->window() && focusBefore->isEnabled()) {
      focusBefore->setFocus(Qt::ActiveWindowFocusReason);
    }
  }
  return result;
}

}  // namespace

ULONG WinMessageBox(HWND, HWND owner, PCSZ text, PCSZ caption, ULONG windowId, ULONG style) {
  if (!pmApplicationReady()) return MBID_ERROR;
  const HWND hwnd = buildBox(owner, text, caption, windowId, style)->hwnd;
  const ULONG result = runBox(hwnd, owner, text, caption, style);
  // A Yes/No box closed any other way (Escape, the close button) says No.
  if ((style & MB_BUTTONMASK) == MB_YESNO) return result == MBID_YES ? MBID_YES : MBID_NO;
  return MBID_OK;
}

BOOL WinAlarm(HWND, ULONG) {
  if (pmApplicationReady()) QApplication::beep();
  return TRUE;
}
