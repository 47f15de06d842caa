// Dialog template: a font file's new cell (where rows and columns are added
// or removed) and glyph count.
// Positions and sizes in dialog units, origin at the lower-left.
#include "resources/ids.h"
#include "resources/resource_parts.h"

namespace {
// Lays out a frame and its controls as a constant table: the frame row comes first, then the
// fields for the new cell, the glyph count, the side where rows change, the side where columns
// change, and the two buttons. The entry fields hold empty strings and no row marks a radio button
// as chosen, so starting values have to come from code once the dialog exists. The range 1-32 is
// only label text here; nothing in the table enforces it. The control ids tie these rows to their
// English texts in dialogs_en.cpp, so a new Russian caption needs a row there too.
const PmDlgItemDef items[] = {
    {WC_FRAME, IDD_FONT_RESIZE, "Размер шрифта", 0, 0, 266, 150, FS_DLGBORDER, FCF_TITLEBAR, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_FR_WIDTH_LABEL, "Ширина (1-32):", 6, 132, 66, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_ENTRYFIELD, IDC_FR_WIDTH, "", 74, 132, 24, 8, ES_LEFT | ES_MARGIN | ES_AUTOSCROLL | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_FR_HEIGHT_LABEL, "Высота (1-32):", 6, 116, 66, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_ENTRYFIELD, IDC_FR_HEIGHT, "", 74, 116, 24, 8, ES_LEFT | ES_MARGIN | ES_AUTOSCROLL | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_FR_COUNT_GROUP, "Знаков", 6, 70, 92, 40, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_FR_256, "256", 14, 88, 76, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_FR_512, "512", 14, 76, 76, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_FR_ROWS_GROUP, "Строки добавить или убрать", 104, 70, 156, 70, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_FR_ROWS_BOTTOM, "снизу", 112, 112, 140, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_FR_ROWS_TOP, "сверху", 112, 96, 140, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_FR_ROWS_BOTH, "поровну с обеих сторон", 112, 80, 140, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_FR_COLUMNS_GROUP, "Столбцы", 104, 26, 156, 40, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_FR_COLUMNS_RIGHT, "справа", 112, 44, 140, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_FR_COLUMNS_LEFT, "слева", 112, 32, 140, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, DID_OK, "OK", 73, 6, 54, 14, BS_PUSHBUTTON | BS_DEFAULT | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, DID_CANCEL, "Отмена", 137, 6, 54, 14, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
};
}  // namespace

// The count takes in the frame row: 17 rows here, one frame and 16 controls. It follows the table
// by itself when a row is added, but only while items is a real array; sizeof on a pointer would
// give the wrong number.
const PmDialogDef fontResizeDialog = {IDD_FONT_RESIZE, items, sizeof items / sizeof items[0]};
