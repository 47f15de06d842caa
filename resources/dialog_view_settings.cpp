// Dialog template: the view settings dialog.
// Positions and sizes in dialog units, origin at the lower-left.
// Some texts here have Latin letters in Russian words on purpose (see
// resource_parts.h): search for both spellings.
#include "resources/ids.h"
#include "resources/resource_parts.h"

namespace {
// Describes a narrow column of settings as constant data, with one group for the main font's size
// and offset and a second for where the 9xN font lies and its own offset. The two offset captions
// read the same, so only their ids (155 and 161) tell them apart, and each has its own English
// row. Heights are measured upward, so the first group (98 to 162) stands above the second (34 to
// 95), and Cancel (17 to 31) above OK (1 to 15), though OK is the default button.
const PmDlgItemDef items[] = {
    {WC_FRAME, IDD_VIEW, "Просмотр", 0, 0, 81, 165, FS_DLGBORDER, FCF_TITLEBAR, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_VIEW_SIZE_GROUP, "Размеp фонта", 3, 98, 75, 64, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_SIZE_8X8, "8x8", 14, 142, 35, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_SIZE_8X14, "8x14", 14, 132, 35, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_SIZE_8X16, "8x16", 14, 122, 35, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_VIEW_OFFSET_LABEL, "Смещение:", 7, 113, 58, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_ENTRYFIELD, IDC_VIEW_OFFSET, "", 9, 103, 63, 8, ES_LEFT | ES_MARGIN | ES_AUTOSCROLL | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_VIEW_NINE_GROUP, "Фонт 9xN", 3, 34, 75, 61, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_VIEW_NINE_LABEL, "располагается", 9, 80, 65, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_NINE_ANYWHERE, "произвольно", 7, 69, 67, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_NINE_AFTER, "после 8xN", 7, 59, 67, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_VIEW_NINE_OFFSET_LABEL, "Смещение:", 7, 49, 58, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_ENTRYFIELD, IDC_VIEW_NINE_OFFSET, "", 9, 39, 63, 8, ES_LEFT | ES_MARGIN | ES_AUTOSCROLL | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, DID_CANCEL, "Отмена", 3, 17, 75, 14, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, DID_OK, "OK", 3, 1, 75, 14, BS_PUSHBUTTON | BS_DEFAULT | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
};
}  // namespace

// The dialog id appears twice, here and in the frame row, and the two must stay equal. The row
// count comes to 15 with the frame included, and it is worked out from the array so that adding a
// control needs no second edit.
const PmDialogDef viewSettingsDialog = {IDD_VIEW, items, sizeof items / sizeof items[0]};
