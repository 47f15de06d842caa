// Dialog template: the font finder, the fonts found in the working file.
// Positions and sizes in dialog units, origin at the lower-left.
#include "resources/ids.h"
#include "resources/resource_parts.h"

namespace {
const PmDlgItemDef items[] = {
    {WC_FRAME, IDD_FONT_FINDER, "Найти шрифты", 0, 0, 262, 180, FS_DLGBORDER, FCF_TITLEBAR, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_FF_LIST_LABEL, "Смещение, размер, расположение, оценка:", 6, 166, 250, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_LISTBOX, IDC_FF_LIST, "", 6, 76, 250, 88, LS_NOADJUSTPOS | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_FF_PREVIEW_LABEL, "Буквы A-Z из файла:", 6, 64, 250, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {"vexaFinderPreview", IDC_FF_PREVIEW, "", 6, 38, 250, 24, WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_FF_STATUS, "", 6, 25, 150, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {"vexaFinderBar", IDC_FF_PROGRESS, "", 160, 25, 96, 8, 0, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, DID_OK, "Перейти", 6, 4, 70, 14, BS_PUSHBUTTON | BS_DEFAULT | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, DID_CANCEL, "Отмена", 186, 4, 70, 14, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
};
}  // namespace

const PmDialogDef fontFinderDialog = {IDD_FONT_FINDER, items, sizeof items / sizeof items[0]};
