// Message boxes: our own modal window (caption, text, icon, one OK button)
// run in a loop that keeps draining the queue; and the alarm.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/pm_internal.h"
#include "platform/pm_testing.h"
#include "platform/pm_widgets.h"

namespace {

MRESULT messageBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_COMMAND) {
    WinDismissDlg(hwnd, MBID_OK);
    return nullptr;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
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
  QStyle::StandardPixmap which =
      (style & MB_ERROR) == MB_ERROR ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxInformation;
  icon->setPixmap(widget->style()->standardIcon(which).pixmap(32, 32));
  auto* label = new QLabel(pmQString(text), widget);
  label->setTextFormat(Qt::PlainText);
  auto* ok = new QPushButton(QStringLiteral("OK"), widget);
  PmWindow* button = pmNewWindow(PmKind::Button);
  HWND buttonHandle = button->hwnd;
  button->id = MBID_OK;
  button->parent = hwnd;
  button->owner = hwnd;
  pmAttachWidget(button, ok);
  box->defaultButton = buttonHandle;
  QObject::connect(ok, &QPushButton::clicked, ok, [hwnd] {
    WinPostMsg(hwnd, WM_COMMAND, MPFROMSHORT(MBID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
  });

  auto* row = new QHBoxLayout;
  row->addWidget(icon, 0, Qt::AlignTop);
  row->addWidget(label, 1);
  auto* column = new QVBoxLayout(widget);
  column->addLayout(row);
  column->addWidget(ok, 0, Qt::AlignHCenter);
  widget->adjustSize();
  widget->setFixedSize(widget->size());

  PmWindow* ownerTop = pmTopLevel(pmWindow(owner));
  QPointer<QWidget> ownerWidget = ownerTop ? ownerTop->widget : nullptr;
  bool ownerWasEnabled = ownerWidget && ownerWidget->isEnabled();
  if (ownerWasEnabled) ownerWidget->setEnabled(false);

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
  if (PmWindow* w = pmWindow(hwnd)) {
    w->modalDepth = 0;
    WinDestroyWindow(hwnd);
  }
  return MBID_OK;
}

BOOL WinAlarm(HWND, ULONG) {
  if (pmApplicationReady()) QApplication::beep();
  return TRUE;
}
