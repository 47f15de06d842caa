// The parts of the program's resource set, each defined in its own file of
// this folder and joined by resources.cpp.
#pragma once

#include "platform/pm_resources.h"

extern const PmStringDef programStrings[];
extern const ULONG programStringCount;
extern const PmMenuDef programMenus[];
extern const ULONG programMenuCount;
extern const PmAccelTableDef programAccelTables[];
extern const ULONG programAccelTableCount;

// Bitmaps: the cell bitmaps 1010 to 1015, and the icon 1000 with the About
// picture 101.
extern const PmBitmapDef cellBitmaps[];
extern const ULONG cellBitmapCount;
extern const PmBitmapDef appBitmaps[];
extern const ULONG appBitmapCount;

// Dialog templates, one file each.
extern const PmDialogDef dialog100;  // About
extern const PmDialogDef dialog150;  // view settings
extern const PmDialogDef dialog200;  // glyph editor
extern const PmDialogDef dialog250;  // file changed: exit prompt
extern const PmDialogDef dialog300;  // file changed: open prompt
extern const PmDialogDef dialog350;  // ROM checksum
extern const PmDialogDef dialog400;  // ROM addressing
extern const PmDialogDef dialog450;  // recoding
extern const PmDialogDef dialog500;  // VIOTBL chooser
extern const PmDialogDef dialogKeysHelp;  // 550, the keys and the mouse
