// Dialog template: the VIOTBL font chooser.
// Positions and sizes in dialog units, origin at the lower-left.
#include "resources/ids.h"
#include "resources/resource_parts.h"

namespace {
// Presents a code page list beside a choice of three font heights, and shows two offsets for the 8
// and 9 pixel wide forms. The list and radio buttons take the choice; the offsets are statics, so
// the user can read but not edit them. This pale yellow sets those two values apart from their
// labels.
constexpr LONG kOffsetBackground = PMRGB(255, 255, 220);
// Boxes are nested: the outer one covers y 22 to 121, with the size box at 64 to 108 and the
// offset box at 26 to 61 inside it. The "0" texts are starting values for code to replace by id.
// OK is the only push button and is not marked as default.
const PmDlgItemDef items[] = {
    {WC_FRAME, IDD_VIOTBL, "VIOTBL", 0, 0, 184, 124, FS_DLGBORDER, FCF_TITLEBAR, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_VT_GROUP, "Выберите фонт", 2, 22, 179, 99, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_VT_LIST_LABEL, "кодовая страница", 8, 100, 86, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_LISTBOX, IDC_VT_LIST, "", 8, 26, 76, 72, LS_NOADJUSTPOS | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_VT_SIZE_GROUP, "размер фонта", 92, 64, 85, 44, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_VT_8X8, "8x8", 113, 88, 39, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_VT_8X14, "8x14", 113, 78, 39, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_VT_8X16, "8x16", 113, 67, 39, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_VT_OFFSET_GROUP, "смещения", 92, 26, 85, 35, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_VT_8_LABEL, "8x...", 96, 42, 20, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_VT_9_LABEL, "9x...", 96, 31, 20, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_VT_8_OFFSET, "0", 116, 42, 57, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, kOffsetBackground, PM_NOCOLOR},
    {WC_STATIC, IDC_VT_9_OFFSET, "0", 116, 31, 57, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, kOffsetBackground, PM_NOCOLOR},
    {WC_BUTTON, IDC_VT_OK, "OK", 56, 4, 57, 14, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
};
}  // namespace

// Items are passed by pointer, which stays valid because the table has static storage.
const PmDialogDef viotblDialog = {IDD_VIOTBL, items, sizeof items / sizeof items[0]};
