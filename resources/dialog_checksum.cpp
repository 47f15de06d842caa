// Dialog template: the ROM checksum dialog.
// Positions and sizes in dialog units, origin at the lower-left.
// Some texts here have Latin letters in Russian words on purpose (see
// resource_parts.h): search for both spellings.
#include "resources/ids.h"
#include "resources/resource_parts.h"

namespace {
// Describes a dialog as a table of rows: the frame, 169 by 85, then the ROM size, the current
// checksum, a group box with the direct and inverse sums, and an exit button at the bottom.
// Heights count upwards: the group box starts at 24 and is 35 high, so it ends at 59, just under
// the current checksum at 60, and encloses the sums at 40 and 28. Both write buttons show the same
// text, so only their ids tell them apart.
const PmDlgItemDef items[] = {
    {WC_FRAME, IDD_CHECKSUM, "Контpольная сумма", 0, 0, 169, 85, FS_DLGBORDER, FCF_TITLEBAR, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_CK_SIZE_LABEL, "Объем ROM:", 3, 74, 63, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_CK_SIZE, "512 Kbit", 70, 74, 49, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_CK_STORED_LABEL, "Текущая контpольная сумма:", 3, 60, 133, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_CK_STORED, "0x00", 142, 60, 24, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_CK_GROUP, "Расчетные контpольные суммы", 4, 24, 161, 35, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_CK_DIRECT_LABEL, "Пpямая:", 9, 40, 47, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_CK_DIRECT, "0x00", 64, 40, 24, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_CK_INVERSE_LABEL, "Обpатная:", 8, 28, 47, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_CK_INVERSE, "0x00", 64, 28, 24, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_CK_WRITE_DIRECT, "Записать", 90, 38, 70, 13, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_CK_WRITE_INVERSE, "Записать", 90, 25, 69, 13, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_CK_EXIT, "Выход", 48, 4, 60, 14, BS_PUSHBUTTON | BS_DEFAULT | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
};
}  // namespace

// The count is computed from the array, now 13 rows with the frame, so adding a row needs no
// change here.
const PmDialogDef checksumDialog = {IDD_CHECKSUM, items, sizeof items / sizeof items[0]};
