// The open / save-as file dialog: Qt's own (non-native) file dialog, run in
// our modal loop so that posted messages keep flowing. The hook procedure
// is the dialog window's procedure: it receives WM_INITDLG with the
// dialog's handle and every message posted to that handle while it runs.
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <cstring>

#include "platform/pm_internal.h"
#include "platform/pm_testing.h"

namespace {

// Folder and name (or mask) of an initial szFullFile.
void applyInitialName(QFileDialog* dialog, const QString& full) {
  int slash = full.lastIndexOf(QLatin1Char('/'));
  QString folder = slash >= 0 ? full.left(slash + 1) : QString();
  QString name = slash >= 0 ? full.mid(slash + 1) : full;
  if (folder.isEmpty()) folder = QDir::currentPath();
  dialog->setDirectory(folder);
  bool wildcard = name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
  if (name.endsWith(QStringLiteral("*.*")) || name.isEmpty()) {
    // "*.*" means every file, also those without a dot.
    dialog->setNameFilter(QStringLiteral("* (*)"));
  } else if (wildcard) {
    dialog->setNameFilter(name + QStringLiteral(" (") + name + QStringLiteral(")"));
  } else {
    dialog->selectFile(name);
  }
}

}  // namespace

void pmFileDialogAnswer(PmWindow* w, PCSZ path) {
  if (!w || w->kind != PmKind::FileDialog) return;
  if (path) {
    w->text = pmUtf8(QFileInfo(pmQString(path)).absoluteFilePath());
    pmDismissModal(w, DID_OK);
  } else {
    pmDismissModal(w, DID_CANCEL);
  }
}


MRESULT WinDefFileDlgProc(HWND hwnd, ULONG msg, MPARAM, MPARAM) {
  if (msg == WM_CLOSE) {
    pmFileDialogAnswer(pmWindow(hwnd), nullptr);
  }
  return nullptr;
}

HWND WinFileDlg(HWND, HWND owner, FILEDLG* fd) {
  if (!fd || !pmApplicationReady()) return NULLHANDLE;
  bool save = (fd->fl & FDS_SAVEAS_DIALOG) != 0;
  PmWindow* w = pmNewWindow(PmKind::FileDialog);
  HWND hwnd = w->hwnd;
  w->proc = fd->pfnDlgProc;
  w->parent = HWND_DESKTOP;
  w->owner = owner;
  w->style = fd->fl;

  auto* dialog = new QFileDialog(nullptr);
  pmAttachWidget(w, dialog);
  // Qt's own dialog: it works on every platform (offscreen too) and needs
  // no loop of its own; an overwrite question would need one, so the save
  // dialog does not ask.
  dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Without a title of the program's own, Qt's (translated) one.
  QString title = fd->pszTitle ? pmQString(fd->pszTitle)
                               : QCoreApplication::translate("QFileDialog", save ? "Save As" : "Open");
  dialog->setWindowTitle(title);
  if (fd->pszOKButton) dialog->setLabelText(QFileDialog::Accept, pmQString(fd->pszOKButton));
  std::string initial(fd->szFullFile, strnlen(fd->szFullFile, sizeof fd->szFullFile));
  applyInitialName(dialog, pmQString(initial.c_str()));
  QObject::connect(dialog, &QDialog::finished, dialog, [hwnd](int result) {
    PmWindow* self = pmWindow(hwnd);
    auto* d = self ? qobject_cast<QFileDialog*>(self->widget.data()) : nullptr;
    if (!d || self->dismissed) return;
    QStringList files = d->selectedFiles();
    if (result == QDialog::Accepted && !files.isEmpty()) {
      pmFileDialogAnswer(self, pmUtf8(files.first()).c_str());
    } else {
      pmFileDialogAnswer(self, nullptr);
    }
  });

  fd->lReturn = DID_CANCEL;
  pmCallWindow(w, WM_INITDLG, MPFROMHWND(hwnd), fd, false);
  w = pmWindow(hwnd);
  if (!w) return NULLHANDLE;

  PmWindow* ownerTop = pmTopLevel(pmWindow(owner));
  QPointer<QWidget> ownerWidget = ownerTop ? ownerTop->widget : nullptr;
  bool ownerWasEnabled = ownerWidget && ownerWidget->isEnabled();
  if (ownerWasEnabled) ownerWidget->setEnabled(false);
  if (!w->dismissed) {
    pmKeepAboveOwner(w);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
  }
  w->modalDepth = 1;
  std::string titleText = pmUtf8(title);
  ULONG flags = fd->fl;
  bool ended = pmRunModalLoop([hwnd] { PmWindow* x = pmWindow(hwnd); return !x || x->dismissed; },
                              [hwnd, titleText, flags, initial] {
                                return PmModalInfo{PmModalInfo::FileDialog, hwnd, 0, titleText, "", flags, initial};
                              });
  if (ownerWasEnabled && ownerWidget) {
    ownerWidget->setEnabled(true);
    if (PmWindow* o = pmWindowOfWidget(ownerWidget)) WinSetActiveWindow(HWND_DESKTOP, o->hwnd);
  }
  w = pmWindow(hwnd);
  if (w && ended && w->dismissed && w->result == DID_OK) {
    if (w->text.size() < sizeof fd->szFullFile) {
      std::memcpy(fd->szFullFile, w->text.c_str(), w->text.size() + 1);
      fd->lReturn = DID_OK;
    }
    // A path longer than the buffer cannot be handed back: it counts as a
    // cancel rather than a cut name.
  }
  if (w) {
    w->modalDepth = 0;
    WinDestroyWindow(hwnd);
  }
  return hwnd;
}
