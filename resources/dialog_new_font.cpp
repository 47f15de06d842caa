// Dialog template: a new font, its glyphs' width and height, 256 or 512
// glyphs and the code page whose characters they get (or none).
// Positions and sizes in dialog units, origin at the lower-left.
#include "resources/ids.h"
#include "resources/resource_parts.h"

namespace {
// Describes a small form in two columns as constant data: cell size and glyph count on the left, a
// list of character sets on the right, the buttons below. The list has no entries in the template,
// so code must fill it at run time, as it must supply the sizes and the marked count.
// LS_NOADJUSTPOS keeps the list at its given height instead of letting it shrink to whole lines:
// it runs from 26 to 106, just under its label at 108.
const PmDlgItemDef items[] = {
    {WC_FRAME, IDD_NEW_FONT, "Новый шрифт", 0, 0, 200, 126, FS_DLGBORDER, FCF_TITLEBAR, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_NF_WIDTH_LABEL, "Ширина (1-32):", 6, 108, 66, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_ENTRYFIELD, IDC_NF_WIDTH, "", 74, 108, 24, 8, ES_LEFT | ES_MARGIN | ES_AUTOSCROLL | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_NF_HEIGHT_LABEL, "Высота (1-32):", 6, 92, 66, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_ENTRYFIELD, IDC_NF_HEIGHT, "", 74, 92, 24, 8, ES_LEFT | ES_MARGIN | ES_AUTOSCROLL | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_NF_COUNT_GROUP, "Знаков", 6, 44, 92, 40, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_NF_256, "256", 14, 62, 76, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_NF_512, "512", 14, 50, 76, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_NF_PAGE_LABEL, "Символы:", 106, 108, 88, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_LISTBOX, IDC_NF_PAGES, "", 106, 26, 88, 80, LS_NOADJUSTPOS | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, DID_OK, "OK", 44, 6, 54, 14, BS_PUSHBUTTON | BS_DEFAULT | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, DID_CANCEL, "Отмена", 104, 6, 54, 14, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
};
}  // namespace

// The frame row counts as well, which makes 12. The name items can repeat in every template file
// because the unnamed namespace keeps each table private; this definition is what ties the table
// to its dialog id.
const PmDialogDef newFontDialog = {IDD_NEW_FONT, items, sizeof items / sizeof items[0]};
