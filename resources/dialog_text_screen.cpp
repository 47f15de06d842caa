// Dialog template: the text-mode screen window, the screen in the current
// font under a strip of its controls; it stays open beside the main window
// while the font is edited. The screen's area takes the size of the screen
// in pixels when the window opens (dialogs/text_screen_window.cpp).
#include "resources/ids.h"
#include "resources/resource_parts.h"

namespace {
const PmDlgItemDef items[] = {
    {WC_FRAME, IDD_TEXT_SCREEN, "Экран текстового режима", 0, 0, 372, 244, FS_DLGBORDER,
     FCF_TITLEBAR | FCF_ACCELTABLE, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_TS_EIGHT, "8 точек", 4, 226, 52, 12, BS_AUTOCHECKBOX | WS_VISIBLE | WS_TABSTOP, 0,
     nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_TS_FORE_LABEL, "Цвет:", 60, 227, 30, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0,
     nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, IDC_TS_BACK_LABEL, "Фон:", 60, 213, 30, 8, SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE, 0,
     nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {"vexaScreenColours", IDC_TS_COLOURS, "", 92, 210, 130, 30, WS_VISIBLE | WS_TABSTOP, 0, nullptr,
     PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_TS_CLEAR, "Очистить", 228, 226, 62, 14, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0,
     nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_TS_CLOSE, "Закрыть", 294, 226, 74, 14, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0,
     nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_TS_SNAPSHOT, "Сохранить снимок...", 228, 210, 140, 14,
     BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {"vexaTextScreen", IDC_TS_AREA, "", 4, 4, 364, 202, WS_VISIBLE | WS_TABSTOP, 0, nullptr, PM_NOCOLOR,
     PM_NOCOLOR},
};
}  // namespace

const PmDialogDef textScreenDialog = {IDD_TEXT_SCREEN, items, sizeof items / sizeof items[0]};
