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

#include "platform/pm_internal.h"
#include "platform/pm_testing.h"
#include "platform/pm_widgets.h"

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

}  // namespace

ULONG WinMessageBox(HWND, HWND owner, PCSZ text, PCSZ caption, ULONG windowId, ULONG style) {
  if (!pmApplicationReady()) return MBID_ERROR;
  PmWindow* box = pmNewWindow(PmKind::MessageBox);
  HWND hwnd = box->hwnd;
  box->proc = messageBoxProc;
  box->id = windowId;
  box->style = style;
  box->parent = HWND_DESKTOP;
  box->owner = owner;
  auto* widget = new PmDialogWidget(hwnd, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                              Qt::MSWindowsFixedSizeDialogHint);
  pmAttachWidget(box, widget);
  widget->setWindowTitle(pmQString(caption));

  auto* icon = new QLabel(widget);
  QStyle::StandardPixmap which = QStyle::SP_MessageBoxInformation;
  if ((style & MB_ERROR) == MB_ERROR) {
    which = QStyle::SP_MessageBoxCritical;
  } else if ((style & 0x00F0) == MB_QUERY) {
    which = QStyle::SP_MessageBoxQuestion;
  }
  icon->setPixmap(widget->style()->standardIcon(which).pixmap(32, 32));
  auto* label = new QLabel(pmQString(text), widget);
  label->setTextFormat(Qt::PlainText);
  const bool yesNo = (style & 0x000F) == MB_YESNO;
  struct ButtonDef {
    const char* text;
    ULONG id;
  };
  const std::vector<ButtonDef> defs =
      yesNo ? std::vector<ButtonDef>{{"Да", MBID_YES}, {"Нет", MBID_NO}} : std::vector<ButtonDef>{{"OK", MBID_OK}};
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (const ButtonDef& def : defs) {
    auto* push = new QPushButton(QString::fromUtf8(def.text), widget);
    PmWindow* button = pmNewWindow(PmKind::Button);
    button->id = def.id;
    button->parent = hwnd;
    button->owner = hwnd;
    pmAttachWidget(button, push);
    // The first button is the default one.
    if (box->defaultButton == NULLHANDLE) box->defaultButton = button->hwnd;
    const ULONG id = def.id;
    QObject::connect(push, &QPushButton::clicked, push, [hwnd, id] {
      WinPostMsg(hwnd, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
    });
    buttons->addWidget(push);
  }
  buttons->addStretch(1);

  auto* row = new QHBoxLayout;
  row->addWidget(icon, 0, Qt::AlignTop);
  row->addWidget(label, 1);
  auto* column = new QVBoxLayout(widget);
  column->addLayout(row);
  column->addLayout(buttons);
  widget->adjustSize();
  widget->setFixedSize(widget->size());

  PmWindow* ownerTop = pmTopLevel(pmWindow(owner));
  QPointer<QWidget> ownerWidget = ownerTop ? ownerTop->widget : nullptr;
  QPointer<QWidget> focusBefore = QApplication::focusWidget();
  bool ownerWasEnabled = ownerWidget && ownerWidget->isEnabled();
  if (ownerWasEnabled) ownerWidget->setEnabled(false);

  centreBox(widget, ownerTop);
  pmKeepAboveOwner(box);
  WinShowWindow(hwnd, TRUE);
  WinSetActiveWindow(HWND_DESKTOP, hwnd);
  std::string captionText = caption ? caption : "";
  std::string bodyText = text ? text : "";
  box->modalDepth = 1;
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
  // A Yes/No box closed any other way (Escape, the close button) says No.
  if (yesNo) return result == MBID_YES ? MBID_YES : MBID_NO;
  return MBID_OK;
}

BOOL WinAlarm(HWND, ULONG) {
  if (pmApplicationReady()) QApplication::beep();
  return TRUE;
}
