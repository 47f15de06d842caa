// The window table: handles, records, registered classes, creation and
// destruction of windows, ids, relations, text and enabling.
#include <QApplication>
#include <QTimer>
#include <QVariant>
#include <QWindow>

#include <map>
#include <memory>

#include "platform/window/pm_internal.h"
#include "platform/window/pm_widgets.h"

namespace {

// Keeps a record for each window in one table that owns it, and finds it by handle. The record
// points at its Qt widget, and the widget carries the handle back in a dynamic property. Creation
// takes a registered class, adds a record, attaches a widget and sends WM_CREATE; destruction
// sends WM_DESTROY down the tree, then erases the records and leaves the widget to deferred
// deletion. A window procedure may destroy windows, so code looks a handle up again after calling
// one. Parent links form the tree, while owner links decide stacking and activation.
constexpr const char* kHandleProperty = "pmHwnd";

struct WindowTable {
  std::map<HWND, std::unique_ptr<PmWindow>> windows;
  std::vector<HWND> order;  // creation order, for children
  HWND next = 0x10000;      // handles are never reused
};

WindowTable& table() {
  static WindowTable t;
  return t;
}

std::vector<PmClass>& classes() {
  static std::vector<PmClass> c;
  return c;
}

// Sends WM_DESTROY to the window and then its children, depth first.
void announceDestruction(PmWindow* window) {
  // Set before the call, so a WinDestroyWindow made from the WM_DESTROY handler returns at once
  // instead of starting over.
  window->destroying = true;
  pmCallWindow(window, WM_DESTROY, nullptr, nullptr, false);
  // pmChildren returns a copy, so a handler may change the table during the loop; a child that is
  // gone by its turn is skipped.
  for (HWND child : pmChildren(window->hwnd)) {
    if (PmWindow* c = pmWindow(child)) announceDestruction(c);
  }
}

// Lists a window before its descendants: A with children B and C, and D under B, gives A, B, D, C.
void collectTree(HWND hwnd, std::vector<HWND>& out) {
  out.push_back(hwnd);
  for (HWND child : pmChildren(hwnd)) collectTree(child, out);
}

}  // namespace

PmWindow* pmWindow(HWND hwnd) {
  auto& t = table();
  auto it = t.windows.find(hwnd);
  return it == t.windows.end() ? nullptr : it->second.get();
}

PmWindow* pmNewWindow(PmKind kind) {
  auto& t = table();
  auto w = std::make_unique<PmWindow>();
  w->hwnd = t.next;
  // The first window gets 0x10000, the second 0x10010.
  t.next += 0x10;
  w->kind = kind;
  PmWindow* raw = w.get();
  t.windows.emplace(raw->hwnd, std::move(w));
  t.order.push_back(raw->hwnd);
  return raw;
}

void pmAttachWidget(PmWindow* window, QWidget* widget) {
  window->widget = widget;
  widget->setProperty(kHandleProperty, QVariant::fromValue<qulonglong>(window->hwnd));
}

// Looks at this widget alone, not at its parents, and gives NULLHANDLE when the property is
// missing or was cleared by pmDiscardWindow.
HWND pmHandleOfWidget(const QWidget* widget) {
  if (!widget) return NULLHANDLE;
  QVariant v = widget->property(kHandleProperty);
  return v.isValid() ? static_cast<HWND>(v.toULongLong()) : NULLHANDLE;
}

PmWindow* pmWindowOfWidget(const QWidget* widget) { return pmWindow(pmHandleOfWidget(widget)); }

// Gives direct children only, oldest first, by scanning the whole table.
std::vector<HWND> pmChildren(HWND parent) {
  std::vector<HWND> out;
  auto& t = table();
  for (HWND h : t.order) {
    PmWindow* w = pmWindow(h);
    if (w && w->parent == parent) out.push_back(h);
  }
  return out;
}

// Climbs parent links, not owner links. If a parent's record is gone, the last window reached
// counts as the top.
PmWindow* pmTopLevel(PmWindow* window) {
  while (window && window->parent != HWND_DESKTOP && window->parent != NULLHANDLE) {
    PmWindow* up = pmWindow(window->parent);
    if (!up) break;
    window = up;
  }
  return window;
}

// Sends no messages, so WinDestroyWindow announces the destruction first. Afterwards every
// PmWindow pointer into this tree is dangling.
void pmDiscardWindow(HWND hwnd) {
  std::vector<HWND> tree;
  collectTree(hwnd, tree);
  PmWindow* root = pmWindow(hwnd);
  // Read now, because the record that holds it is freed below.
  QWidget* rootWidget = root ? root->widget.data() : nullptr;
  for (HWND h : tree) {
    pmForgetCapture(h);
    pmReleasePresentationSpacesOf(h);
  }
  auto& t = table();
  for (HWND h : tree) t.windows.erase(h);
  // Must follow the erasing above: a handle is dropped from the order because its record can no
  // longer be found.
  std::erase_if(t.order, [](HWND h) { return pmWindow(h) == nullptr; });
  if (rootWidget) {
    // The widget lives on until the event loop deletes it; without the property its late events no
    // longer lead to a handle.
    rootWidget->setProperty(kHandleProperty, QVariant());
    rootWidget->hide();
    // The widget may be the one whose event is being handled right now;
    // it goes at the next safe point of a loop.
    if (rootWidget->isWindow()) {
      rootWidget->deleteLater();
    } else {
      rootWidget->setParent(nullptr);
      rootWidget->deleteLater();
    }
  }
}

// The owner may be a control deep inside a window, so it is climbed to its top level before
// comparing. Pass a real window: with null, every visible top-level window without an owner would
// match.
std::vector<HWND> pmOwnedTopLevels(PmWindow* top) {
  std::vector<HWND> out;
  for (HWND h : table().order) {
    PmWindow* w = pmWindow(h);
    if (!w || w == top || !w->widget || !w->widget->isWindow() || !w->widget->isVisible()) continue;
    if (pmTopLevel(pmWindow(w->owner)) == top) out.push_back(h);
  }
  return out;
}

void pmRaiseWithOwned(PmWindow* top, int depth) {
  // The depth limit ends the recursion if owner links form a ring.
  if (!top || !top->widget || depth > 8) return;
  top->widget->raise();
  // What a window owns stays in front of it (a running dialog, its
  // message box, the drag window).
  for (HWND h : pmOwnedTopLevels(top)) pmRaiseWithOwned(pmWindow(h), depth + 1);
}

void pmActivatedWhileDisabled(PmWindow* top) {
  if (!top || !top->widget || top->widget->isEnabled() || !top->widget->isActiveWindow()) return;
  // The window waits for a modal window it owns: that one takes the
  // activation back, so the keys keep reaching it. A modal window that
  // waits in turn for its own passes it on the same way.
  for (HWND h : pmOwnedTopLevels(top)) {
    PmWindow* modal = pmWindow(h);
    if (!modal || modal->modalDepth <= 0) continue;
    // Runs once control is back in the event loop. The modal widget is the timer's context, so the
    // call is dropped if that widget dies first.
    QTimer::singleShot(0, modal->widget, [h] { WinSetActiveWindow(HWND_DESKTOP, h); });
    return;
  }
}

void pmKeepAboveOwner(PmWindow* w) {
  PmWindow* ownerTop = pmTopLevel(pmWindow(w->owner));
  if (!ownerTop || ownerTop == w || !ownerTop->widget || !w->widget) return;
  // Null until the owner has a native window; then there is nothing to link to yet.
  QWindow* ownerWindow = ownerTop->widget->windowHandle();
  if (!ownerWindow) return;
  w->widget->winId();  // the native window, so that it can name its owner
  if (QWindow* own = w->widget->windowHandle()) own->setTransientParent(ownerWindow);
}

// Counts client windows only. A hidden window with an invalid area does not count, unless its
// paint is already posted.
bool pmAnyPaintPending() {
  for (const auto& [h, w] : table().windows) {
    if (w->kind != PmKind::Client || !w->widget) continue;
    if (w->paintPosted) return true;
    // Shown and invalid, but not yet exposed: its paint is on its way.
    if (!w->invalid.isEmpty() && w->widget->isVisible()) {
      QWindow* handle = w->widget->window()->windowHandle();
      if (!handle || !handle->isExposed()) return true;
    }
  }
  return false;
}

// The cast also rejects a plain QCoreApplication, which cannot carry widgets.
bool pmApplicationReady() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// ---------------------------------------------------------------- classes
BOOL WinRegisterClass(HAB, PCSZ className, PFNWP proc, ULONG classStyle, ULONG) {
  if (!className || !*className || !proc) return FALSE;
  for (PmClass& c : classes()) {
    if (c.name == className) {
      // Registering a name again replaces the entry in place; existing windows keep the procedure
      // copied into their record at creation.
      c.proc = proc;
      c.style = classStyle;
      return TRUE;
    }
  }
  classes().push_back(PmClass{className, proc, classStyle});
  return TRUE;
}

// The result points into a vector that may move when another class is registered.
// pmCreateClassWindow therefore copies what it needs before WM_CREATE runs.
const PmClass* pmFindClass(PCSZ name) {
  if (!name) return nullptr;
  for (const PmClass& c : classes()) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

PmWindow* pmCreateClassWindow(const PmClass& cls, HWND parent, QWidget* parentWidget, ULONG id,
                              ULONG style, HWND owner, PCSZ text, PVOID ctlData,
                              PVOID presParams) {
  PmWindow* w = pmNewWindow(PmKind::Client);
  w->className = cls.name;
  w->proc = cls.proc;
  w->id = id;
  w->style = style;
  w->parent = parent;
  w->owner = owner;
  w->text = text ? text : "";
  Qt::WindowFlags flags = Qt::Widget;
  if (!parentWidget) {
    // A top-level window of our own (the drag window): it follows the
    // pointer without taking focus or pointer input from what lies under it.
    flags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
            Qt::WindowDoesNotAcceptFocus;
  }
  auto* widget = new PmClientWidget(w->hwnd, parentWidget, flags);
  if (!parentWidget) {
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  // A control that the dialog's Tab key reaches.
  if (style & WS_TABSTOP) widget->setFocusPolicy(Qt::StrongFocus);
  pmAttachWidget(w, widget);
  // Saved because WM_CREATE may destroy the window and leave w dangling.
  HWND hwnd = w->hwnd;
  MRESULT r = pmCallWindow(w, WM_CREATE, ctlData, presParams, false);
  if (!pmWindow(hwnd)) return nullptr;
  // A nonzero answer to WM_CREATE refuses the window. It is discarded without WM_DESTROY, and the
  // caller gets null.
  if (LONGFROMMR(r) != 0) {
    pmDiscardWindow(hwnd);
    return nullptr;
  }
  return w;
}

// ---------------------------------------------------------------- windows
HWND WinCreateWindow(HWND parent, PCSZ className, PCSZ text, ULONG style, LONG x, LONG y, LONG cx,
                     LONG cy, HWND owner, HWND insertBehind, ULONG id, PVOID ctlData,
                     PVOID presParams) {
  if (!pmApplicationReady()) return NULLHANDLE;
  const PmClass* cls = pmFindClass(className);
  if (!cls) return NULLHANDLE;
  QWidget* parentWidget = nullptr;
  if (parent != HWND_DESKTOP && parent != NULLHANDLE) {
    PmWindow* p = pmWindow(parent);
    if (!p || !p->widget) return NULLHANDLE;
    parentWidget = p->widget;
  } else {
    parent = HWND_DESKTOP;
  }
  // WS_VISIBLE is held back during creation: the window is shown by WinSetWindowPos together with
  // its size and position, and the full style is stored after that.
  PmWindow* w = pmCreateClassWindow(*cls, parent, parentWidget, id, style & ~WS_VISIBLE, owner,
                                    text, ctlData, presParams);
  if (!w) return NULLHANDLE;
  HWND hwnd = w->hwnd;
  ULONG fl = SWP_SIZE | SWP_MOVE;
  if (style & WS_VISIBLE) fl |= SWP_SHOW;
  if (insertBehind == HWND_TOP) fl |= SWP_ZORDER;
  WinSetWindowPos(hwnd, insertBehind, x, y, cx, cy, fl);
  if (PmWindow* again = pmWindow(hwnd)) again->style = style;
  // Positioning may also have ended the window, so the handle is returned only if it is still in
  // the table.
  return pmWindow(hwnd) ? hwnd : NULLHANDLE;
}

BOOL WinDestroyWindow(HWND hwnd) {
  PmWindow* w = pmWindow(hwnd);
  if (!w) return FALSE;
  if (w->destroying) return TRUE;
  // A dialog destroyed while its loop runs ends that loop first.
  if (w->modalDepth > 0) pmDismissModal(w, DID_CANCEL);
  // The records are still in place here, so handlers can look up their window, its parent and its
  // children.
  announceDestruction(w);
  pmDiscardWindow(hwnd);
  return TRUE;
}

BOOL WinIsWindow(HAB, HWND hwnd) { return pmWindow(hwnd) && !pmWindow(hwnd)->destroying ? TRUE : FALSE; }

HWND WinWindowFromID(HWND parent, ULONG id) {
  PmWindow* p = pmWindow(parent);
  if (!p) return NULLHANDLE;
  if (p->kind == PmKind::Frame) {
    // A frame answers these two ids from its own fields, not from the ids of its children.
    if (id == FID_CLIENT) return pmWindow(p->client) ? p->client : NULLHANDLE;
    if (id == FID_MENU) return pmWindow(p->menu) ? p->menu : NULLHANDLE;
  }
  for (HWND child : pmChildren(parent)) {
    PmWindow* c = pmWindow(child);
    // With duplicate ids the oldest child wins; menus are never found by id here.
    if (c && c->id == id && c->kind != PmKind::Menu) return child;
  }
  return NULLHANDLE;
}

HWND WinQueryWindow(HWND hwnd, LONG relation) {
  PmWindow* w = pmWindow(hwnd);
  if (!w) return NULLHANDLE;
  if (relation == QW_PARENT) return w->parent;
  if (relation == QW_OWNER) return w->owner;
  return NULLHANDLE;
}

ULONG WinQueryWindowUShortId(HWND hwnd) {
  PmWindow* w = pmWindow(hwnd);
  // Keeps the low 16 bits: 0x12345 gives 0x2345. An unknown window gives 0, the same as a real id
  // of 0.
  return w ? (w->id & 0xFFFF) : 0;
}

BOOL WinEnableWindow(HWND hwnd, BOOL enable) {
  PmWindow* w = pmWindow(hwnd);
  if (!w || !w->widget) return FALSE;
  if (w->kind == PmKind::Frame || w->kind == PmKind::Dialog) {
    pmSetTopLevelEnabled(w, enable != FALSE);
  } else {
    w->widget->setEnabled(enable != FALSE);
  }
  return TRUE;
}

BOOL WinIsWindowEnabled(HWND hwnd) {
  PmWindow* w = pmWindow(hwnd);
  if (!w || !w->widget) return FALSE;
  // Qt disables children along with their parent, so a control in a disabled frame reports FALSE
  // even if it was never disabled itself.
  return w->widget->isEnabled() ? TRUE : FALSE;
}

void pmSetTopLevelEnabled(PmWindow* window, bool enabled) {
  if (window && window->widget) window->widget->setEnabled(enabled);
}
