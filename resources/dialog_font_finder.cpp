// Dialog template: the font finder, the fonts found in the working file.
// Positions and sizes in dialog units, origin at the lower-left.
#include "resources/ids.h"
#include "resources/resource_parts.h"

namespace {
// Stacks a result list, a letter preview, a status line and a button row, exported as
// fontFinderDialog. The two "vexa" window classes must be registered before the dialog is created,
// or those controls cannot be made. The progress bar has style 0, so it starts hidden until code
// shows it; it fills x 82 to 180 between the buttons. LS_NOADJUSTPOS keeps the list at its full 72
// units instead of shrinking to whole rows.
const PmDlgItemDef items[] = {
    {WC_FRAME, IDD_FONT_FINDER, "Найти шрифты", 0, 0, 262, 180, FS_DLGBORDER, FCF_TITLEBAR, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_FF_LIST_LABEL, "Смещение, размер, расположение, оценка:", 6, 166, 250, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_LISTBOX, IDC_FF_LIST, "", 6, 92, 250, 72, LS_NOADJUSTPOS | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_FF_PREVIEW_LABEL, "Буквы A-Z из файла:", 6, 80, 250, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {"vexaFinderPreview", IDC_FF_PREVIEW, "", 6, 36, 250, 42, WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_FF_STATUS, "", 6, 24, 250, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {"vexaFinderBar", IDC_FF_PROGRESS, "", 82, 7, 98, 8, 0, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, DID_OK, "Перейти", 6, 4, 70, 14, BS_PUSHBUTTON | BS_DEFAULT | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, DID_CANCEL, "Отмена", 186, 4, 70, 14, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
};
}  // namespace

// The count follows the table, so a new control needs only its row.
const PmDialogDef fontFinderDialog = {IDD_FONT_FINDER, items, sizeof items / sizeof items[0]};
