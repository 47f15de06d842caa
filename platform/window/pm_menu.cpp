// Menus: the menu bar of a frame and its submenus, each a window answering
// the MM_* messages. Opening a submenu sends WM_INITMENU to the frame's
// client; choosing an item posts WM_COMMAND to it.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>

#include "platform/window/pm_internal.h"

namespace {

QString menuText(PCSZ text) { return pmMenuText(text); }

// Looks the frame and its client up by handle each time; NULLHANDLE means one of them is gone, and
// callers then send nothing.
HWND clientOf(PmWindow* menu) {
  PmWindow* frame = pmWindow(menu->menuFrame);
  return frame && pmWindow(frame->client) ? frame->client : NULLHANDLE;
}

void applyAttributes(PmMenuItem& item) {
  if (!item.action) return;
  item.action->setEnabled(!(item.attr & MIA_DISABLED));
  // The action becomes checkable at its first check and stays so; clearing MIA_CHECKED later only
  // removes the mark.
  if (item.attr & MIA_CHECKED) item.action->setCheckable(true);
  if (item.action->isCheckable()) item.action->setChecked(item.attr & MIA_CHECKED);
}

// Captures the handle rather than the record, which may be gone when the action fires. The command
// is posted, so the client handles it from the queue and not inside Qt's signal.
void connectCommand(HWND menuHandle, QAction* action, USHORT id) {
  QObject::connect(action, &QAction::triggered, action, [menuHandle, id] {
    PmWindow* menu = pmWindow(menuHandle);
    if (!menu) return;
    HWND client = clientOf(menu);
    if (client) WinPostMsg(client, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  });
}

// Declared ahead because makeItem and buildSubmenu call each other, once per nesting level of the
// template.
HWND buildSubmenu(PmWindow* parentMenu, QWidget* parentWidget, const PmMenuItemDef& def);

// Adds one item at position `before` (null: the end) of a menu window.
PmMenuItem makeItem(PmWindow* menu, const PmMenuItemDef& def, QAction* before) {
  PmMenuItem item;
  item.id = def.id;
  item.style = def.style;
  item.attr = def.attr;
  item.text = def.text ? def.text : "";
  QWidget* widget = menu->widget;
  if (def.style & MIS_SEPARATOR) {
    item.action = new QAction(widget);
    item.action->setSeparator(true);
    widget->insertAction(before, item.action);
  } else if ((def.style & MIS_SUBMENU) && def.submenu) {
    item.subMenu = buildSubmenu(menu, widget, def);
    if (PmWindow* sub = pmWindow(item.subMenu)) {
      auto* qmenu = static_cast<QMenu*>(sub->widget.data());
      // The entry that opens a submenu is the QMenu's own action, so it gets no WM_COMMAND
      // connection and deleteItem must not delete it.
      item.action = qmenu->menuAction();
      widget->insertAction(before, item.action);
    }
  } else {
    // MIS_SUBMENU without a submenu template also ends here and makes an ordinary command item.
    item.action = new QAction(menuText(def.text), widget);
    widget->insertAction(before, item.action);
    connectCommand(menu->hwnd, item.action, def.id);
  }
  applyAttributes(item);
  return item;
}

// A new menu window (the bar or a submenu) of the frame `frame`.
PmWindow* newMenuWindow(ULONG id, HWND parent, HWND frame) {
  PmWindow* menu = pmNewWindow(PmKind::Menu);
  menu->className = WC_MENU;
  menu->id = id;
  menu->parent = parent;
  menu->owner = parent;
  // Every level stores the frame itself, so clientOf needs no walk up through the parent menus.
  menu->menuFrame = frame;
  return menu;
}

// Appends the items of a template to a menu window, looked up again for
// each one since making an item makes windows.
void appendItems(HWND menuHandle, const PmMenuItemDef* items, ULONG count) {
  for (ULONG i = 0; i < count && items; ++i) {
    PmWindow* m = pmWindow(menuHandle);
    m->items.push_back(makeItem(m, items[i], nullptr));
  }
}

HWND buildSubmenu(PmWindow* parentMenu, QWidget* parentWidget, const PmMenuItemDef& def) {
  PmWindow* sub = newMenuWindow(def.id, parentMenu->hwnd, parentMenu->menuFrame);
  auto* qmenu = new QMenu(menuText(def.text), parentWidget);
  // Must precede appendItems: makeItem takes menu->widget as the parent of the new actions and
  // inserts them there.
  pmAttachWidget(sub, qmenu);
  HWND subHandle = sub->hwnd;
  // Sent, not posted: the client can still check, disable or rename items before the submenu
  // appears.
  QObject::connect(qmenu, &QMenu::aboutToShow, qmenu, [subHandle] {
    PmWindow* s = pmWindow(subHandle);
    if (!s) return;
    HWND client = clientOf(s);
    if (client) WinSendMsg(client, WM_INITMENU, MPFROMSHORT(static_cast<USHORT>(s->id)), MPFROMHWND(subHandle));
  });
  appendItems(subHandle, def.submenu, def.submenuCount);
  return subHandle;
}

// A null menu means no match. The index counts within that menu's items and holds only until they
// change.
struct Found {
  PmWindow* menu = nullptr;
  size_t index = 0;
};

// Searches this level completely before going down, then depth first, so with duplicate ids the
// outer item wins: id 5 on the bar hides an id 5 inside a submenu. Separators never match,
// whatever their id.
Found findItem(PmWindow* menu, USHORT id, bool searchSubmenus) {
  for (size_t i = 0; i < menu->items.size(); ++i) {
    if (menu->items[i].id == id && !(menu->items[i].style & MIS_SEPARATOR)) return Found{menu, i};
  }
  if (!searchSubmenus) return {};
  for (PmMenuItem& item : menu->items) {
    if (PmWindow* sub = pmWindow(item.subMenu)) {
      Found f = findItem(sub, id, true);
      if (f.menu) return f;
    }
  }
  return {};
}

// The item named by mp1 of an MM_* message: the id in the low word, the
// high word TRUE to search the submenus too.
Found itemOf(PmWindow* menu, MPARAM mp1) { return findItem(menu, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0); }

// Always searches the submenus; the high word of mp1 is not looked at. The record keeps the text
// as given, with its "~" marks, and only the action gets Qt's form, so MM_QUERYITEMTEXT returns
// what was set.
MRESULT setItemText(PmWindow* menu, MPARAM mp1, MPARAM mp2) {
  Found f = findItem(menu, SHORT1FROMMP(mp1), true);
  if (!f.menu) return MRFROMLONG(FALSE);
  PmMenuItem& item = f.menu->items[f.index];
  item.text = mp2 ? static_cast<PCSZ>(mp2) : "";
  if (item.action) item.action->setText(menuText(item.text.c_str()));
  return MRFROMLONG(TRUE);
}

MRESULT setItemAttr(PmWindow* menu, MPARAM mp1, MPARAM mp2) {
  Found f = itemOf(menu, mp1);
  if (!f.menu) return MRFROMLONG(FALSE);
  PmMenuItem& item = f.menu->items[f.index];
  USHORT mask = SHORT1FROMMP(mp2);
  USHORT value = SHORT2FROMMP(mp2);
  // Only bits in mask change: attr 5 with mask 4 and value 0 becomes 1.
  item.attr = static_cast<USHORT>((item.attr & ~mask) | (value & mask));
  applyAttributes(item);
  return MRFROMLONG(TRUE);
}

MRESULT queryItemAttr(PmWindow* menu, MPARAM mp1, MPARAM mp2) {
  Found f = itemOf(menu, mp1);
  if (!f.menu) return MRFROMLONG(0);
  return MRFROMLONG(f.menu->items[f.index].attr & SHORT1FROMMP(mp2));
}

// The position returned is the item's index in the menu that holds it, which may be a submenu of
// the one asked.
MRESULT queryItem(PmWindow* menu, MPARAM mp1, MPARAM mp2) {
  Found f = itemOf(menu, mp1);
  auto* out = static_cast<MENUITEM*>(mp2);
  if (!f.menu || !out) return MRFROMLONG(FALSE);
  const PmMenuItem& item = f.menu->items[f.index];
  *out = MENUITEM{static_cast<SHORT>(f.index), item.style, item.attr, item.id, item.subMenu, 0};
  return MRFROMLONG(TRUE);
}

MRESULT queryItemText(PmWindow* menu, MPARAM mp1, MPARAM mp2) {
  Found f = findItem(menu, SHORT1FROMMP(mp1), true);
  auto* buffer = static_cast<PSZ>(mp2);
  // The high word carries the buffer size here, so it cannot serve as the search flag, and the
  // submenus are always searched.
  LONG size = SHORT2FROMMP(mp1);
  if (!f.menu) {
    if (buffer && size > 0) buffer[0] = '\0';
    return MRFROMLONG(0);
  }
  return MRFROMLONG(static_cast<ULONG>(pmCopyText(f.menu->items[f.index].text, size, buffer)));
}

MRESULT deleteItem(PmWindow* menu, MPARAM mp1) {
  Found f = itemOf(menu, mp1);
  // No match returns the unchanged count of the menu asked; a deletion returns what remains in the
  // menu that held the item.
  if (!f.menu) return MRFROMLONG(static_cast<ULONG>(menu->items.size()));
  // A copy, because erase would invalidate a reference while the action and submenu handle are
  // still needed below.
  PmMenuItem item = f.menu->items[f.index];
  f.menu->items.erase(f.menu->items.begin() + static_cast<std::ptrdiff_t>(f.index));
  if (item.action && f.menu->widget) f.menu->widget->removeAction(item.action);
  if (item.subMenu) {
    WinDestroyWindow(item.subMenu);
  } else if (item.action) {
    delete item.action;
  }
  return MRFROMLONG(static_cast<ULONG>(f.menu->items.size()));
}

MRESULT insertItem(PmWindow* menu, MPARAM mp1, MPARAM mp2) {
  auto* in = static_cast<const MENUITEM*>(mp1);
  if (!in) return MRFROMLONG(static_cast<ULONG>(static_cast<USHORT>(MIT_END)));
  // A negative position or one past the end appends. With three items, -1 and 7 both give 3, while
  // 1 inserts before the second item.
  size_t pos = in->iPosition < 0 || static_cast<size_t>(in->iPosition) > menu->items.size()
                   ? menu->items.size()
                   : static_cast<size_t>(in->iPosition);
  QAction* before = pos < menu->items.size() ? menu->items[pos].action : nullptr;
  PmMenuItemDef def{in->id, static_cast<PCSZ>(mp2), in->afStyle, in->afAttribute, nullptr, 0};
  PmMenuItem item = makeItem(menu, def, before);
  // The record goes in at the same place as its action, keeping both orders equal; the next
  // insertion finds its `before` action by this index.
  menu->items.insert(menu->items.begin() + static_cast<std::ptrdiff_t>(pos), item);
  return MRFROMLONG(static_cast<ULONG>(pos));
}

}  // namespace

// Returns only the handle; storing it in the frame's record is left to the caller.
HWND pmBuildMenuBar(PmWindow* frame, const PmMenuDef& def) {
  PmWindow* bar = newMenuWindow(FID_MENU, frame->hwnd, frame->hwnd);
  QMenuBar* qbar = pmNewMenuBar(frame->widget);
  // Without this, a native menu bar could take the bar out of the window.
  qbar->setNativeMenuBar(false);
  // Disabled items of the bar are status fields: they cannot be chosen but
  // are read, so their text keeps the full contrast (submenus, windows of
  // their own, keep the usual grey for disabled items).
  QPalette pal = qbar->palette();
  for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text}) {
    // Copies the active colour of each text role into the disabled group.
    pal.setColor(QPalette::Disabled, role, pal.color(QPalette::Active, role));
  }
  qbar->setPalette(pal);
  pmAttachWidget(bar, qbar);
  HWND barHandle = bar->hwnd;
  // Comes after the widget is attached, and builds all nested submenus before returning.
  appendItems(barHandle, def.items, def.count);
  return barHandle;
}

// Each handler works on the menu that received the message, and reaches submenus only through
// findItem. Other messages get a null result.
MRESULT pmMenuMessage(PmWindow* menu, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case MM_SETITEMTEXT: return setItemText(menu, mp1, mp2);
    case MM_SETITEMATTR: return setItemAttr(menu, mp1, mp2);
    case MM_QUERYITEMATTR: return queryItemAttr(menu, mp1, mp2);
    case MM_QUERYITEM: return queryItem(menu, mp1, mp2);
    case MM_QUERYITEMTEXT: return queryItemText(menu, mp1, mp2);
    case MM_QUERYITEMCOUNT: return MRFROMLONG(static_cast<ULONG>(menu->items.size()));
    case MM_DELETEITEM: return deleteItem(menu, mp1);
    case MM_INSERTITEM: return insertItem(menu, mp1, mp2);
    default: return nullptr;
  }
}
