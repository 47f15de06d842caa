// The parts of the program's resource set, each defined in its own file of
// this folder and joined by resources.cpp.
//
// Spelling: some Russian texts mix Latin letters into Russian words on
// purpose, the program's own spelling, kept byte for byte: a Latin "p" for
// the Cyrillic "р" ("Сохpанить", "Откpыть", "Контpольная сумма", "Схема
// адpесации ПЗУ", "Редактоp значков", "Размеp фонта", "~Подгpузить фонт",
// "~О пpогpамме...") and a Latin "M" in "Mодуль Xltkit.DLL". A search for
// such a text must look for both spellings (grep 'Сох[pр]анить'), and a test
// or script that compares a text copies it from here, never retypes it.
// The files that hold them say so in their first lines.
#pragma once

#include "platform/window/pm_resources.h"

extern const PmStringDef programStrings[];
extern const ULONG programStringCount;
extern const PmMenuDef programMenus[];
extern const ULONG programMenuCount;
extern const PmAccelTableDef programAccelTables[];
extern const ULONG programAccelTableCount;

// The English texts beside the Russian base texts: the string table
// (strings_en.cpp), the menu items (menus_en.cpp) and the dialog items
// with the places English needs (dialogs_en.cpp).
extern const PmStringDef englishStrings[];
extern const ULONG englishStringCount;
extern const PmItemTextDef englishMenuTexts[];
extern const ULONG englishMenuTextCount;
extern const PmItemTextDef englishDialogTexts[];
extern const ULONG englishDialogTextCount;
extern const PmItemPlaceDef englishDialogPlaces[];
extern const ULONG englishDialogPlaceCount;

// Bitmaps: the cell bitmaps IDB_KEY to IDB_HATCH, and the icon (the main
// window's id) with the About picture.
extern const PmBitmapDef cellBitmaps[];
extern const ULONG cellBitmapCount;
extern const PmBitmapDef appBitmaps[];
extern const ULONG appBitmapCount;

// Dialog templates, one file each (dialog_<what>.cpp).
extern const PmDialogDef aboutDialog;  // About
extern const PmDialogDef viewSettingsDialog;  // view settings
extern const PmDialogDef glyphEditorDialog;  // glyph editor
extern const PmDialogDef promptExitDialog;  // file changed: exit prompt
extern const PmDialogDef promptOpenDialog;  // file changed: open prompt
extern const PmDialogDef checksumDialog;  // ROM checksum
extern const PmDialogDef romAddressingDialog;  // ROM addressing
extern const PmDialogDef recodingDialog;  // recoding
extern const PmDialogDef viotblDialog;  // VIOTBL chooser
extern const PmDialogDef codePageDialog;  // code page of an exported or imported font
extern const PmDialogDef keysHelpDialog;  // the keys and the mouse
extern const PmDialogDef fontFinderDialog;  // the fonts found in the file
extern const PmDialogDef glyphShapeDialog;  // the glyph size
extern const PmDialogDef newFontDialog;  // a new font's cell, count and code page
extern const PmDialogDef fontResizeDialog;  // a font file's cell and count
extern const PmDialogDef goToGlyphDialog;   // "Перейти к знаку..."
extern const PmDialogDef textPreviewDialog;  // a line of text in the font
extern const PmDialogDef textScreenDialog;  // the text-mode screen
