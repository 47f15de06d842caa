// Dialog template: the code page of the glyphs, asked before a PSF, BDF or
// C font is written or a font placed by character; the check box adds the
// console tools' equivalents to a PSF's Unicode table.
// Positions and sizes in dialog units, origin at the lower-left.
#include "resources/ids.h"
#include "resources/resource_parts.h"

namespace {
const PmDlgItemDef items[] = {
    {WC_FRAME, IDD_CODE_PAGE, "Кодовая страница", 0, 0, 130, 154, FS_DLGBORDER, FCF_TITLEBAR, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_CP_GROUP, "Знаки фонта", 4, 34, 122, 117, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_CP_FIRST + 0, "437", 10, 129, 110, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_CP_FIRST + 1, "850", 10, 119, 110, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_CP_FIRST + 2, "866", 10, 109, 110, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_CP_FIRST + 3, "855", 10, 99, 110, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_CP_FIRST + 4, "1251", 10, 89, 110, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_CP_FIRST + 5, "KOI8-R", 10, 79, 110, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_CP_FIRST + 6, "ISO-8859-5", 10, 69, 110, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_CP_FIRST + 7, "Macintosh Cyrillic", 10, 59, 110, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_CP_FIRST + 8, "без таблицы", 10, 49, 110, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_CP_EQUIVALENTS, "Эквиваленты консоли", 6, 21, 118, 10, BS_AUTOCHECKBOX | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_CP_OK, "OK", 8, 4, 54, 14, BS_PUSHBUTTON | BS_DEFAULT | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_CP_CANCEL, "Отмена", 68, 4, 54, 14, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
};
}  // namespace

const PmDialogDef codePageDialog = {IDD_CODE_PAGE, items, sizeof items / sizeof items[0]};
