// Dialog template 550: the code page of the glyphs, asked before a PSF or
// BDF font is written or placed by character.
// Positions and sizes in dialog units, origin at the lower-left.
#include "resources/resource_parts.h"

namespace {
// Builds a fixed-size dialog of one frame, a group box, nine radio buttons and two push buttons,
// published through dialog550 at the end. Row 0 is the dialog window itself, and its id 550 is
// repeated in that definition. The radio buttons step down by 10 units from y 117 to y 37, inside
// a box that spans y 22 to 139. No row sets WS_GROUP, so the nine form one group. The template
// checks none of them, so the initial choice has to come from the code that opens the dialog.
const PmDlgItemDef items[] = {
    {WC_FRAME, 550, "Кодовая страница", 0, 0, 130, 142, FS_DLGBORDER, FCF_TITLEBAR, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, 551, "Знаки фонта", 4, 22, 122, 117, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 552, "437", 10, 117, 110, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 553, "850", 10, 107, 110, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 554, "866", 10, 97, 110, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 555, "855", 10, 87, 110, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 556, "1251", 10, 77, 110, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 557, "KOI8-R", 10, 67, 110, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 558, "ISO-8859-5", 10, 57, 110, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 559, "Macintosh Cyrillic", 10, 47, 110, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 560, "без таблицы", 10, 37, 110, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 561, "OK", 8, 4, 54, 14, BS_PUSHBUTTON | BS_DEFAULT | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 562, "Отмена", 68, 4, 54, 14, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
};
}  // namespace

// The count includes the frame row: 13 here, one frame plus controls 551 to 562.
const PmDialogDef dialog550 = {550, items, sizeof items / sizeof items[0]};
