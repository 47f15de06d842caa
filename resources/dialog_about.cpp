// Dialog template: the About box. Positions and sizes in dialog units
// from the lower left.
#include "resources/ids.h"
#include "resources/resource_parts.h"

namespace {
// Lays out a captioned box as a table of rows: the frame, 248 by 55, then a picture, the OK button
// and four text lines that share one style. Heights count upwards, so the lines read down from 37
// through 26 and 17 to 5.
constexpr ULONG kLine = WS_VISIBLE | WS_GROUP | SS_TEXT | DT_LEFT | DT_TOP;

// PMVEXA_VERSION must be a string literal, because the compiler joins it to the text before it.
const PmDlgItemDef items[] = {
    {WC_FRAME, IDD_ABOUT, "Информация о программе", 46, 86, 248, 55,
     WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER, FCF_TITLEBAR, nullptr, PM_NOCOLOR,
     PM_NOCOLOR},
    {WC_STATIC, IDC_ABOUT_BITMAP, "#101", 5, 5, 21, 16, WS_VISIBLE | WS_GROUP | SS_BITMAP, 0,
     nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, DID_OK, "OK", 201, 5, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT,
     0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_ABOUT_LINE1, "pmVexa", 78, 37, 166, 8, kLine, 0, nullptr, PM_NOCOLOR,
     PM_NOCOLOR},
    {WC_STATIC, IDC_ABOUT_LINE2, "Версия " PMVEXA_VERSION, 78, 26, 132, 8, kLine, 0, "10.Helv",
     PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_ABOUT_LINE3, "Редактор шрифтов", 78, 17, 114, 8, kLine, 0, "10.Helv",
     PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_ABOUT_LINE4, "Лицензия MIT, 2026", 78, 5, 107, 8, kLine, 0, "8.Helv",
     PM_NOCOLOR, PM_NOCOLOR},
};
}  // namespace

const PmDialogDef aboutDialog = {IDD_ABOUT, items, sizeof items / sizeof items[0]};
