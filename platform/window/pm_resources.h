// Resource tables: the data from which the layer builds menus, accelerator
// tables, dialogs, strings and bitmaps. The program defines its tables in
// resources/ and registers them once with PmRegisterResources; HMODULE
// NULLHANDLE then names them in every call that takes resources.
#pragma once

#include "platform/window/pm_window.h"

struct PmMenuItemDef {
  USHORT id;                    // 0 for separators
  PCSZ text;                    // UTF-8; null for separators
  USHORT style;                 // MIS_TEXT, MIS_SUBMENU, MIS_SEPARATOR
  USHORT attr;                  // MIA_DISABLED
  const PmMenuItemDef* submenu; // items of a MIS_SUBMENU item
  ULONG submenuCount;
};

struct PmMenuDef {
  ULONG id;
  const PmMenuItemDef* items;  // the menu bar's items, in order
  ULONG count;
};

struct PmAccelDef {
  USHORT fs;   // AF_VIRTUALKEY
  USHORT key;  // VK_*
  USHORT cmd;  // WM_COMMAND id
};

struct PmAccelTableDef {
  ULONG id;
  const PmAccelDef* entries;
  ULONG count;
};

struct PmStringDef {
  ULONG id;
  PCSZ text;  // UTF-8
};

// One item of a dialog template. Positions and sizes are dialog units with
// the origin at the lower-left of the dialog (x unit = average character
// width / 4, y unit = character height / 8 of the dialog font).
struct PmDlgItemDef {
  PCSZ cls;         // WC_FRAME (the dialog itself, first item), WC_BUTTON, WC_STATIC,
                    // WC_ENTRYFIELD, WC_LISTBOX, or a registered class name
  ULONG id;
  PCSZ text;        // UTF-8; for SS_BITMAP the bitmap id in decimal ("#101")
  LONG x, y, cx, cy;
  ULONG style;      // WS_*, BS_*, SS_* | DT_*, ES_*, LS_*, FS_*
  ULONG frameFlags; // FCF_* of the dialog frame item (FCF_TITLEBAR or 0)
  PCSZ font;        // PP_FONTNAMESIZE, e.g. "10.Helv", or null
  LONG background;  // PMRGB(...) or a CLR_* index; -100 (PM_NOCOLOR) for none
  LONG foreground;  // likewise
};
constexpr LONG PM_NOCOLOR = -100;

struct PmDialogDef {
  ULONG id;
  const PmDlgItemDef* items;  // items[0] is the dialog frame, the rest its controls
  ULONG count;
};

// A bitmap as XPM text (the lines of an XPM image, header line first).
struct PmBitmapDef {
  ULONG id;
  const char* const* xpm;
};

// A text of one item in another language: a menu item (owner: the menu's
// id, item: the item's id) or a dialog item (owner: the dialog's id, item:
// the control's id; the dialog's own title has item = the dialog's id).
struct PmItemTextDef {
  ULONG owner;
  ULONG item;
  PCSZ text;  // UTF-8, with the same "~" and tab conventions as the base text
};

// A dialog item placed elsewhere in another language, where its text needs
// more room; dialog units as in PmDlgItemDef.
struct PmItemPlaceDef {
  ULONG dialog;
  ULONG item;
  LONG x, y, cx, cy;
};

// The texts of one interface language besides the base (Russian) texts:
// a string table with the base table's ids, and the menu and dialog item
// texts by id. What a table lacks is taken from the base texts.
struct PmLanguageDef {
  ULONG language;  // PMLANG_ENGLISH
  const PmStringDef* strings;
  ULONG stringCount;
  const PmItemTextDef* menuTexts;
  ULONG menuTextCount;
  const PmItemTextDef* dialogTexts;
  ULONG dialogTextCount;
  const PmItemPlaceDef* dialogPlaces;
  ULONG dialogPlaceCount;
};

struct PmResourceSet {
  const PmMenuDef* menus;
  ULONG menuCount;
  const PmAccelTableDef* accelTables;
  ULONG accelTableCount;
  const PmStringDef* strings;
  ULONG stringCount;
  const PmDialogDef* dialogs;
  ULONG dialogCount;
  const PmBitmapDef* bitmaps;  // also icons: an icon id names a bitmap here
  ULONG bitmapCount;
  const PmLanguageDef* languages;  // the other languages' texts
  ULONG languageCount;
};

// The menu and dialog templates of the registered set as the interface
// language shows them: the base templates with that language's texts and
// places put in. Null for an id the set lacks.
const PmMenuDef* PmQueryMenuTemplate(ULONG id);
const PmDialogDef* PmQueryDialogTemplate(ULONG id);

// Registers the resources that HMODULE NULLHANDLE names. Call before the
// first window is created; a later call replaces the set (tests).
void PmRegisterResources(const PmResourceSet* resources);
