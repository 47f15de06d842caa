// Standard frames: a top-level window with a menu bar from the menu table,
// accelerator keys, an icon and a client of a registered class.
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/window/pm_internal.h"
#include "platform/window/pm_widgets.h"

namespace {

// Builds a standard frame in one call: the frame record and its widget first, then the optional
// menu bar, accelerators and icon, and last the client, which takes the frame as its parent. The
// bits of fcf choose the decorations and the resources, which are looked up under the frame's own
// id. A failed call returns NULLHANDLE and discards the frame if it still exists.
Qt::WindowFlags frameFlags(ULONG fcf) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if (fcf & FCF_TITLEBAR) flags |= Qt::WindowTitleHint;
  if (fcf & FCF_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (fcf & FCF_MINBUTTON) flags |= Qt::WindowMinimizeButtonHint;
  if (fcf & FCF_MAXBUTTON) flags |= Qt::WindowMaximizeButtonHint;
  if (fcf & FCF_DLGBORDER) flags |= Qt::MSWindowsFixedSizeDialogHint;
  return flags;
}

}  // namespace

HWND WinCreateStdWindow(HWND, ULONG frameStyle, ULONG* createFlags, PCSZ clientClass, PCSZ title,
                        ULONG clientStyle, HMODULE resources, ULONG id, HWND* client) {
  // Cleared first, so the caller sees a null client on each failing path and for a frame without a
  // client class.
  if (client) *client = NULLHANDLE;
  if (!pmApplicationReady()) return NULLHANDLE;
  ULONG fcf = createFlags ? *createFlags : 0;
  const PmClass* cls = clientClass ? pmFindClass(clientClass) : nullptr;
  // An unknown class is refused before there is a frame to discard; a null class name is allowed
  // and gives a frame with no client.
  if (clientClass && !cls) return NULLHANDLE;

  PmWindow* frame = pmNewWindow(PmKind::Frame);
  HWND frameHandle = frame->hwnd;
  frame->className = WC_FRAME;
  frame->id = id;
  frame->style = frameStyle;
  frame->parent = HWND_DESKTOP;
  auto* widget = new PmFrameWidget(frameHandle, frameFlags(fcf));
  pmAttachWidget(frame, widget);
  widget->setWindowTitle(pmQString(title));
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // A missing menu fails the whole call, while a missing accelerator table or icon is just left
  // out.
  if (fcf & FCF_MENU) {
    const PmMenuDef* def = pmFindMenu(resources, id);
    if (!def) {
      pmDiscardWindow(frameHandle);
      return NULLHANDLE;
    }
    frame->menu = pmBuildMenuBar(frame, *def);
    if (PmWindow* menu = pmWindow(frame->menu)) layout->setMenuBar(menu->widget);
  }
  if (fcf & FCF_ACCELTABLE) {
    if (const PmAccelTableDef* table = pmFindAccelTable(resources, id)) pmInstallAccelerators(frame, *table);
  }
  if (fcf & FCF_ICON) {
    if (const QImage* icon = pmBitmapImage(resources, id)) widget->setWindowIcon(QIcon(QPixmap::fromImage(*icon)));
  }

  if (cls) {
    PmWindow* c = pmCreateClassWindow(*cls, frameHandle, widget, FID_CLIENT, clientStyle, frameHandle,
                                      nullptr, nullptr, nullptr);
    // The frame may be gone once the client has been created, so the old pointer is replaced by a
    // fresh lookup before further use.
    frame = pmWindow(frameHandle);
    if (!c || !frame) {
      if (frame) pmDiscardWindow(frameHandle);
      return NULLHANDLE;
    }
    frame->client = c->hwnd;
    layout->addWidget(c->widget);
    c->widget->setFocus();
    if (client) *client = c->hwnd;
  }
  if (fcf & FCF_DLGBORDER) widget->setFixedSize(widget->sizeHint().expandedTo(QSize(1, 1)));
  if (frameStyle & WS_VISIBLE) {
    // Shown at the next turn of the loop unless the program places and
    // shows it before (its first size is then the program's).
    QPointer<QWidget> guard(widget);
    QTimer::singleShot(0, widget, [guard] {
      // An explicit hide also sets this attribute, so a frame the program has hidden by now stays
      // hidden.
      if (guard && !guard->isVisible() && !guard->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
        if (PmWindow* w = pmWindowOfWidget(guard)) WinShowWindow(w->hwnd, TRUE);
      }
    });
  }
  return frameHandle;
}
