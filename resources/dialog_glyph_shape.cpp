// Dialog template: the glyph size (width and height in pixels).
// Positions and sizes in dialog units, origin at the lower-left.
#include "resources/ids.h"
#include "resources/resource_parts.h"

namespace {
// Asks for two numbers in entry fields, each on the same y as its label, and closes with the
// standard DID_OK and DID_CANCEL ids. The range 1-32 is only label text: no style here limits what
// is typed, so the code reading the fields has to check it. A new range must also go into the
// English labels.
const PmDlgItemDef items[] = {
    {WC_FRAME, IDD_GLYPH_SHAPE, "Размер знака", 0, 0, 120, 62, FS_DLGBORDER, FCF_TITLEBAR, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_SHAPE_WIDTH_LABEL, "Ширина (1-32):", 6, 44, 70, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_ENTRYFIELD, IDC_SHAPE_WIDTH, "", 82, 44, 30, 8, ES_LEFT | ES_MARGIN | ES_AUTOSCROLL | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_SHAPE_HEIGHT_LABEL, "Высота (1-32):", 6, 28, 70, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_ENTRYFIELD, IDC_SHAPE_HEIGHT, "", 82, 28, 30, 8, ES_LEFT | ES_MARGIN | ES_AUTOSCROLL | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, DID_OK, "OK", 6, 6, 50, 14, BS_PUSHBUTTON | BS_DEFAULT | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, DID_CANCEL, "Отмена", 64, 6, 50, 14, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
};
}  // namespace

// Exports the table with its frame id and row count, 7 here.
const PmDialogDef glyphShapeDialog = {IDD_GLYPH_SHAPE, items, sizeof items / sizeof items[0]};
