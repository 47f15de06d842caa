// Dialog template: the ROM addressing dialog.
// Positions and sizes in dialog units, origin at the lower-left.
// Some texts here have Latin letters in Russian words on purpose (see
// resource_parts.h): search for both spellings.
#include "resources/ids.h"
#include "resources/resource_parts.h"

namespace {
// Offers a source layout and a result layout, each direct or interleaved, and a button that starts
// the conversion. The untitled outer box spans y 24 to 122 and encloses both groups and the
// convert button, while the exit button sits below it. The two groups repeat the same captions, so
// handlers and translations must go by id. Convert is the default button, so Enter starts the
// conversion rather than closing the dialog.
const PmDlgItemDef items[] = {
    {WC_FRAME, IDD_ROM_ADDRESSING, "Схема адpесации ПЗУ", 0, 0, 149, 125, FS_DLGBORDER, FCF_TITLEBAR, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_RA_FRAME, "", 1, 24, 145, 98, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_RA_SOURCE_GROUP, "Исходная", 4, 84, 139, 31, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_RA_SOURCE_DIRECT, "пpямая", 9, 95, 129, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_RA_SOURCE_INTERLEAVED, "чеpедующаяся", 9, 85, 129, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_RA_RESULT_GROUP, "Результат", 4, 50, 139, 31, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_RA_RESULT_DIRECT, "пpямая", 9, 62, 129, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_RA_RESULT_INTERLEAVED, "чеpедующаяся", 9, 52, 129, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_RA_CONVERT, "Выполнить пpеобpазование", 4, 29, 139, 14, BS_PUSHBUTTON | BS_DEFAULT | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_RA_EXIT, "Выход", 44, 4, 57, 14, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
};
}  // namespace

// items has internal linkage, so other dialog files can reuse that name; this definition is what
// refers to it.
const PmDialogDef romAddressingDialog = {IDD_ROM_ADDRESSING, items, sizeof items / sizeof items[0]};
