// The English texts of the menus in menus.cpp, by menu and item id, with
// "~" before the mnemonic (unique in each menu) and a tab before the key.
#include "resources/ids.h"
#include "resources/resource_parts.h"

// Supplies the main window's menu items with English wording as a flat table keyed by ids, so row
// order carries no meaning and View items stand in another order than in viewMenu. Submenu items,
// such as those under IDM_GLYPH_MENU and IDM_OPTIONS, are keyed by ID_MAIN_WINDOW too, not by
// their submenu. Separators, status fields and the three fixed sizes have no row; the sizes'
// mnemonics 8, 4 and 6 still count when choosing a new one for View. Key names after the tab must
// agree with mainAccels, which serves both languages.
const PmItemTextDef englishMenuTexts[] = {
    {ID_MAIN_WINDOW, IDM_FILE, "~File"},
    {ID_MAIN_WINDOW, IDM_NEW_FONT, "~New font..."},
    {ID_MAIN_WINDOW, IDM_OPEN, "~Open\tCtrl+O"},
    {ID_MAIN_WINDOW, IDM_SAVE, "~Save\tCtrl+S"},
    {ID_MAIN_WINDOW, IDM_SAVE_AS, "Save ~as ...\tCtrl+Shift+S"},
    {ID_MAIN_WINDOW, IDM_LOAD_FONT, "~Import font"},
    {ID_MAIN_WINDOW, IDM_UNLOAD_FONT, "~Export font"},
    {ID_MAIN_WINDOW, CMD_EXIT, "E~xit\tF3"},

    {ID_MAIN_WINDOW, IDM_EDIT, "~Edit"},
    {ID_MAIN_WINDOW, IDM_UNDO, "~Undo\tCtrl+Z"},
    {ID_MAIN_WINDOW, IDM_REDO, "~Redo\tCtrl+Y"},
    {ID_MAIN_WINDOW, IDM_EDIT_COPY, "~Copy\tCtrl+C"},
    {ID_MAIN_WINDOW, IDM_EDIT_PASTE, "~Paste\tCtrl+V"},
    {ID_MAIN_WINDOW, IDM_EDIT_CLEAR, "C~lear\tCtrl+Delete"},
    {ID_MAIN_WINDOW, IDM_SELECT_ALL, "Select ~all glyphs\tCtrl+A"},
    {ID_MAIN_WINDOW, IDM_FONT_RESIZE, "~Font size..."},

    {ID_MAIN_WINDOW, IDM_VIEW_MENU, "~View"},
    {ID_MAIN_WINDOW, CMD_NINE_WINDOW, "~9xN window\tF9"},
    {ID_MAIN_WINDOW, CMD_TEXT_PREVIEW, "~Text preview\tF8"},
    {ID_MAIN_WINDOW, CMD_TEXT_SCREEN, "Text-mode s~creen\tF11"},
    {ID_MAIN_WINDOW, IDM_GLYPH_SHAPE, "Glyph ~size..."},
    {ID_MAIN_WINDOW, IDM_GO_TO_GLYPH, "~Go to glyph...\tCtrl+G"},

    {ID_MAIN_WINDOW, IDM_GLYPH_MENU, "~Glyph"},
    {ID_MAIN_WINDOW, IDM_FLIP_LEFT_RIGHT, "Flip ~horizontally\tCtrl+Shift+H"},
    {ID_MAIN_WINDOW, IDM_FLIP_TOP_BOTTOM, "Flip ~vertically\tCtrl+Shift+V"},
    {ID_MAIN_WINDOW, IDM_INVERT, "~Invert\tCtrl+Shift+I"},
    {ID_MAIN_WINDOW, IDM_EMBOLDEN, "~Bold\tCtrl+Shift+B"},
    {ID_MAIN_WINDOW, IDM_SHIFT_LEFT, "Shift ~left\tAlt+Left"},
    {ID_MAIN_WINDOW, IDM_SHIFT_RIGHT, "Shift ~right\tAlt+Right"},
    {ID_MAIN_WINDOW, IDM_SHIFT_UP, "Shift ~up\tAlt+Up"},
    {ID_MAIN_WINDOW, IDM_SHIFT_DOWN, "Shift ~down\tAlt+Down"},

    {ID_MAIN_WINDOW, IDM_OPTIONS, "~Options"},
    {ID_MAIN_WINDOW, IDM_VIEW, "View ~settings"},
    {ID_MAIN_WINDOW, IDM_VIOTBL, "~VIOTBL"},
    {ID_MAIN_WINDOW, IDM_RECODE, "~Recoding"},
    {ID_MAIN_WINDOW, IDM_ROM_ADDRESSING, "ROM ~addressing"},
    {ID_MAIN_WINDOW, IDM_CHECKSUM, "~Checksum"},
    {ID_MAIN_WINDOW, IDM_FIND_FONTS, "~Find fonts\tCtrl+F"},

    {ID_MAIN_WINDOW, IDM_HELP, "~Help"},
    {ID_MAIN_WINDOW, IDM_HELP_KEYS, "~Keys and mouse\tF1"},
    {ID_MAIN_WINDOW, IDM_ABOUT, "~About..."},
};
// Computed here because the header declares the array without a bound, so sizeof works only where
// the rows are visible; the 41 rows above give 41, and a new row is counted by itself. The
// header's extern declaration also gives these const objects external linkage.
const ULONG englishMenuTextCount = sizeof englishMenuTexts / sizeof englishMenuTexts[0];
