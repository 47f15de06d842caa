// The English string table: the same ids as strings.cpp. The profile keys
// (window position, history, code page) keep their Russian names, so that
// the profile is the same whichever language wrote it.
#include "resources/ids.h"
#include "resources/resource_parts.h"

// englishReasonText walks this table from the top and takes the first row whose id matches, so of
// an id entered twice it would use only the first text. programResources hands out the same rows
// as the PMLANG_ENGLISH strings. The placeholders follow printf: IDS_FF_PROGRESS needs %% for a
// plain percent sign, so 50 gives "Finding fonts: 50%", and %zu in IDS_FF_FOUND takes a size_t.
// IDS_FONT_HEIGHTS takes two ints, first the file's height and then the current font's; swapped
// arguments would still compile.
const PmStringDef englishStrings[] = {
    {IDS_APP_TITLE, "pmVexa"},
    {IDS_TITLE_PREFIX, "pmVexa => "},
    {IDS_ERR_MAIN_CLASS, "Cannot register the main window class."},
    {IDS_ERR_DRAG_CLASS, "Cannot register the pointer window class."},
    {IDS_ERR_MAIN_WINDOW, "Cannot create the main window."},
    {IDS_TOO_MANY_ARGS, "Too many command line parameters.  \nType   pmvexa -?   for help."},
    {IDS_HELP, "Command line parameters:  \npmvexa [<file>] [-o:<offset>] [-f:<font>] [-x:<x>] [-y:<y>]  \n<file>   - the file to edit  \n<offset> - font offset in the file  \n<font>   - font size (8/14/16)  \n<x> <y>  - window position on the screen"},
    {IDS_BAD_ARGS, "Wrong parameters ignored:  \n%s"},
    {IDS_FILE_NOT_ACCESSIBLE, "File not accessible:  \n%s"},
    {IDS_NO_FILE_NAME, "No file name given, the other parameters are ignored."},
    {IDS_WINDOW_POS_KEY, "Позиция окна"},
    {IDS_HISTORY_KEY_FORMAT, "История обработки файлов:%d"},
    {IDS_ERR_NINE_CLASS, "Cannot register the 9x... window class."},
    {IDS_NINE_TITLE, "Escape - close the window"},
    {IDS_ERR_EDITOR_CLASS, "Cannot register the glyph editor window class."},
    {IDS_ERR_FINDER_CLASS, "Cannot register the font finder window classes."},
    {IDS_LOAD_FONT_TITLE, "Import font from file"},
    {IDS_UNLOAD_FONT_TITLE, "Export font to file"},
    {IDS_NO_RECODE_MODULE, "Module Xltkit.DLL (XLT User Pack) not found.  \nRecoding is turned off."},
    {IDS_FONT_PLACED, "Glyphs imported: %s"},
    {IDS_FONT_OTHER_HEIGHT, "Glyph height does not match: %s.  \nFont not imported."},
    {IDS_FONT_UNREADABLE, "Font not imported, the file cannot be read:  \n%s"},
    {IDS_CODE_PAGE_KEY, "Кодовая страница фонта"},
    {IDS_NO_DISPLAY, "pmvexa: no display given (the DISPLAY variable is empty)"},
    {IDS_DISPLAY_FAILED, "pmvexa: cannot open display \"%s\" (the DISPLAY variable)"},
    {IDS_FONT_HEIGHTS, "8x%d in the file, 8x%d in the current font"},
    {IDS_FF_DIRECT, "linear"},
    {IDS_FF_INTERLEAVED, "ROM, interleaved"},
    {IDS_FF_NINE, "9xN records"},
    {IDS_FF_CODE_PAGE, "code page"},
    {IDS_FF_NOT_VIEWABLE_MARK, "(not shown)"},
    {IDS_FF_NONE_FOUND, "No fonts found"},
    {IDS_FF_FOUND, "Fonts found: %zu"},
    {IDS_FF_PROGRESS, "Finding fonts: %u%%"},
    {IDS_FF_CANCELLED, "Search stopped"},
    {IDS_FF_ASK_DIRECT, "The font is in a ROM image with interleaved addressing.\nConvert the file to direct addressing?\n(You can undo it: Ctrl+Z.)"},
    {IDS_FF_CAPTION, "Find fonts"},
    {IDS_FF_NOT_VIEWABLE, "The program cannot show this font"},
    {IDS_FF_NO_MEMORY, "Not enough memory to convert"},
};
// Bounds the search in englishReasonText, as no closing row marks the table's end. It is a
// constant expression that grows with the rows and is set before any code runs, so
// programResources can copy it whenever it is first called.
const ULONG englishStringCount = sizeof englishStrings / sizeof englishStrings[0];
