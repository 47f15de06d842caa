// The menus and accelerator tables of the main frame (ID_MAIN_WINDOW) and the
// 9xN frame (ID_NINE_WINDOW). In item texts "~" marks the mnemonic and a tab
// the key shown beside the item, which the accelerator table of the same
// frame must hold.
// Some texts here have Latin letters in Russian words on purpose (see
// resource_parts.h): search for both spellings.
#include "resources/ids.h"
#include "resources/resource_parts.h"

namespace {

// Defines the Russian menus and the keys as constant tables that end in two exported lists,
// programMenus and programAccelTables. Item arrays hang from a menu bar as submenus, and the bar
// is listed under the id of its frame; accelerator arrays are listed the same way. A menu item and
// its key meet only in the command id they share, so the key text after the tab binds nothing by
// itself. Arrays come before the tables that point to them, because those take their element
// counts with sizeof. Separators share this one entry, whose id 0 belongs to no command.
constexpr PmMenuItemDef kSeparator = {0, nullptr, MIS_SEPARATOR, MIA_DISABLED, nullptr, 0};

const PmMenuItemDef fileMenu[] = {
    {IDM_NEW_FONT, "~Новый шрифт...", MIS_TEXT, 0, nullptr, 0},
    {IDM_OPEN, "~Откpыть\tCtrl+O", MIS_TEXT, 0, nullptr, 0},
    {IDM_SAVE, "~Сохpанить\tCtrl+S", MIS_TEXT, 0, nullptr, 0},
    {IDM_SAVE_AS, "Сохpанить ~как ...\tCtrl+Shift+S", MIS_TEXT, 0, nullptr, 0},
    {IDM_LOAD_FONT, "~Подгpузить фонт", MIS_TEXT, 0, nullptr, 0},
    {IDM_UNLOAD_FONT, "~Выгpузить фонт", MIS_TEXT, 0, nullptr, 0},
    {CMD_EXIT, "Вы~ход\tF3", MIS_TEXT, 0, nullptr, 0},
    kSeparator,
};

// The operations on the selected glyphs, or the glyph under the cursor.
const PmMenuItemDef glyphMenu[] = {
    {IDM_FLIP_LEFT_RIGHT, "Отразить ~слева направо\tCtrl+Shift+H", MIS_TEXT, 0, nullptr, 0},
    {IDM_FLIP_TOP_BOTTOM, "Отразить с~верху вниз\tCtrl+Shift+V", MIS_TEXT, 0, nullptr, 0},
    {IDM_INVERT, "~Инвертировать\tCtrl+Shift+I", MIS_TEXT, 0, nullptr, 0},
    {IDM_EMBOLDEN, "~Утолщить\tCtrl+Shift+B", MIS_TEXT, 0, nullptr, 0},
    kSeparator,
    {IDM_SHIFT_LEFT, "Сдвиг в~лево\tAlt+Left", MIS_TEXT, 0, nullptr, 0},
    {IDM_SHIFT_RIGHT, "Сдвиг в~право\tAlt+Right", MIS_TEXT, 0, nullptr, 0},
    {IDM_SHIFT_UP, "Сдвиг вв~ерх\tAlt+Up", MIS_TEXT, 0, nullptr, 0},
    {IDM_SHIFT_DOWN, "Сдвиг в~низ\tAlt+Down", MIS_TEXT, 0, nullptr, 0},
};

// Undo and redo, then the glyph under the keyboard cursor of the main table,
// and the operations on glyphs as a submenu: fewer menus on the bar leave
// the status fields room at every width of the main window.
const PmMenuItemDef editMenu[] = {
    {IDM_UNDO, "~Отменить\tCtrl+Z", MIS_TEXT, MIA_DISABLED, nullptr, 0},
    {IDM_REDO, "~Повторить\tCtrl+Y", MIS_TEXT, MIA_DISABLED, nullptr, 0},
    kSeparator,
    {IDM_EDIT_COPY, "~Копировать\tCtrl+C", MIS_TEXT, 0, nullptr, 0},
    {IDM_EDIT_PASTE, "~Вставить\tCtrl+V", MIS_TEXT, 0, nullptr, 0},
    {IDM_EDIT_CLEAR, "~Стереть\tCtrl+Delete", MIS_TEXT, 0, nullptr, 0},
    kSeparator,
    {IDM_SELECT_ALL, "Выделить все ~знаки\tCtrl+A", MIS_TEXT, 0, nullptr, 0},
    kSeparator,
    {IDM_GLYPH_MENU, "З~нак", MIS_SUBMENU, 0, glyphMenu, sizeof glyphMenu / sizeof glyphMenu[0]},
    kSeparator,
    // A font file's cell and glyph count, one undo step like the edits above.
    {IDM_FONT_RESIZE, "~Размер шрифта...", MIS_TEXT, MIA_DISABLED, nullptr, 0},
};

// Every command here starts disabled and stays so until code enables it by its id. A new item that
// needs some state first, such as an open file, should start the same way; with attribute 0 it
// could be chosen at once.
const PmMenuItemDef optionsMenu[] = {
    {IDM_VIEW, "~Просмотр", MIS_TEXT, MIA_DISABLED, nullptr, 0},
    {IDM_VIOTBL, "~VIOTBL", MIS_TEXT, MIA_DISABLED, nullptr, 0},
    {IDM_RECODE, "Пе~рекодировка", MIS_TEXT, MIA_DISABLED, nullptr, 0},
    kSeparator,
    {IDM_ROM_ADDRESSING, "~Схема адpесации ПЗУ", MIS_TEXT, MIA_DISABLED, nullptr, 0},
    {IDM_CHECKSUM, "~Контpольная сумма", MIS_TEXT, MIA_DISABLED, nullptr, 0},
    kSeparator,
    {IDM_FIND_FONTS, "~Найти шрифты\tCtrl+F", MIS_TEXT, MIA_DISABLED, nullptr, 0},
};

// The same commands as the keys F5, F6, F7, F9, F8 and F11, and any other
// glyph size; the options as a submenu.
const PmMenuItemDef viewMenu[] = {
    {CMD_SIZE_8X8, "8x~8\tF5", MIS_TEXT, 0, nullptr, 0},
    {CMD_SIZE_8X14, "8x1~4\tF6", MIS_TEXT, 0, nullptr, 0},
    {CMD_SIZE_8X16, "8x1~6\tF7", MIS_TEXT, 0, nullptr, 0},
    {IDM_GLYPH_SHAPE, "~Размер знака...", MIS_TEXT, 0, nullptr, 0},
    {IDM_GO_TO_GLYPH, "Перейти к ~знаку...\tCtrl+G", MIS_TEXT, 0, nullptr, 0},
    kSeparator,
    {CMD_NINE_WINDOW, "Окно ~9xN\tF9", MIS_TEXT, 0, nullptr, 0},
    {CMD_TEXT_PREVIEW, "~Образец текста\tF8", MIS_TEXT, 0, nullptr, 0},
    {CMD_TEXT_SCREEN, "~Экран текстового режима\tF11", MIS_TEXT, 0, nullptr, 0},
    kSeparator,
    {IDM_OPTIONS, "Оп~ции", MIS_SUBMENU, 0, optionsMenu, sizeof optionsMenu / sizeof optionsMenu[0]},
};

// IDM_HELP is the submenu's own id in the bar, while IDM_HELP_KEYS is the command shared with F1.
// About has no accelerator, hence no tab in its text.
const PmMenuItemDef helpMenu[] = {
    {IDM_HELP_KEYS, "~Клавиши и мышь\tF1", MIS_TEXT, 0, nullptr, 0},
    {IDM_ABOUT, "~О пpогpамме...", MIS_TEXT, 0, nullptr, 0},
};

const PmMenuItemDef mainMenuBar[] = {
    {IDM_FILE, "~Файл", MIS_SUBMENU, 0, fileMenu, sizeof fileMenu / sizeof fileMenu[0]},
    {IDM_EDIT, "~Правка", MIS_SUBMENU, 0, editMenu, sizeof editMenu / sizeof editMenu[0]},
    {IDM_VIEW_MENU, "~Вид", MIS_SUBMENU, 0, viewMenu, sizeof viewMenu / sizeof viewMenu[0]},
    {IDM_HELP, "~Справка", MIS_SUBMENU, 0, helpMenu, sizeof helpMenu / sizeof helpMenu[0]},
    // Status fields: code page, glyph size, offset.
    {IDM_STATUS_CODEPAGE, "", MIS_TEXT, MIA_DISABLED, nullptr, 0},
    {IDM_STATUS_SIZE, "8x8", MIS_TEXT, MIA_DISABLED, nullptr, 0},
    {IDM_STATUS_OFFSET, "0", MIS_TEXT, MIA_DISABLED, nullptr, 0},
};

// This bar has status fields only and no submenus, so it offers no command to choose. The keys of
// the 9xN frame are therefore listed in nineAccels alone, with no item text to show them.
const PmMenuItemDef nineMenuBar[] = {
    {IDM_NINE_STATUS_SIZE, "9x8", MIS_TEXT, MIA_DISABLED, nullptr, 0},
    {IDM_NINE_STATUS_OFFSET, "0", MIS_TEXT, MIA_DISABLED, nullptr, 0},
    // Empty, or what the table lacks (no record list at the offset).
    {IDM_NINE_STATUS_NOTE, "", MIS_TEXT, MIA_DISABLED, nullptr, 0},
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
    {AF_VIRTUALKEY, VK_F1, IDM_HELP_KEYS},
    {AF_CHAR | AF_CONTROL, 'O', IDM_OPEN},
    {AF_CHAR | AF_CONTROL, 'S', IDM_SAVE},
    {AF_CHAR | AF_CONTROL | AF_SHIFT, 'S', IDM_SAVE_AS},
    {AF_CHAR | AF_CONTROL, 'F', IDM_FIND_FONTS},
    {AF_CHAR | AF_CONTROL, 'G', IDM_GO_TO_GLYPH},
    {AF_VIRTUALKEY | AF_CONTROL, VK_LEFT, CMD_CURSOR_LEFT},
    {AF_VIRTUALKEY | AF_CONTROL, VK_RIGHT, CMD_CURSOR_RIGHT},
    {AF_VIRTUALKEY | AF_CONTROL, VK_UP, CMD_CURSOR_UP},
    {AF_VIRTUALKEY | AF_CONTROL, VK_DOWN, CMD_CURSOR_DOWN},
    {AF_VIRTUALKEY, VK_NEWLINE, CMD_CURSOR_EDIT},
    {AF_VIRTUALKEY, VK_ENTER, CMD_CURSOR_EDIT},
    {AF_CHAR | AF_CONTROL, 'C', IDM_EDIT_COPY},
    {AF_CHAR | AF_CONTROL, 'V', IDM_EDIT_PASTE},
    {AF_VIRTUALKEY | AF_CONTROL, VK_DELETE, IDM_EDIT_CLEAR},
    {AF_CHAR | AF_CONTROL, 'A', IDM_SELECT_ALL},
    {AF_VIRTUALKEY | AF_CONTROL | AF_SHIFT, VK_LEFT, CMD_SELECT_LEFT},
    {AF_VIRTUALKEY | AF_CONTROL | AF_SHIFT, VK_RIGHT, CMD_SELECT_RIGHT},
    {AF_VIRTUALKEY | AF_CONTROL | AF_SHIFT, VK_UP, CMD_SELECT_UP},
    {AF_VIRTUALKEY | AF_CONTROL | AF_SHIFT, VK_DOWN, CMD_SELECT_DOWN},
    {AF_VIRTUALKEY, VK_ESC, CMD_CLEAR_SELECTION},
    {AF_VIRTUALKEY, VK_F8, CMD_TEXT_PREVIEW},
    {AF_VIRTUALKEY, VK_F11, CMD_TEXT_SCREEN},
    {AF_CHAR | AF_CONTROL | AF_SHIFT, 'H', IDM_FLIP_LEFT_RIGHT},
    {AF_CHAR | AF_CONTROL | AF_SHIFT, 'V', IDM_FLIP_TOP_BOTTOM},
    {AF_CHAR | AF_CONTROL | AF_SHIFT, 'I', IDM_INVERT},
    {AF_CHAR | AF_CONTROL | AF_SHIFT, 'B', IDM_EMBOLDEN},
    {AF_VIRTUALKEY | AF_ALT, VK_LEFT, IDM_SHIFT_LEFT},
    {AF_VIRTUALKEY | AF_ALT, VK_RIGHT, IDM_SHIFT_RIGHT},
    {AF_VIRTUALKEY | AF_ALT, VK_UP, IDM_SHIFT_UP},
    {AF_VIRTUALKEY | AF_ALT, VK_DOWN, IDM_SHIFT_DOWN},
};

// Reuses the command ids of mainAccels, so what a command does depends on the frame that receives
// it. Esc differs: here it sends CMD_EXIT, in the main frame CMD_CLEAR_SELECTION. There are no
// keys for files, glyph sizes, code pages or selecting. The eight glyph operations at the end are
// repeated in mainAccels and glyphEditorAccels, so a changed key for one of them belongs in all
// three tables.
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
    // Undo and redo are passed on to the main window.
    {AF_CHAR | AF_CONTROL, 'z', IDM_UNDO},
    {AF_CHAR | AF_CONTROL, 'y', IDM_REDO},
    {AF_CHAR | AF_CONTROL | AF_SHIFT, 'z', IDM_REDO},
    {AF_VIRTUALKEY | AF_CONTROL, VK_LEFT, CMD_CURSOR_LEFT},
    {AF_VIRTUALKEY | AF_CONTROL, VK_RIGHT, CMD_CURSOR_RIGHT},
    {AF_VIRTUALKEY | AF_CONTROL, VK_UP, CMD_CURSOR_UP},
    {AF_VIRTUALKEY | AF_CONTROL, VK_DOWN, CMD_CURSOR_DOWN},
    {AF_VIRTUALKEY, VK_NEWLINE, CMD_CURSOR_EDIT},
    {AF_VIRTUALKEY, VK_ENTER, CMD_CURSOR_EDIT},
    {AF_CHAR | AF_CONTROL, 'C', IDM_EDIT_COPY},
    {AF_CHAR | AF_CONTROL, 'V', IDM_EDIT_PASTE},
    {AF_VIRTUALKEY | AF_CONTROL, VK_DELETE, IDM_EDIT_CLEAR},
    {AF_CHAR | AF_CONTROL | AF_SHIFT, 'H', IDM_FLIP_LEFT_RIGHT},
    {AF_CHAR | AF_CONTROL | AF_SHIFT, 'V', IDM_FLIP_TOP_BOTTOM},
    {AF_CHAR | AF_CONTROL | AF_SHIFT, 'I', IDM_INVERT},
    {AF_CHAR | AF_CONTROL | AF_SHIFT, 'B', IDM_EMBOLDEN},
    {AF_VIRTUALKEY | AF_ALT, VK_LEFT, IDM_SHIFT_LEFT},
    {AF_VIRTUALKEY | AF_ALT, VK_RIGHT, IDM_SHIFT_RIGHT},
    {AF_VIRTUALKEY | AF_ALT, VK_UP, IDM_SHIFT_UP},
    {AF_VIRTUALKEY | AF_ALT, VK_DOWN, IDM_SHIFT_DOWN},
};

// The glyph editor: the operations on its glyph, Page Up and Page Down to
// the glyph before and after, its own undo and redo, copy and paste, and
// the drawing tools.
const PmAccelDef glyphEditorAccels[] = {
    {AF_CHAR | AF_CONTROL | AF_SHIFT, 'H', IDM_FLIP_LEFT_RIGHT},
    {AF_CHAR | AF_CONTROL | AF_SHIFT, 'V', IDM_FLIP_TOP_BOTTOM},
    {AF_CHAR | AF_CONTROL | AF_SHIFT, 'I', IDM_INVERT},
    {AF_CHAR | AF_CONTROL | AF_SHIFT, 'B', IDM_EMBOLDEN},
    {AF_VIRTUALKEY | AF_ALT, VK_LEFT, IDM_SHIFT_LEFT},
    {AF_VIRTUALKEY | AF_ALT, VK_RIGHT, IDM_SHIFT_RIGHT},
    {AF_VIRTUALKEY | AF_ALT, VK_UP, IDM_SHIFT_UP},
    {AF_VIRTUALKEY | AF_ALT, VK_DOWN, IDM_SHIFT_DOWN},
    {AF_VIRTUALKEY, VK_PAGEUP, CMD_EDIT_PREVIOUS},
    {AF_VIRTUALKEY, VK_PAGEDOWN, CMD_EDIT_NEXT},
    {AF_CHAR | AF_CONTROL, 'z', CMD_GE_UNDO},
    {AF_CHAR | AF_CONTROL, 'y', CMD_GE_REDO},
    {AF_CHAR | AF_CONTROL | AF_SHIFT, 'z', CMD_GE_REDO},
    {AF_CHAR | AF_CONTROL, 'C', CMD_GE_COPY},
    {AF_CHAR | AF_CONTROL, 'V', CMD_GE_PASTE},
    {AF_CHAR, 'P', CMD_TOOL_PEN},
    {AF_CHAR, 'L', CMD_TOOL_LINE},
    {AF_CHAR, 'R', CMD_TOOL_RECTANGLE},
    {AF_CHAR | AF_SHIFT, 'R', CMD_TOOL_FILLED},
    {AF_CHAR, 'F', CMD_TOOL_FILL},
};

// The text-mode screen: 8-dot cells, and typing at the cursor.
const PmAccelDef textScreenAccels[] = {
    {AF_CHAR | AF_ALT, '8', CMD_SCREEN_EIGHT},
    {AF_VIRTUALKEY, VK_F2, CMD_SCREEN_TYPE},
};

}  // namespace

// The first value is the frame's window id, which englishMenuTexts also uses to name the menu. The
// count covers the top level only, 9 and 3 entries; submenus carry their own counts.
const PmMenuDef programMenus[] = {
    {ID_MAIN_WINDOW, mainMenuBar, sizeof mainMenuBar / sizeof mainMenuBar[0]},
    {ID_NINE_WINDOW, nineMenuBar, sizeof nineMenuBar / sizeof nineMenuBar[0]},
};
// Follows the array by itself, so a new menu needs only its row above.
const ULONG programMenuCount = sizeof programMenus / sizeof programMenus[0];

const PmAccelTableDef programAccelTables[] = {
    {ID_MAIN_WINDOW, mainAccels, sizeof mainAccels / sizeof mainAccels[0]},
    {ID_NINE_WINDOW, nineAccels, sizeof nineAccels / sizeof nineAccels[0]},
    {IDD_GLYPH_EDITOR, glyphEditorAccels, sizeof glyphEditorAccels / sizeof glyphEditorAccels[0]},
    {IDD_TEXT_SCREEN, textScreenAccels, sizeof textScreenAccels / sizeof textScreenAccels[0]},
};
// Currently 3. Readers outside this file need it because sizeof requires the complete array.
const ULONG programAccelTableCount = sizeof programAccelTables / sizeof programAccelTables[0];
