// The menus and accelerator tables of the main frame (ID_MAIN_WINDOW) and the
// 9xN frame (ID_NINE_WINDOW).
#include "resources/ids.h"
#include "resources/resource_parts.h"

namespace {

constexpr PmMenuItemDef kSeparator = {0, nullptr, MIS_SEPARATOR, MIA_DISABLED, nullptr, 0};

const PmMenuItemDef fileMenu[] = {
    {IDM_OPEN, "Откpыть", MIS_TEXT, 0, nullptr, 0},
    {IDM_SAVE, "Сохpанить", MIS_TEXT, 0, nullptr, 0},
    {IDM_SAVE_AS, "Сохpанить как ...", MIS_TEXT, 0, nullptr, 0},
    {IDM_LOAD_FONT, "Подгpузить фонт", MIS_TEXT, 0, nullptr, 0},
    {IDM_UNLOAD_FONT, "Выгpузить фонт", MIS_TEXT, 0, nullptr, 0},
    {CMD_EXIT, "Выход", MIS_TEXT, 0, nullptr, 0},
    kSeparator,
};

// The text after a tab is the item's key, shown at its right edge.
const PmMenuItemDef editMenu[] = {
    {IDM_UNDO, "Отменить\tCtrl+Z", MIS_TEXT, MIA_DISABLED, nullptr, 0},
    {IDM_REDO, "Повторить\tCtrl+Y", MIS_TEXT, MIA_DISABLED, nullptr, 0},
};

const PmMenuItemDef optionsMenu[] = {
    {IDM_VIEW, "Просмотр", MIS_TEXT, MIA_DISABLED, nullptr, 0},
    {IDM_VIOTBL, "VIOTBL", MIS_TEXT, MIA_DISABLED, nullptr, 0},
    {IDM_RECODE, "Перекодировка", MIS_TEXT, MIA_DISABLED, nullptr, 0},
    kSeparator,
    {IDM_ROM_ADDRESSING, "Схема адpесации ПЗУ", MIS_TEXT, MIA_DISABLED, nullptr, 0},
    {IDM_CHECKSUM, "Контpольная сумма", MIS_TEXT, MIA_DISABLED, nullptr, 0},
};

const PmMenuItemDef helpMenu[] = {
    {IDM_ABOUT, "О пpогpамме...", MIS_TEXT, 0, nullptr, 0},
};

const PmMenuItemDef mainMenuBar[] = {
    {IDM_FILE, "Файл", MIS_SUBMENU, 0, fileMenu, sizeof fileMenu / sizeof fileMenu[0]},
    {IDM_EDIT, "Правка", MIS_SUBMENU, 0, editMenu, sizeof editMenu / sizeof editMenu[0]},
    {IDM_OPTIONS, "Опции", MIS_SUBMENU, 0, optionsMenu, sizeof optionsMenu / sizeof optionsMenu[0]},
    {IDM_HELP, "Справка", MIS_SUBMENU, 0, helpMenu, sizeof helpMenu / sizeof helpMenu[0]},
    // Status fields: code page, glyph size, offset.
    {IDM_STATUS_CODEPAGE, "", MIS_TEXT, MIA_DISABLED, nullptr, 0},
    {IDM_STATUS_SIZE, "8x8", MIS_TEXT, MIA_DISABLED, nullptr, 0},
    {IDM_STATUS_OFFSET, "0", MIS_TEXT, MIA_DISABLED, nullptr, 0},
};

const PmMenuItemDef nineMenuBar[] = {
    {IDM_NINE_STATUS_SIZE, "9x8", MIS_TEXT, MIA_DISABLED, nullptr, 0},
    {IDM_NINE_STATUS_OFFSET, "0", MIS_TEXT, MIA_DISABLED, nullptr, 0},
};

const PmAccelDef mainAccels[] = {
    {AF_VIRTUALKEY, VK_F3, CMD_EXIT},
    {AF_VIRTUALKEY, VK_LEFT, CMD_LEFT},
    {AF_VIRTUALKEY, VK_RIGHT, CMD_RIGHT},
    {AF_VIRTUALKEY, VK_UP, CMD_UP},
    {AF_VIRTUALKEY, VK_DOWN, CMD_DOWN},
    {AF_VIRTUALKEY, VK_PAGEUP, CMD_PAGE_UP},
    {AF_VIRTUALKEY, VK_PAGEDOWN, CMD_PAGE_DOWN},
    {AF_VIRTUALKEY, VK_HOME, CMD_HOME},
    {AF_VIRTUALKEY, VK_END, CMD_END},
    {AF_VIRTUALKEY, VK_F5, CMD_SIZE_8X8},
    {AF_VIRTUALKEY, VK_F6, CMD_SIZE_8X14},
    {AF_VIRTUALKEY, VK_F7, CMD_SIZE_8X16},
    {AF_VIRTUALKEY, VK_F9, CMD_NINE_WINDOW},
    {AF_VIRTUALKEY, VK_INSERT, CMD_PREV_CODEPAGE},
    {AF_VIRTUALKEY, VK_DELETE, CMD_NEXT_CODEPAGE},
    {AF_CHAR | AF_CONTROL, 'z', IDM_UNDO},
    {AF_CHAR | AF_CONTROL, 'y', IDM_REDO},
    {AF_CHAR | AF_CONTROL | AF_SHIFT, 'z', IDM_REDO},
};

const PmAccelDef nineAccels[] = {
    {AF_VIRTUALKEY, VK_ESC, CMD_EXIT},
    {AF_VIRTUALKEY, VK_LEFT, CMD_LEFT},
    {AF_VIRTUALKEY, VK_RIGHT, CMD_RIGHT},
    {AF_VIRTUALKEY, VK_UP, CMD_UP},
    {AF_VIRTUALKEY, VK_DOWN, CMD_DOWN},
    {AF_VIRTUALKEY, VK_PAGEUP, CMD_PAGE_UP},
    {AF_VIRTUALKEY, VK_PAGEDOWN, CMD_PAGE_DOWN},
    {AF_VIRTUALKEY, VK_HOME, CMD_HOME},
    {AF_VIRTUALKEY, VK_END, CMD_END},
    // Passed on to the main window.
    {AF_CHAR | AF_CONTROL, 'z', IDM_UNDO},
    {AF_CHAR | AF_CONTROL, 'y', IDM_REDO},
    {AF_CHAR | AF_CONTROL | AF_SHIFT, 'z', IDM_REDO},
};

}  // namespace

const PmMenuDef programMenus[] = {
    {ID_MAIN_WINDOW, mainMenuBar, sizeof mainMenuBar / sizeof mainMenuBar[0]},
    {ID_NINE_WINDOW, nineMenuBar, sizeof nineMenuBar / sizeof nineMenuBar[0]},
};
const ULONG programMenuCount = sizeof programMenus / sizeof programMenus[0];

const PmAccelTableDef programAccelTables[] = {
    {ID_MAIN_WINDOW, mainAccels, sizeof mainAccels / sizeof mainAccels[0]},
    {ID_NINE_WINDOW, nineAccels, sizeof nineAccels / sizeof nineAccels[0]},
};
const ULONG programAccelTableCount = sizeof programAccelTables / sizeof programAccelTables[0];
