// Dialog template: the glyph editor around the pixel editor control, with
// the glyph's code and character, a preview of it and the drawing tools
// beside the grid. The dialog lays its items out again for the glyph's
// shape (core/editor/editor_layout.h); the template gives their sizes.
// Some texts here have Latin letters in Russian words on purpose (see
// resource_parts.h): search for both spellings.
#include "resources/ids.h"
#include "resources/resource_parts.h"

namespace {
const PmDlgItemDef items[] = {
    // Created hidden: the opener places it and then shows it.
    {WC_FRAME, IDD_GLYPH_EDITOR, "Редактоp значков", 5, 5, 225, 167,
     FS_DLGBORDER | FS_NOBYTEALIGN | WS_CLIPSIBLINGS | WS_SAVEBITS, FCF_TITLEBAR | FCF_ACCELTABLE,
     nullptr, PMRGB(0, 127, 127), PM_NOCOLOR},
    {"vexaEditor", IDC_PIXEL_GRID, "", 3, 2, 108, 162, WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR,
     PM_NOCOLOR},
    {WC_STATIC, IDC_GE_CODE, "", 115, 155, 106, 9, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0,
     nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_GE_PAGE, "", 115, 146, 106, 9, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0,
     nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_GE_CHAR, "", 115, 137, 106, 9, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0,
     nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {"vexaGlyphPreview", IDC_GE_PREVIEW, "", 115, 98, 106, 36, WS_VISIBLE, 0, nullptr, PM_NOCOLOR,
     PM_NOCOLOR},
    {WC_BUTTON, IDC_GE_PEN, "Перо  P", 115, 85, 106, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP,
     0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_GE_LINE, "Линия  L", 115, 75, 106, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP,
     0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_GE_RECTANGLE, "Рамка  R", 115, 65, 106, 10,
     BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_GE_FILLED, "Блок  Shift+R", 115, 55, 106, 10,
     BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_GE_FILL, "Заливка  F", 115, 45, 106, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_TABSTOP,
     0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, DID_CANCEL, "Отмена", 115, 23, 65, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0,
     nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, DID_OK, "Сохpанить", 115, 3, 65, 14,
     BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
};
}  // namespace

const PmDialogDef glyphEditorDialog = {IDD_GLYPH_EDITOR, items, sizeof items / sizeof items[0]};
