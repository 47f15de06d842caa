// The open / save-as file dialog: a window of the layer's own, run in our
// modal loop so that posted messages keep flowing. The hook procedure is
// the dialog window's procedure: it receives WM_INITDLG with the dialog's
// handle, every message posted to that handle while it runs, and the
// WM_COMMAND of its OK and Cancel buttons.
//
// File names are bytes. A folder is listed with readdir and every entry
// keeps the bytes it has on disk; what the lists and the name field show
// is only their lossy UTF-8 reading (an invalid byte shows as U+FFFD), and
// the path handed back is built from the bytes, so a name that is not
// valid UTF-8 can be chosen like any other. The listing never opens a file
// (a file such as /proc/kmsg would block a read for ever): whether an
// entry is a folder comes from the directory entry or stat. A save over an
// existing file asks first, in a message box of our own.
#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/window/pm_controls.h"
#include "platform/window/pm_internal.h"
#include "platform/window/pm_layer_texts.h"
#include "platform/window/pm_modal_info.h"
#include "platform/window/pm_widgets.h"

namespace {

// The bytes of a name as the user sees them: invalid UTF-8 reads as U+FFFD.
QString shown(const std::string& bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string joinPath(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string currentFolder() {
  std::vector<char> cwd(4096);
  while (getcwd(cwd.data(), cwd.size()) == nullptr) {
    if (errno != ERANGE || cwd.size() > (1u << 20)) return "/";
    cwd.resize(cwd.size() * 2);
  }
  return cwd.data();
}

// An absolute form of a folder: the file system's own path where it can be
// resolved, so that ".." in the list leads where the shell's "cd -P .."
// would.
std::string absoluteFolder(const std::string& folder) {
  std::string absolute = !folder.empty() && folder[0] == '/' ? folder : joinPath(currentFolder(), folder);
  if (char* real = realpath(absolute.c_str(), nullptr)) {
    absolute = real;
    std::free(real);
  }
  return absolute;
}

std::string parentFolder(const std::string& folder) {
  std::size_t slash = folder.find_last_of('/');
  if (slash == std::string::npos || slash == 0) return "/";
  return folder.substr(0, slash);
}

bool isFolder(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool hasWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// "*.*" and "*" mean every file, also those without a dot.
bool maskMatches(const std::string& mask, const std::string& name) {
  if (mask.empty() || mask == "*" || mask == "*.*") return true;
  return fnmatch(mask.c_str(), name.c_str(), 0) == 0;
}

struct Listing {
  std::vector<std::string> folders;  // ".." first where there is a parent
  std::vector<std::string> files;    // those the mask admits
};

// Names in the order a reader expects: by the shown text, case aside, then
// by bytes. The keys are made once per name, not at every comparison (a
// folder of 100,000 files would otherwise convert names millions of times).
void sortForReading(std::vector<std::string>* names) {
  struct Keyed {
    QString key;
    std::string* name;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(names->size());
  for (std::string& name : *names) keyed.push_back({shown(name).toCaseFolded(), &name});
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    const int order = QString::compare(a.key, b.key, Qt::CaseSensitive);
    return order != 0 ? order < 0 : *a.name < *b.name;
  });
  std::vector<std::string> sorted;
  sorted.reserve(names->size());
  for (Keyed& k : keyed) sorted.push_back(std::move(*k.name));
  names->swap(sorted);
}

// Lists a folder with readdir; names beginning with a dot are left out
// (they can still be typed). False when the folder cannot be read, with
// the system's error number in *error.
bool listFolder(const std::string& folder, const std::string& mask, Listing* out, int* error = nullptr) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) {
    if (error != nullptr) *error = errno;
    return false;
  }
  const int fd = dirfd(dir);
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.empty() || name[0] == '.') continue;
    bool folderEntry = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      // A link counts as what it leads to; stat reads no file's contents.
      struct stat st {};
      folderEntry = fstatat(fd, entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
    }
    if (folderEntry) {
      out->folders.push_back(name);
    } else if (maskMatches(mask, name)) {
      out->files.push_back(name);
    }
  }
  closedir(dir);
  sortForReading(&out->folders);
  sortForReading(&out->files);
  if (folder != "/") out->folders.insert(out->folders.begin(), "..");
  return true;
}

void askAgain(HWND hwnd);

// A folder the user chose that cannot be listed: said, with the system's
// reason, and the dialog stays where it was.
void reportUnreadableFolder(HWND hwnd, const std::string& folder, int error) {
  PmWindow* w = pmWindow(hwnd);
  if (!w || w->dismissed) return;
  char reason[256] = "";
  if (error != 0) DosQueryErrorText(static_cast<APIRET>(error), reason, sizeof reason);
  std::string text = pmLayerTextWith(PmLayerText::FolderUnreadableFormat, folder);
  if (reason[0] != '\0') text += std::string("\n") + reason;
  const std::string caption = pmWindowTextOf(w);
  WinMessageBox(HWND_DESKTOP, hwnd, text.c_str(), caption.c_str(), 0, MB_OK | MB_ERROR | MB_MOVEABLE);
  askAgain(hwnd);
}

constexpr int kBytesRole = Qt::UserRole;

QByteArray asBytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }
std::string fromBytes(const QByteArray& b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }

// The dialog's window: a name field, the folder it looks at, its files and
// its subfolders, the mask, and the buttons OK and Cancel (layer buttons:
// a press is WM_COMMAND for the hook). Enter presses OK, except in the
// folder list, where it opens the folder; Escape and the close button
// cancel.
class FileDialogWidget : public PmDialogWidget {
 public:
  FileDialogWidget(HWND hwnd, const QString& okText)
      : PmDialogWidget(hwnd, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setFont(pmDialogFont());
    name_ = new QLineEdit(this);
    name_->setObjectName("fileNameEdit");
    folder_ = new QLineEdit(this);
    folder_->setObjectName("folderEdit");
    folder_->setReadOnly(true);
    folder_->setFocusPolicy(Qt::ClickFocus);
    files_ = new QListWidget(this);
    files_->setObjectName("fileList");
    folders_ = new QListWidget(this);
    folders_->setObjectName("folderList");
    mask_ = new QLabel(this);
    mask_->setObjectName("maskLabel");
    mask_->setTextFormat(Qt::PlainText);
    for (QListWidget* list : {files_, folders_}) {
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      list->setUniformItemSizes(true);
      // A long name keeps its end (the type) in view; the whole is its tip.
      list->setTextElideMode(Qt::ElideMiddle);
    }

    auto* nameLabel = new QLabel(QString::fromUtf8(pmLayerText(PmLayerText::FileNameLabel)), this);
    nameLabel->setBuddy(name_);
    auto* folderLabel = new QLabel(QString::fromUtf8(pmLayerText(PmLayerText::FolderLabel)), this);
    auto* filesLabel = new QLabel(QString::fromUtf8(pmLayerText(PmLayerText::FilesLabel)), this);
    filesLabel->setBuddy(files_);
    auto* foldersLabel = new QLabel(QString::fromUtf8(pmLayerText(PmLayerText::FoldersLabel)), this);
    foldersLabel->setBuddy(folders_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mask_, 1);
    buttons->addWidget(addButton(okText, DID_OK));
    buttons->addWidget(addButton(QString::fromUtf8(pmLayerText(PmLayerText::Cancel)), DID_CANCEL));

    auto* grid = new QGridLayout(this);
    grid->addWidget(nameLabel, 0, 0, 1, 2);
    grid->addWidget(name_, 1, 0, 1, 2);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderLabel);
    folderRow->addWidget(folder_, 1);
    grid->addLayout(folderRow, 2, 0, 1, 2);
    grid->addWidget(filesLabel, 3, 0);
    grid->addWidget(foldersLabel, 3, 1);
    grid->addWidget(files_, 4, 0);
    grid->addWidget(folders_, 4, 1);
    grid->addLayout(buttons, 5, 0, 1, 2);
    grid->setRowStretch(4, 1);
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    files_->setMinimumSize(em * 18, fontMetrics().height() * 12);
    folders_->setMinimumSize(em * 18, fontMetrics().height() * 12);
    setTabOrder(name_, files_);
    setTabOrder(files_, folders_);

    QObject::connect(files_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
      if (item) pick(fromBytes(item->data(kBytesRole).toByteArray()));
    });
    QObject::connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
      pick(fromBytes(item->data(kBytesRole).toByteArray()));
      pressOk();
    });
    QObject::connect(folders_, &QListWidget::itemDoubleClicked, this,
                     [this](QListWidgetItem* item) { openListedFolder(item); });
  }

  // Looks at a folder; false (and nothing changed) when it cannot be
  // listed, the system's error number then in *error.
  bool showFolder(const std::string& folder, int* error = nullptr) {
    const std::string absolute = absoluteFolder(folder);
    Listing listing;
    if (!listFolder(absolute, maskBytes_, &listing, error)) return false;
    folderBytes_ = absolute;
    folder_->setText(shown(absolute));
    folder_->setCursorPosition(0);
    fill(folders_, listing.folders, QStyle::SP_DirIcon);
    fill(files_, listing.files, QStyle::SP_FileIcon);
    return true;
  }

  void setMask(const std::string& mask) {
    maskBytes_ = mask.empty() ? "*" : mask;
    mask_->setText(QString::fromUtf8(pmLayerText(PmLayerText::MaskFormat)).replace(QStringLiteral("%s"), shown(maskBytes_)));
  }

  // The name in the field, its bytes kept; selected in the list when listed.
  void pick(const std::string& name) {
    pickedBytes_ = name;
    pickedText_ = shown(name);
    name_->setText(pickedText_);
    for (int row = 0; row < files_->count(); ++row) {
      if (fromBytes(files_->item(row)->data(kBytesRole).toByteArray()) == name) {
        if (files_->currentRow() != row) files_->setCurrentRow(row);
        break;
      }
    }
  }

  void clearName() {
    pickedBytes_.clear();
    pickedText_.clear();
    name_->clear();
  }

  QLineEdit* nameField() const { return name_; }
  const std::string& folder() const { return folderBytes_; }

  // The bytes of what the name field holds: the picked entry's own bytes
  // while the field shows it; a typed name that shows exactly as one listed
  // name (U+FFFD included) is that name; anything else is the typed text.
  std::string typedName() const {
    const QString text = name_->text();
    if (!pickedText_.isNull() && text == pickedText_) return pickedBytes_;
    if (text.contains(QChar(0xFFFD))) {
      std::string match;
      int matches = 0;
      for (QListWidget* list : {files_, folders_}) {
        for (int row = 0; row < list->count(); ++row) {
          if (list->item(row)->text() == text) {
            match = fromBytes(list->item(row)->data(kBytesRole).toByteArray());
            ++matches;
          }
        }
      }
      if (matches == 1) return match;
    }
    const QByteArray utf8 = text.toUtf8();
    return fromBytes(utf8);
  }

  void pressOk() {
    WinPostMsg(hwnd, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const bool plain = e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier;
    if (plain && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
      QWidget* focus = QApplication::focusWidget();
      if (focus == folders_ && folders_->currentItem()) {
        openListedFolder(folders_->currentItem());
        return;
      }
      if (auto* button = qobject_cast<QPushButton*>(focus); button && isAncestorOf(button)) {
        button->click();
        return;
      }
    }
    PmDialogWidget::keyPressEvent(e);
  }

 private:
  QPushButton* addButton(const QString& text, ULONG id) {
    auto* push = new QPushButton(text, this);
    PmWindow* button = pmNewWindow(PmKind::Button);
    button->id = id;
    button->parent = hwnd;
    button->owner = hwnd;
    pmAttachWidget(button, push);
    if (id == DID_OK) {
      if (PmWindow* self = pmWindow(hwnd)) self->defaultButton = button->hwnd;
    }
    const HWND dialog = hwnd;
    QObject::connect(push, &QPushButton::clicked, push, [dialog, id] {
      WinPostMsg(dialog, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
    });
    return push;
  }

  void fill(QListWidget* list, const std::vector<std::string>& names, QStyle::StandardPixmap icon) {
    const QIcon shownIcon = style()->standardIcon(icon);
    QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& name : names) {
      // Filled before it joins the list: a change to an item in a list
      // makes the list look for the item's row, one search per change.
      auto* item = new QListWidgetItem(shownIcon, shown(name));
      item->setData(kBytesRole, asBytes(name));
      item->setToolTip(item->text());
      list->addItem(item);
    }
    list->setCurrentRow(-1);
  }

  void openListedFolder(QListWidgetItem* item) {
    const std::string name = fromBytes(item->data(kBytesRole).toByteArray());
    const std::string target = name == ".." ? parentFolder(folderBytes_) : joinPath(folderBytes_, name);
    int error = 0;
    if (!showFolder(target, &error)) {
      reportUnreadableFolder(hwnd, target, error);
      return;
    }
    if (folders_->count() > 0) folders_->setCurrentRow(0);
  }

  QLineEdit* name_;
  QLineEdit* folder_;
  QListWidget* files_;
  QListWidget* folders_;
  QLabel* mask_;
  std::string folderBytes_;
  std::string maskBytes_ = "*";
  std::string pickedBytes_;
  QString pickedText_;
};

FileDialogWidget* dialogOf(PmWindow* w) {
  return w && w->kind == PmKind::FileDialog ? dynamic_cast<FileDialogWidget*>(w->widget.data()) : nullptr;
}

// Folder and name (or mask) of an initial szFullFile.
void applyInitialName(FileDialogWidget* dialog, const std::string& full) {
  const std::size_t slash = full.find_last_of('/');
  std::string folder = slash != std::string::npos ? full.substr(0, slash + 1) : std::string();
  const std::string name = slash != std::string::npos ? full.substr(slash + 1) : full;
  dialog->setMask(hasWildcard(name) ? name : "*");
  if (folder.empty()) folder = currentFolder();
  // A folder that cannot be read: its nearest readable parent, else the
  // current folder; the typed name still goes to the folder first asked.
  std::string tried = absoluteFolder(folder);
  while (!dialog->showFolder(tried)) {
    if (tried == "/") {
      dialog->showFolder(currentFolder());
      break;
    }
    tried = parentFolder(tried);
  }
  if (!name.empty() && !hasWildcard(name)) {
    dialog->pick(name);
    if (dialog->folder() != absoluteFolder(folder)) dialog->pick(joinPath(absoluteFolder(folder), name));
  }
}

void askAgain(HWND hwnd) {
  if (PmWindow* w = pmWindow(hwnd); w && !w->dismissed) WinSetActiveWindow(HWND_DESKTOP, hwnd);
}

// Asks whether the existing file may be replaced; Yes answers the dialog
// with it, No leaves the dialog open for another name.
void confirmReplace(HWND hwnd, const std::string& path) {
  PmWindow* w = pmWindow(hwnd);
  if (!w || w->dismissed) return;
  const std::string text = pmLayerTextWith(PmLayerText::FileExistsFormat, path);
  const std::string caption = pmWindowTextOf(w);
  const ULONG answer = WinMessageBox(HWND_DESKTOP, hwnd, text.c_str(), caption.c_str(), 0,
                                     MB_YESNO | MB_QUERY | MB_MOVEABLE);
  w = pmWindow(hwnd);
  if (!w || w->dismissed) return;
  if (answer == MBID_YES) {
    pmFileDialogAnswer(w, path.c_str());
  } else {
    askAgain(hwnd);
  }
}

// "~" and "~/..." stand for the home folder.
std::string withHome(const std::string& typed) {
  if (typed == "~" || typed.rfind("~/", 0) == 0) {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return std::string(home) + typed.substr(1);
  }
  return typed;
}

// A path whose last part is a mask: the mask is taken for the list, in its
// folder where that can be listed. False for any other path.
bool applyMask(FileDialogWidget* dialog, const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string last = path.substr(slash + 1);
  if (!hasWildcard(last)) return false;
  dialog->setMask(last);
  if (!dialog->showFolder(path.substr(0, slash + 1))) dialog->showFolder(dialog->folder());
  dialog->clearName();
  return true;
}

// A path that is a folder is opened (a message with the reason where it
// cannot be listed).
// False for any other path.
bool enterFolder(HWND hwnd, FileDialogWidget* dialog, const std::string& path) {
  if (!isFolder(path)) return false;
  int error = 0;
  if (dialog->showFolder(path, &error)) {
    dialog->clearName();
  } else {
    reportUnreadableFolder(hwnd, path, error);
  }
  return true;
}

// A file name: in the save-as dialog an existing file is asked about, in
// the open dialog a missing one is reported and the dialog stays open.
void answerWithFile(HWND hwnd, PmWindow* w, const std::string& path) {
  struct stat st {};
  const bool exists = stat(path.c_str(), &st) == 0;
  if ((w->style & FDS_SAVEAS_DIALOG) != 0) {
    // The owner's own questions about the name come first.
    if (w->proc != nullptr && w->proc(hwnd, FDM_VALIDATE, MPFROMP(path.c_str()), nullptr) == nullptr) {
      askAgain(hwnd);
      return;
    }
    w = pmWindow(hwnd);
    if (!w || w->dismissed) return;
    if (exists) {
      confirmReplace(hwnd, path);
    } else {
      pmFileDialogAnswer(w, path.c_str());
    }
    return;
  }
  if (!exists && errno == ENOENT) {
    const std::string text = pmLayerTextWith(PmLayerText::FileNotFoundFormat, path);
    const std::string caption = pmWindowTextOf(w);
    WinMessageBox(HWND_DESKTOP, hwnd, text.c_str(), caption.c_str(), 0, MB_OK | MB_ERROR | MB_MOVEABLE);
    askAgain(hwnd);
    return;
  }
  pmFileDialogAnswer(w, path.c_str());
}

// OK: a folder in the name field is opened, a mask (with or without a
// folder) becomes the list's mask, a file name answers the dialog: in the
// open dialog only an existing file, in the save-as dialog an existing
// file only after Yes.
void okPressed(HWND hwnd) {
  PmWindow* w = pmWindow(hwnd);
  FileDialogWidget* dialog = dialogOf(w);
  if (!dialog || w->dismissed) return;
  std::string typed = dialog->typedName();
  if (typed.empty()) {
    WinAlarm(HWND_DESKTOP, WA_WARNING);
    return;
  }
  const std::string expanded = withHome(typed);
  const std::string path = expanded[0] == '/' ? expanded : joinPath(dialog->folder(), expanded);
  if (applyMask(dialog, path) || enterFolder(hwnd, dialog, path)) return;
  answerWithFile(hwnd, w, path);
}

// Centred over the owner's window (FDS_CENTER) or the screen, wholly on it.
void placeDialog(QWidget* dialog, PmWindow* ownerTop, bool centre) {
  QScreen* screen = QApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  QRect around = area;
  if (centre && ownerTop && ownerTop->widget && ownerTop->widget->isVisible()) {
    around = ownerTop->widget->frameGeometry();
  }
  QRect r(QPoint(0, 0), dialog->size());
  r.moveCenter(around.center());
  r.moveRight(std::min(r.right(), area.right()));
  r.moveBottom(std::min(r.bottom(), area.bottom()));
  r.moveLeft(std::max(r.left(), area.left()));
  r.moveTop(std::max(r.top(), area.top()));
  dialog->move(r.topLeft());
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
      w->text = path[0] == '/' ? std::string(path) : joinPath(currentFolder(), path);
    }
    pmDismissModal(w, DID_OK);
  } else {
    pmDismissModal(w, DID_CANCEL);
  }
}

MRESULT WinDefFileDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM) {
  if (msg == FDM_VALIDATE) return MRFROMLONG(TRUE);
  if (msg == WM_CLOSE) {
    pmFileDialogAnswer(pmWindow(hwnd), nullptr);
  } else if (msg == WM_COMMAND) {
    if (SHORT1FROMMP(mp1) == DID_OK) {
      okPressed(hwnd);
    } else if (SHORT1FROMMP(mp1) == DID_CANCEL) {
      pmFileDialogAnswer(pmWindow(hwnd), nullptr);
    }
  }
  return nullptr;
}

BOOL WinFreeFileDlgList(PSZ* list) {
  if (list == nullptr) return FALSE;
  for (PSZ* entry = list; *entry != nullptr; ++entry) std::free(*entry);
  std::free(list);
  return TRUE;
}

namespace {

// The dialog's window and widget, titled and looking at its first folder.
FileDialogWidget* newFileDialog(HWND owner, const FILEDLG& fd, const std::string& initial, QString* title) {
  const bool save = (fd.fl & FDS_SAVEAS_DIALOG) != 0;
  pmEnsureQtTranslation();
  PmWindow* w = pmNewWindow(PmKind::FileDialog);
  w->proc = fd.pfnDlgProc;
  w->parent = HWND_DESKTOP;
  w->owner = owner;
  w->style = fd.fl;
  const QString okText = fd.pszOKButton ? pmQString(fd.pszOKButton) : QStringLiteral("OK");
  auto* dialog = new FileDialogWidget(w->hwnd, okText);
  pmAttachWidget(w, dialog);
  // Without a title of the program's own, Qt's (translated) one.
  *title = fd.pszTitle ? pmQString(fd.pszTitle)
                       : QCoreApplication::translate("QFileDialog", save ? "Save As" : "Open");
  dialog->setWindowTitle(*title);
  applyInitialName(dialog, initial);
  dialog->ensurePolished();
  dialog->adjustSize();
  return dialog;
}

// Shows the dialog over its owner, the name field focused and selected.
void showFileDialog(PmWindow* w, FileDialogWidget* dialog, PmWindow* ownerTop, bool centre) {
  placeDialog(dialog, ownerTop, centre);
  pmKeepAboveOwner(w);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  dialog->nameField()->setFocus(Qt::OtherFocusReason);
  dialog->nameField()->selectAll();
}

// Hands the chosen path back in fd.
void returnPath(FILEDLG* fd, const std::string& path) {
  if (path.size() < sizeof fd->szFullFile) {
    std::memcpy(fd->szFullFile, path.c_str(), path.size() + 1);
    fd->lReturn = DID_OK;
    return;
  }
  // A path longer than the buffer cannot be handed back in it: no choice
  // is made, and the whole path goes back in a list of one (freed with
  // WinFreeFileDlgList) so that the caller can name it.
  fd->lSRC = FDS_ERR_PATH_TOO_LONG;
  auto* list = static_cast<PSZ*>(std::calloc(2, sizeof(PSZ)));
  if (list != nullptr) {
    list[0] = static_cast<PSZ>(std::malloc(path.size() + 1));
    if (list[0] != nullptr) std::memcpy(list[0], path.c_str(), path.size() + 1);
    fd->papszFQFilename = list;
    fd->ulFQFCount = list[0] != nullptr ? 1 : 0;
  }
}

}  // namespace

HWND WinFileDlg(HWND, HWND owner, FILEDLG* fd) {
  if (!fd || !pmApplicationReady()) return NULLHANDLE;
  std::string initial = fd->pszLongFullFile != nullptr
                            ? std::string(fd->pszLongFullFile)
                            : std::string(fd->szFullFile, strnlen(fd->szFullFile, sizeof fd->szFullFile));
  QString title;
  FileDialogWidget* dialog = newFileDialog(owner, *fd, initial, &title);
  const HWND hwnd = dialog->hwnd;

  fd->lReturn = DID_CANCEL;
  fd->lSRC = FDS_SUCCESSFUL;
  fd->papszFQFilename = nullptr;
  fd->ulFQFCount = 0;
  pmCallWindow(pmWindow(hwnd), WM_INITDLG, MPFROMHWND(hwnd), fd, false);
  PmWindow* w = pmWindow(hwnd);
  if (!w) return NULLHANDLE;

  PmWindow* ownerTop = pmTopLevel(pmWindow(owner));
  QPointer<QWidget> ownerWidget = ownerTop ? ownerTop->widget : nullptr;
  bool ownerWasEnabled = ownerWidget && ownerWidget->isEnabled();
  if (ownerWasEnabled) ownerWidget->setEnabled(false);
  if (!w->dismissed) showFileDialog(w, dialog, ownerTop, (fd->fl & FDS_CENTER) != 0);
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
  if (w && ended && w->dismissed && w->result == DID_OK) returnPath(fd, w->text);
  if (w) {
    w->modalDepth = 0;
    WinDestroyWindow(hwnd);
  }
  return hwnd;
}
