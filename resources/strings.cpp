// The string table (UTF-8). "\n" is a line break; the blanks before it belong to the texts.
#include "resources/ids.h"
#include "resources/resource_parts.h"

// The placeholders are a contract with the code that fills them in: their number, order and types
// must be the same in both languages, since the compiler cannot check them through a table.
// EditorState has 60-byte fields for the title, the window position key and the history key
// format, and a Cyrillic letter takes 2 bytes in UTF-8: the history format is 22 letters, 2
// blanks, a colon and %d, so 49 bytes and the closing null. The preview sample holds every letter
// of the Russian alphabet and the ten digits, so that one line shows them all.
const PmStringDef programStrings[] = {
    {IDS_APP_TITLE, "pmVexa"},
    {IDS_TITLE_PREFIX, "pmVexa => "},
    {IDS_ERR_MAIN_CLASS, "Ошибка регистрации класса главного окна."},
    {IDS_ERR_DRAG_CLASS, "Ошибка регистрации класса окна-указателя."},
    {IDS_ERR_MAIN_WINDOW, "Ошибка создания главного окна."},
    {IDS_TOO_MANY_ARGS, "Слишком много параметров в командной строке.  \nНаберите:   pmvexa -?   для получения помощи."},
    {IDS_HELP, "Параметры командной строки:  \npmvexa [<file>] [-o:<offset>] [-f:<font>] [-s:WxH] [-x:<x>] [-y:<y>]  \n<file>   - имя обрабатываемого файла  \n<offset> - смещение фонта в файле  \n<font>   - размер фонта (8/14/16)  \n<x> <y>  - координаты окна на экране"},
    {IDS_BAD_ARGS, "Игнорируются неправильные параметры:  \n%s"},
    {IDS_FILE_NOT_ACCESSIBLE, "Файл не доступен:  \n%s"},
    {IDS_NO_FILE_NAME, "Имя файла не задано, остальные параметры игнорируются."},
    {IDS_WINDOW_POS_KEY, "Позиция окна"},
    {IDS_HISTORY_KEY_FORMAT, "История обработки файлов:%d"},
    {IDS_ERR_NINE_CLASS, "Ошибка регистрации класса окна 9x..."},
    {IDS_NINE_TITLE, "Escape - закрыть окно"},
    {IDS_ERR_EDITOR_CLASS, "Ошибка регистрации класса окна редактора значков."},
    {IDS_ERR_FINDER_CLASS, "Ошибка регистрации класса окна поиска шрифтов."},
    {IDS_FINDER_SHOWN_OF, "Показано %u из %u"},
    {IDS_LOAD_FONT_TITLE, "Подгрузить фонт из файла"},
    {IDS_UNLOAD_FONT_TITLE, "Выгрузить фонт в файл"},
    {IDS_NO_RECODE_MODULE, "Mодуль Xltkit.DLL (XLT User Pack) не найден.  \nРежим ПЕРЕКОДИРОВКА отключен."},
    {IDS_FONT_PLACED, "Подгружено знаков: %s"},
    {IDS_FONT_OTHER_HEIGHT, "Высота знаков не совпадает: %s.  \nФонт не подгружен."},
    {IDS_FONT_UNREADABLE, "Фонт не подгружен, файл не читается:  \n%s"},
    {IDS_CODE_PAGE_KEY, "Кодовая страница фонта"},
    {IDS_SHAPE_OUT_OF_RANGE, "Ширина и высота знака — целые числа от 1 до 32."},
    {IDS_FONT_PLACED_LEFT_OUT, "Подгружено / пропущено знаков (не помещаются в ячейку): %s"},
    {IDS_FONT_NOT_WRITTEN, "Фонт не выгружен:  \n%s"},
    // The message box's buttons (the layer's ids, platform/pm.h).
    {PMIDS_MB_OK, "OK"},
    {PMIDS_MB_YES, "Да"},
    {PMIDS_MB_NO, "Нет"},
    {IDS_PREVIEW_CODE_PAGE_KEY, "Кодовая страница образца текста"},
    {IDS_PREVIEW_SAMPLE, "Съешь же ещё этих мягких французских булок, да выпей чаю. 0123456789"},
    {IDS_NINE_NO_RECORDS, "Нет записей 9xN"},
    {IDS_ERR_PREVIEW_CLASS, "Ошибка регистрации класса окна образца."},
    {IDS_GE_CODE, "Код %s"},
    {IDS_GE_NO_CHAR, "нет знака"},
};
// Counted here because other files see the array only as an extern of unknown size, where sizeof
// cannot work. The include of resource_parts.h matters too: a const at namespace scope is local to
// its file unless an earlier extern declaration says otherwise.
const ULONG programStringCount = sizeof programStrings / sizeof programStrings[0];
