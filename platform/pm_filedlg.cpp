// The open / save-as file dialog: Qt's own (non-native) file dialog, run in
// our modal loop so that posted messages keep flowing. The hook procedure
// is the dialog window's procedure: it receives WM_INITDLG with the
// dialog's handle and every message posted to that handle while it runs.
// The dialog never reads a file to show it (no guessing of types by
// content: a file such as /proc/kmsg would block the read for ever), and a
// save over an existing file asks first, in a message box of our own.
#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStyle>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/pm_internal.h"
#include "platform/pm_testing.h"

namespace {

// Posted to the dialog when the user accepts a save-as name that exists;
// WinDefFileDlgProc asks and answers. Below WM_USER: the layer's own range.
constexpr ULONG kConfirmReplace = 0x0F40;

// Icons and type names from what a directory listing says: a folder or a
// file, never a look into the file.
class PlainIconProvider : public QAbstractFileIconProvider {
 public:
  QIcon icon(IconType type) const override {
    return QApplication::style()->standardIcon(type == Folder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
  }
  QIcon icon(const QFileInfo& info) const override { return icon(info.isDir() ? Folder : File); }
  QString type(const QFileInfo& info) const override {
    return info.isDir() ? QString::fromUtf8("Папка") : QString::fromUtf8("Файл");
  }
};

PlainIconProvider& plainIcons() {
  static PlainIconProvider provider;
  return provider;
}

// Qt's dialog with the overwrite question moved into our queue: accepting
// an existing name posts kConfirmReplace instead of closing, and the dialog
// stays open until the answer.
class PmFileDialog : public QFileDialog {
 public:
  explicit PmFileDialog(HWND hwnd) : QFileDialog(nullptr), hwnd_(hwnd) {}
  void accept() override {
    const QStringList files = selectedFiles();
    if (acceptMode() == AcceptSave && !files.isEmpty()) {
      const QFileInfo info(files.first());
      if (info.exists() && !info.isDir()) {
        WinPostMsg(hwnd_, kConfirmReplace, nullptr, nullptr);
        return;
      }
    }
    QFileDialog::accept();
  }

 private:
  HWND hwnd_;
};

// Asks whether the existing file may be replaced; Yes answers the dialog
// with it, No leaves the dialog open for another name.
void confirmReplace(HWND hwnd) {
  PmWindow* w = pmWindow(hwnd);
  auto* dialog = w ? qobject_cast<QFileDialog*>(w->widget.data()) : nullptr;
  if (!dialog || w->dismissed) return;
  const QStringList files = dialog->selectedFiles();
  if (files.isEmpty()) return;
  const QByteArray path = QFile::encodeName(files.first());
  const std::string text = std::string("Файл уже существует:\n") + path.constData() + "\nЗаменить его?";
  const std::string caption = pmUtf8(dialog->windowTitle());
  const ULONG answer = WinMessageBox(HWND_DESKTOP, hwnd, text.c_str(), caption.c_str(), 0,
                                     MB_YESNO | MB_QUERY | MB_MOVEABLE);
  w = pmWindow(hwnd);
  if (!w || w->dismissed) return;
  if (answer == MBID_YES) {
    pmFileDialogAnswer(w, path.constData());
  } else {
    dialog->activateWindow();
  }
}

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
    // The folder part resolved as the file system does; names are bytes.
    std::vector<char> full(65536);
    if (DosQueryFullPath(path, full.data(), static_cast<ULONG>(full.size())) == 0) {
      w->text = full.data();
    } else {
      w->text = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absoluteFilePath()).toStdString();
    }
    pmDismissModal(w, DID_OK);
  } else {
    pmDismissModal(w, DID_CANCEL);
  }
}


MRESULT WinDefFileDlgProc(HWND hwnd, ULONG msg, MPARAM, MPARAM) {
  if (msg == WM_CLOSE) {
    pmFileDialogAnswer(pmWindow(hwnd), nullptr);
  } else if (msg == kConfirmReplace) {
    confirmReplace(hwnd);
  }
  return nullptr;
}

BOOL WinFreeFileDlgList(PSZ* list) {
  if (list == nullptr) return FALSE;
  for (PSZ* entry = list; *entry != nullptr; ++entry) std::free(*entry);
  std::free(list);
  return TRUE;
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

  auto* dialog = new PmFileDialog(hwnd);
  pmAttachWidget(w, dialog);
  // Qt's own dialog: it works on every platform (offscreen too) and needs
  // no loop of its own. Its overwrite question would run Qt's nested loop,
  // so PmFileDialog asks through ours instead.
  dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog->setIconProvider(&plainIcons());
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Without a title of the program's own, Qt's (translated) one.
  QString title = fd->pszTitle ? pmQString(fd->pszTitle)
                               : QCoreApplication::translate("QFileDialog", save ? "Save As" : "Open");
  dialog->setWindowTitle(title);
  if (fd->pszOKButton) dialog->setLabelText(QFileDialog::Accept, pmQString(fd->pszOKButton));
  std::string initial(fd->szFullFile, strnlen(fd->szFullFile, sizeof fd->szFullFile));
  applyInitialName(dialog, QFile::decodeName(initial.c_str()));
  QObject::connect(dialog, &QDialog::finished, dialog, [hwnd](int result) {
    PmWindow* self = pmWindow(hwnd);
    auto* d = self ? qobject_cast<QFileDialog*>(self->widget.data()) : nullptr;
    if (!d || self->dismissed) return;
    QStringList files = d->selectedFiles();
    if (result == QDialog::Accepted && !files.isEmpty()) {
      pmFileDialogAnswer(self, QFile::encodeName(files.first()).constData());
    } else {
      pmFileDialogAnswer(self, nullptr);
    }
  });

  fd->lReturn = DID_CANCEL;
  fd->lSRC = FDS_SUCCESSFUL;
  fd->papszFQFilename = nullptr;
  fd->ulFQFCount = 0;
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
    } else {
      // A path longer than the buffer cannot be handed back in it: no
      // choice is made, and the whole path goes back in a list of one
      // (freed with WinFreeFileDlgList) so that the caller can name it.
      fd->lSRC = FDS_ERR_PATH_TOO_LONG;
      auto* list = static_cast<PSZ*>(std::calloc(2, sizeof(PSZ)));
      if (list != nullptr) {
        list[0] = static_cast<PSZ>(std::malloc(w->text.size() + 1));
        if (list[0] != nullptr) std::memcpy(list[0], w->text.c_str(), w->text.size() + 1);
        fd->papszFQFilename = list;
        fd->ulFQFCount = list[0] != nullptr ? 1 : 0;
      }
    }
  }
  if (w) {
    w->modalDepth = 0;
    WinDestroyWindow(hwnd);
  }
  return hwnd;
}
