// Dialog template: the text preview window, a line of text in the current
// font; it stays open beside the main window while the font is edited.
#include "resources/ids.h"
#include "resources/resource_parts.h"

namespace {
const PmDlgItemDef items[] = {
    {WC_FRAME, IDD_TEXT_PREVIEW, "Образец текста", 0, 0, 360, 176, FS_DLGBORDER, FCF_TITLEBAR,
     nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_TP_TEXT_LABEL, "Текст:", 4, 160, 40, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE,
     0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_ENTRYFIELD, IDC_TP_TEXT, "", 46, 158, 308, 12, ES_MARGIN | WS_VISIBLE | WS_TABSTOP, 0,
     nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_TP_PAGE_LABEL, "Кодовая страница:", 4, 144, 84, 8,
     SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_LISTBOX, IDC_TP_PAGES, "", 4, 24, 84, 118, LS_NOADJUSTPOS | WS_VISIBLE | WS_TABSTOP, 0,
     nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {"vexaTextPreview", IDC_TP_AREA, "", 92, 4, 262, 150, WS_VISIBLE, 0, nullptr, PM_NOCOLOR,
     PM_NOCOLOR},
    {WC_BUTTON, IDC_TP_CLOSE, "Закрыть", 4, 4, 84, 14, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0,
     nullptr, PM_NOCOLOR, PM_NOCOLOR},
};
}  // namespace

const PmDialogDef textPreviewDialog = {IDD_TEXT_PREVIEW, items, sizeof items / sizeof items[0]};
