// Dialog template 350: the ROM checksum dialog.
// Positions and sizes in dialog units, origin at the lower-left.
#include "resources/resource_parts.h"

namespace {
const PmDlgItemDef items[] = {
    {WC_FRAME, 350, "Контpольная сумма", 0, 0, 169, 85, FS_DLGBORDER, FCF_TITLEBAR, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, 351, "Объем ROM:", 3, 74, 63, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, 352, "512 Kbit", 70, 74, 49, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, 353, "Текущая контpольная сумма:", 3, 60, 133, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, 354, "0x00", 142, 60, 24, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, 359, "Расчетные контpольные суммы", 4, 24, 161, 35, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, 355, "Пpямая:", 9, 40, 47, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, 356, "0x00", 64, 40, 24, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, 357, "Обpатная:", 8, 28, 47, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, 358, "0x00", 64, 28, 24, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 360, "Записать", 90, 38, 70, 13, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 361, "Записать", 90, 25, 69, 13, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 362, "Выход", 48, 4, 60, 14, BS_PUSHBUTTON | BS_DEFAULT | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
};
}  // namespace

const PmDialogDef dialog350 = {350, items, sizeof items / sizeof items[0]};
