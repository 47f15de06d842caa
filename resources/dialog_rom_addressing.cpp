// Dialog template 400: the ROM addressing dialog.
// Positions and sizes in dialog units, origin at the lower-left.
#include "resources/resource_parts.h"

namespace {
const PmDlgItemDef items[] = {
    {WC_FRAME, 400, "Схема адpесации ПЗУ", 0, 0, 149, 125, FS_DLGBORDER, FCF_TITLEBAR, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, 401, "", 1, 24, 145, 98, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, 402, "Исходная", 4, 84, 139, 31, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 403, "пpямая", 9, 95, 129, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 404, "чеpедующаяся", 9, 85, 129, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, 405, "Результат", 4, 50, 139, 31, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 406, "пpямая", 9, 62, 129, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 407, "чеpедующаяся", 9, 52, 129, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 408, "Выполнить пpеобpазование", 4, 29, 139, 14, BS_PUSHBUTTON | BS_DEFAULT | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 409, "Выход", 44, 4, 57, 14, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
};
}  // namespace

const PmDialogDef dialog400 = {400, items, sizeof items / sizeof items[0]};
