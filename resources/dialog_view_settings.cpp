// Dialog template 150: the view settings dialog.
// Positions and sizes in dialog units, origin at the lower-left.
#include "resources/resource_parts.h"

namespace {
// Sets the font size and offset in the upper box and the placement and offset of the 9xN font in
// the lower one, with both push buttons beneath. Controls are numbered directly; 1 and 2 are the
// standard DID_OK and DID_CANCEL values, so renumbering them would lose PM's usual Enter and Esc
// handling. The two offset labels read alike: field 156 belongs to the upper box and 162 to the
// lower. The buttons are listed between the two groups, and PM tabs in template order, so moving
// rows changes the keyboard path even if the coordinates stay the same.
const PmDlgItemDef items[] = {
    {WC_FRAME, 150, "Просмотр", 0, 0, 81, 165, FS_DLGBORDER, FCF_TITLEBAR, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, 151, "Размеp фонта", 3, 98, 75, 64, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 152, "8x8", 14, 142, 35, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 153, "8x14", 14, 132, 35, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 154, "8x16", 14, 122, 35, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, 155, "Смещение:", 7, 113, 58, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_ENTRYFIELD, 156, "", 9, 103, 63, 8, ES_LEFT | ES_MARGIN | ES_AUTOSCROLL | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 2, "Отмена", 3, 17, 75, 14, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 1, "OK", 3, 1, 75, 14, BS_PUSHBUTTON | BS_DEFAULT | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, 157, "Фонт 9xN", 3, 34, 75, 61, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, 158, "располагается", 9, 80, 65, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 159, "произвольно", 7, 69, 67, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 160, "после 8xN", 7, 59, 67, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, 161, "Смещение:", 7, 49, 58, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_ENTRYFIELD, 162, "", 9, 39, 63, 8, ES_LEFT | ES_MARGIN | ES_AUTOSCROLL | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
};
}  // namespace

// The id 150 appears both here and in the frame row, and the two must stay equal.
const PmDialogDef dialog150 = {150, items, sizeof items / sizeof items[0]};
