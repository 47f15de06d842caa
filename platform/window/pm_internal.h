// Internal state of the window-system layer, shared by its own files only.
// Every window of the layer is a PmWindow record behind a handle; the Qt
// widget that shows it is reached through the record, never the reverse
// (a widget finds its record through its handle property).
#pragma once

#include <QImage>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "platform/window/pm_window.h"
#include "platform/window/pm_modal_info.h"
#include "platform/window/pm_resources.h"

class QAction;
class QButtonGroup;

enum class PmKind {
  Client,      // a window of a registered class: backing image, procedure
  Frame,       // a standard frame (top-level, menu bar, client)
  Menu,        // a menu bar or one of its submenus
  Button,      // push or radio button of a dialog
  Static,      // text, group box or bitmap of a dialog
  Entry,       // entry field
  ListBox,     // list box
  Dialog,      // a dialog built from a template
  MessageBox,  // the layer's own message box window
  FileDialog,  // the open / save-as dialog
};

// One item of a menu window, in the order of the menu's actions.
struct PmMenuItem {
  QAction* action = nullptr;
  USHORT id = 0;
  USHORT style = 0;
  USHORT attr = 0;
  HWND subMenu = NULLHANDLE;
  std::string text;  // UTF-8, as set
};

struct PmWindow {
  HWND hwnd = NULLHANDLE;
  PmKind kind = PmKind::Client;
  std::string className;
  PFNWP proc = nullptr;  // class procedure, dialog procedure or file dialog hook
  ULONG id = 0;
  ULONG style = 0;
  HWND parent = NULLHANDLE;  // HWND_DESKTOP for top-level windows
  HWND owner = NULLHANDLE;
  QPointer<QWidget> widget;
  std::string text;  // window text where no Qt widget keeps it
  bool destroying = false;

  // Windows of registered classes.
  QImage backing;
  QRegion invalid;          // Qt coordinates (y down)
  bool paintPosted = false; // a paint request event is on its way
  ULONG shownMessage = 0;   // posted to the window after its first paint on the screen
  bool beganPaint = false;  // WinBeginPaint ran inside the current WM_PAINT
  int unpaintedRetries = 0;

  // Frames.
  HWND client = NULLHANDLE;
  HWND menu = NULLHANDLE;

  // Top-level windows: the place last asked for, as whole-frame values,
  // and the decoration measured then; when the display server reports its
  // decoration later, the place is set again so the whole frame fits.
  bool placeWanted = false;
  LONG wantedX = 0, wantedY = 0, wantedCx = 0, wantedCy = 0;
  bool wantedMove = false, wantedSize = false;
  QMargins decoration;

  // Menus.
  std::vector<PmMenuItem> items;
  HWND menuFrame = NULLHANDLE;  // the frame whose client hears this menu

  // Dialogs, message boxes and file dialogs.
  ULONG templateId = 0;
  bool dismissed = false;
  ULONG result = 0;
  HWND defaultButton = NULLHANDLE;
  int modalDepth = 0;  // nonzero while its modal loop runs

  // Controls.
  ULONG textLimit = 0;
  QButtonGroup* radioGroup = nullptr;
};

// ---------------------------------------------------------------- windows
PmWindow* pmWindow(HWND hwnd);  // null for unknown or destroyed handles
PmWindow* pmNewWindow(PmKind kind);
HWND pmHandleOfWidget(const QWidget* widget);
PmWindow* pmWindowOfWidget(const QWidget* widget);
void pmAttachWidget(PmWindow* window, QWidget* widget);
std::vector<HWND> pmChildren(HWND parent);  // in creation order
PmWindow* pmTopLevel(PmWindow* window);     // the frame / dialog / top-level window holding it
// Raises a top-level window and then, in front of it, the visible
// top-level windows it owns.
void pmRaiseWithOwned(PmWindow* top, int depth = 0);
// Called when a top-level window became active: one disabled while a modal
// window it owns runs hands the activation to that window.
void pmActivatedWhileDisabled(PmWindow* top);
// Tells the window manager that a dialog belongs to its owner's frame.
void pmKeepAboveOwner(PmWindow* window);
// Frees the record and the widget without any message (failed creation).
void pmDiscardWindow(HWND hwnd);
bool pmApplicationReady();  // QApplication exists

// Registered window classes.
struct PmClass {
  std::string name;
  PFNWP proc = nullptr;
  ULONG style = 0;
};
const PmClass* pmFindClass(PCSZ name);
// Creates a window of a registered class (child widget of parentWidget, or a
// top-level widget when parentWidget is null) and sends it WM_CREATE. Returns
// the window, or null when WM_CREATE refused (nothing is left then).
PmWindow* pmCreateClassWindow(const PmClass& cls, HWND parent, QWidget* parentWidget, ULONG id,
                              ULONG style, HWND owner, PCSZ text, PVOID ctlData,
                              PVOID presParams);

// --------------------------------------------------------------- messages
// Calls the window's procedure (or the built-in handler of its kind).
MRESULT pmCallWindow(PmWindow* window, ULONG msg, MPARAM mp1, MPARAM mp2, bool posted);
// Built-in handlers of controls, menus and frames.
MRESULT pmControlMessage(PmWindow* window, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT pmMenuMessage(PmWindow* window, ULONG msg, MPARAM mp1, MPARAM mp2);
// True when the innermost procedure call came from the queue.
bool pmCurrentMessagePosted();

// Runs a modal loop until *done turns true, draining the queue; calls the
// modal hook once (with info built by makeInfo) after the messages that the
// opening produced are handled. Returns false when WM_QUIT ended it early
// (the WM_QUIT stays queued).
bool pmRunModalLoop(const std::function<bool()>& done, const std::function<PmModalInfo()>& makeInfo);
int pmModalDepth();
void pmCallModalHook(const PmModalInfo& info);
// The places where the test hooks (platform/testing/pm_testing.h) hang:
// called for every modal window, and by the outermost WinGetMsg each time
// the queue is empty. Empty functions by default.
void pmSetModalHook(std::function<void(const PmModalInfo&)> hook);
void pmSetIdleHook(std::function<void()> hook);
// Handles every posted message now queued (and those they post), without
// waiting; returns when the queue is empty.
void pmProcessPending();
// Posts the wake-up event so that a waiting loop looks at the queue again.
void pmWakeUp();
// Qt's Russian texts (file dialog, line-edit menus): loaded at the first
// need or after the first paint, whichever comes first.
void pmEnsureQtTranslation();
// Handles every window-system event now pending, without waiting.
void pmProcessQtEvents();

// ----------------------------------------------------------- coordinates
// Desktop coordinates have their origin at the lower-left corner of the
// primary screen, y up; Qt's global coordinates start at its top-left, y down.
int pmDesktopHeight();
QPoint pmDesktopToGlobal(LONG x, LONG y);  // a point (pixel row) conversion
POINTL pmGlobalToDesktop(const QPoint& global);
// The rectangle a window occupies, in global Qt coordinates: frames and
// other top-level windows with their decoration where the display server
// reports it.
QRect pmWindowGlobalRect(PmWindow* window);
// Re-applies a top-level window's wanted place when its decoration has
// changed since it was placed (called on Qt's move and resize events).
void pmDecorationMayHaveChanged(PmWindow* window);
// The lower-left pixel of a window, in desktop coordinates.
POINTL pmWindowOrigin(PmWindow* window);
// Window coordinates (y up) of a window of height h to widget coordinates.
inline QPoint pmToWidget(LONG x, LONG y, int h) { return QPoint(x, h - 1 - y); }

// --------------------------------------------------------------- painting
void pmInvalidate(PmWindow* window, const QRegion& region);  // Qt coordinates
void pmInvalidateAll(PmWindow* window, bool includeChildren);
void pmDeliverPaint(PmWindow* window);  // sends WM_PAINT now if invalid and visible
void pmPostPaintRequest(PmWindow* window);
// Once shown: the clients of the top-level window paint when it is exposed.
void pmPaintWhenExposed(PmWindow* top);
// True while a shown window still waits for the paint that its last
// invalidation asked for.
bool pmAnyPaintPending();
void pmResizeBacking(PmWindow* window, const QSize& size);
void pmReleasePresentationSpacesOf(HWND hwnd);

// ------------------------------------------------------------------ mouse
class QMouseEvent;
void pmMouseEvent(PmWindow* window, QMouseEvent* event);
void pmForgetCapture(HWND hwnd);  // the window goes away
int pmMotionThreshold();          // pixels the pointer must move for a motion start

// ------------------------------------------------------------- resources
const PmResourceSet* pmResources(HMODULE module);
const PmMenuDef* pmFindMenu(HMODULE module, ULONG id);
const PmAccelTableDef* pmFindAccelTable(HMODULE module, ULONG id);
const PmDialogDef* pmFindDialog(HMODULE module, ULONG id);
PCSZ pmFindString(HMODULE module, ULONG id);  // null when the set lacks it
const PmBitmapDef* pmFindBitmap(HMODULE module, ULONG id);
// The bitmap image (RGB32) of a resource bitmap, parsed once and kept.
const QImage* pmBitmapImage(HMODULE module, ULONG id);

// ----------------------------------------------------------------- menus
// Builds a menu bar window for the frame from a menu definition.
HWND pmBuildMenuBar(PmWindow* frame, const PmMenuDef& def);
void pmInstallAccelerators(PmWindow* frame, const PmAccelTableDef& table);

// ------------------------------------------------------------------- keys
class QKeyEvent;
class QMenuBar;
// A menu item text as Qt shows it: "~" marks the mnemonic ("~~" a tilde),
// "&" shows as itself.
QString pmMenuText(PCSZ text);
// A frame's menu bar (F10 and Alt alone enter its keyboard mode).
QMenuBar* pmNewMenuBar(QWidget* frameWidget);
// Sends WM_CHAR for a key press; true when the window used the key.
bool pmKeyEvent(PmWindow* window, QKeyEvent* e);
// The layer's style over the application's own (focus frames on push
// buttons, Alt into the menu bar); called once the application exists.
void pmInstallStyle();

// ------------------------------------------------------------------- text
// Copies text into buffer (size bytes with the zero), never cutting a UTF-8
// character; returns the bytes copied without the zero.
LONG pmCopyText(const std::string& text, LONG bufferSize, PSZ buffer);
std::string pmUtf8(const QString& text);
QString pmQString(PCSZ text);
// The text a window shows (title, label, entry text, ...).
std::string pmWindowTextOf(PmWindow* window);
// Cuts text to at most maxChars characters.
QString pmLimitChars(const QString& text, ULONG maxChars);

// ---------------------------------------------------------------- colours
// 0xRRGGBB of a colour index or PMRGB value; fallback for unknown indices.
QRgb pmColorRgb(LONG color, QRgb fallback);

// ---------------------------------------------------------------- dialogs
void pmDismissModal(PmWindow* window, ULONG result);
void pmDialogClosedByUser(PmWindow* window);
void pmDialogEnterPressed(PmWindow* window);
void pmFileDialogAnswer(PmWindow* window, PCSZ path);
QFont pmDialogFont();
QFont pmFontFromName(PCSZ name, const QFont& fallback);
// Frames and dialogs: enable state of the top-level window.
void pmSetTopLevelEnabled(PmWindow* window, bool enabled);
