// Dialogs from templates: built hidden, then their controls, then
// WM_INITDLG; run modally by WinProcessDlg in a loop that keeps draining
// the queue, until WinDismissDlg.
#include <QApplication>
#include <QButtonGroup>
#include <QFontDatabase>
#include <QPalette>
#include <QPushButton>

#include <cstring>

#include "platform/window/pm_controls.h"
#include "platform/window/pm_dialog_units.h"
#include "platform/window/pm_internal.h"
#include "platform/window/pm_modal_info.h"
#include "platform/window/pm_widgets.h"

// Builds a dialog from its template, runs it modally and ends it, and routes Enter, the close
// button and item calls by id. The window record carries the state between these steps: dismissing
// sets its flag and result and hides the widget, the modal loop ends on the flag, and
// WinProcessDlg then hands back the result. The dialog procedure can run in between and destroy
// the window, so code holds on to the handle and looks the record up again after such calls.
QFont pmDialogFont() { return QApplication::font(); }

QFont pmFontFromName(PCSZ name, const QFont& fallback) {
  // "10.Helv": a point size, a dot and a face name; the face is matched to
  // the nearest sans-serif font of this system.
  if (!name) return fallback;
  const char* dot = std::strchr(name, '.');
  if (!dot) return fallback;
  // atoi stops at the dot, so "10.Helv" gives 10; a name without a positive number in front gives
  // 0 or less and falls back.
  int points = std::atoi(name);
  if (points <= 0) return fallback;
  QFont f(QStringLiteral("Sans Serif"));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSize(points);
  return f;
}

namespace {

Qt::WindowFlags dialogFlags(ULONG fcf) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
  if (fcf & FCF_TITLEBAR) flags |= Qt::WindowTitleHint;
  if (fcf & FCF_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  return flags;
}

PmModalInfo dialogInfo(HWND hwnd) {
  PmWindow* w = pmWindow(hwnd);
  PmModalInfo info{PmModalInfo::Dialog, hwnd, w ? w->templateId : 0, w ? pmWindowTextOf(w) : std::string(), "", 0, ""};
  return info;
}

}  // namespace

HWND WinLoadDlg(HWND parent, HWND owner, PFNWP dlgProc, HMODULE resources, ULONG id, PVOID createParams) {
  if (!pmApplicationReady()) return NULLHANDLE;
  const PmDialogDef* def = pmFindDialog(resources, id);
  // Item 0 must be the frame, as it supplies the dialog's own size, style and font; the controls
  // start at item 1.
  if (!def || !def->items || def->count == 0 || !def->items[0].cls ||
      std::strcmp(def->items[0].cls, WC_FRAME) != 0) {
    return NULLHANDLE;
  }
  const PmDlgItemDef& f = def->items[0];
  QFont font = pmFontFromName(f.font, pmDialogFont());
  // The units come from the same font the widget gets below, so that control sizes scale with
  // their text.
  PmDialogUnits units(font);

  PmWindow* dlg = pmNewWindow(PmKind::Dialog);
  HWND hwnd = dlg->hwnd;
  dlg->className = WC_FRAME;
  dlg->proc = dlgProc;
  dlg->id = f.id;
  dlg->style = f.style;
  dlg->templateId = id;
  dlg->parent = HWND_DESKTOP;
  dlg->owner = owner;
  (void)parent;  // dialogs of this program are top-level windows
  auto* widget = new PmDialogWidget(hwnd, dialogFlags(f.frameFlags));
  pmAttachWidget(dlg, widget);
  widget->setFont(font);
  widget->setWindowTitle(pmQString(f.text));
  dlg->text = f.text ? f.text : "";
  if (f.background != PM_NOCOLOR) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, QColor(pmColorRgb(f.background, 0xCCCCCC)));
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
  }
  int width = units.px(f.cx), height = units.py(f.cy);
  widget->setFixedSize(std::max(1, width), std::max(1, height));
  // A dialog's keys post their commands to the dialog itself.
  if (f.frameFlags & FCF_ACCELTABLE) {
    // The accelerator table is looked up under the dialog's own template id.
    if (const PmAccelTableDef* table = pmFindAccelTable(resources, id)) pmInstallAccelerators(dlg, *table);
  }
  // The template gives the lower-left corner, but move() wants the top-left one. With a bottom at
  // 100 and a height of 200 pixels, the top row is desktop y 299, which is Qt y 468 on a 768 pixel
  // high screen at 0,0.
  widget->move(pmDesktopToGlobal(units.px(f.x), units.py(f.y) + height - 1));

  PmControlBuilder builder(dlg, units, height);
  for (ULONG i = 1; i < def->count; ++i) {
    if (!builder.add(def->items[i])) {
      pmDiscardWindow(hwnd);
      return NULLHANDLE;
    }
    if (!pmWindow(hwnd)) return NULLHANDLE;
  }
  // The focus starts on the default button, so that the button Enter
  // presses is the one that shows the focus; WM_INITDLG may move it.
  if (PmWindow* button = pmWindow(pmWindow(hwnd)->defaultButton)) {
    if (button->widget) button->widget->setFocus(Qt::OtherFocusReason);
  }
  pmCallWindow(pmWindow(hwnd), WM_INITDLG, nullptr, createParams, false);
  if (!pmWindow(hwnd)) return NULLHANDLE;
  // Shown only after WM_INITDLG, so the procedure can fill the controls first. Without WS_VISIBLE
  // the dialog stays hidden until WinProcessDlg shows it.
  if (f.style & WS_VISIBLE) WinShowWindow(hwnd, TRUE);
  return hwnd;
}

ULONG WinProcessDlg(HWND hwnd) {
  PmWindow* dlg = pmWindow(hwnd);
  if (!dlg || !dlg->widget) return 0;
  // A dialog already dismissed, for instance during WM_INITDLG, skips the loop and returns its
  // stored result at once.
  if (!dlg->dismissed) {
    pmKeepAboveOwner(dlg);
    if (!dlg->widget->isVisible()) WinShowWindow(hwnd, TRUE);
    WinSetActiveWindow(HWND_DESKTOP, hwnd);
    // Only the owner's frame waits; other top-level windows keep their input.
    PmWindow* ownerTop = pmTopLevel(pmWindow(dlg->owner));
    // The QPointer turns null if the owner's widget is deleted during the loop. A dialog that is
    // its own top-level owner is left out, since it would disable itself.
    QPointer<QWidget> ownerWidget = ownerTop && ownerTop != dlg ? ownerTop->widget : nullptr;
    // Remembered so that a nested dialog does not re-enable an owner that was already disabled
    // before it ran.
    bool ownerWasEnabled = ownerWidget && ownerWidget->isEnabled();
    if (ownerWasEnabled) ownerWidget->setEnabled(false);
    ++dlg->modalDepth;
    pmRunModalLoop([hwnd] { PmWindow* w = pmWindow(hwnd); return !w || w->dismissed; },
                   [hwnd] { return dialogInfo(hwnd); });
    if (ownerWasEnabled && ownerWidget) {
      ownerWidget->setEnabled(true);
      if (PmWindow* o = pmWindowOfWidget(ownerWidget)) WinSetActiveWindow(HWND_DESKTOP, o->hwnd);
    }
    // The record may have been destroyed inside the loop, so the old pointer must not be used; a
    // vanished dialog yields 0.
    dlg = pmWindow(hwnd);
    if (!dlg) return 0;
    --dlg->modalDepth;
  }
  dlg->dismissed = false;  // the same dialog may run again
  return dlg->result;
}

// Ends the modal run without destroying the window, so the result can still be read afterwards.
// The flag and result are set before the wake-up, so that a loop testing its end condition then
// finds them in place.
void pmDismissModal(PmWindow* w, ULONG result) {
  w->dismissed = true;
  w->result = result;
  if (w->widget) w->widget->hide();
  pmWakeUp();
}

BOOL WinDismissDlg(HWND hwnd, ULONG result) {
  PmWindow* w = pmWindow(hwnd);
  if (!w) return FALSE;
  pmDismissModal(w, result);
  return TRUE;
}

// A message box and a file dialog end here directly, the latter with a null path, which means
// cancel. Other dialogs only get a posted cancel command, so their own procedure decides whether
// to dismiss.
void pmDialogClosedByUser(PmWindow* w) {
  if (w->kind == PmKind::MessageBox) {
    pmDismissModal(w, MBID_OK);
    return;
  }
  if (w->kind == PmKind::FileDialog) {
    pmFileDialogAnswer(w, nullptr);
    return;
  }
  WinPostMsg(w->hwnd, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
}

// The default button must exist and be enabled before the focused one is even considered.
// Otherwise Enter does nothing, except in a message box, which it dismisses with MBID_OK.
void pmDialogEnterPressed(PmWindow* w) {
  PmWindow* button = pmWindow(w->defaultButton);
  if (button && button->widget && button->widget->isEnabled()) {
    // The push button that shows the focus (the default one until the user
    // moves the focus) answers Enter.
    PmWindow* focused = w->widget ? pmWindowOfWidget(w->widget->focusWidget()) : nullptr;
    // Only an enabled push button that is a direct child of this dialog may take over from the
    // default button.
    if (focused && focused->parent == w->hwnd && focused->widget && focused->widget->isEnabled() &&
        qobject_cast<QPushButton*>(focused->widget.data())) {
      button = focused;
    }
    pmClickButton(button);
  } else if (w->kind == PmKind::MessageBox) {
    pmDismissModal(w, MBID_OK);
  }
}

MRESULT WinSendDlgItemMsg(HWND dialog, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinSendMsg(WinWindowFromID(dialog, id), msg, mp1, mp2);
}

BOOL WinSetDlgItemText(HWND dialog, ULONG id, PCSZ text) {
  return WinSetWindowText(WinWindowFromID(dialog, id), text);
}

ULONG WinQueryDlgItemText(HWND dialog, ULONG id, LONG bufferSize, PSZ buffer) {
  HWND item = WinWindowFromID(dialog, id);
  if (!item) {
    // An unknown id still leaves a terminated empty string, so the caller never reads an unset
    // buffer.
    if (buffer && bufferSize > 0) buffer[0] = '\0';
    return 0;
  }
  return static_cast<ULONG>(WinQueryWindowText(item, bufferSize, buffer));
}

BOOL WinEnableControl(HWND dialog, ULONG id, BOOL enable) {
  return WinEnableWindow(WinWindowFromID(dialog, id), enable);
}

