// Dialog template: the glyph editor around the pixel editor control, with
// the glyph's code and character and a preview of it beside the grid.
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
    {WC_BUTTON, DID_OK, "Сохpанить", 115, 3, 65, 14,
     BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, DID_CANCEL, "Отмена", 115, 23, 65, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0,
     nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {"vexaEditor", IDC_PIXEL_GRID, "", 3, 2, 108, 162, WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR,
     PM_NOCOLOR},
    {WC_STATIC, IDC_GE_CODE, "", 115, 152, 106, 9, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0,
     nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_GE_PAGE, "", 115, 141, 106, 9, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0,
     nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_GE_CHAR, "", 115, 130, 106, 9, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0,
     nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {"vexaGlyphPreview", IDC_GE_PREVIEW, "", 115, 44, 106, 82, WS_VISIBLE, 0, nullptr, PM_NOCOLOR,
     PM_NOCOLOR},
};
}  // namespace

const PmDialogDef glyphEditorDialog = {IDD_GLYPH_EDITOR, items, sizeof items / sizeof items[0]};
