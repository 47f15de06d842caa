// Dialog template: the file-changed prompt shown when the program is closed.
// No title bar; a dark cyan panel with a white notice and three buttons,
// the first of them the default.
// Some texts here have Latin letters in Russian words on purpose (see
// resource_parts.h): search for both spellings.
#include "resources/ids.h"
#include "resources/resource_parts.h"

namespace {
constexpr LONG kBackground = PMRGB(0, 127, 127);

const PmDlgItemDef items[] = {
    {WC_FRAME, IDD_PROMPT_EXIT, "", 0, 0, 130, 107, FS_DLGBORDER | WS_SAVEBITS | WS_CLIPSIBLINGS, 0,
     nullptr, kBackground, PM_NOCOLOR},
    {WC_STATIC, IDC_PROMPT_EXIT_TEXT, "Файл изменен !!!", 6, 77, 118, 15,
     WS_VISIBLE | SS_TEXT | DT_CENTER | DT_VCENTER, 0, nullptr, kBackground, CLR_WHITE},
    {WC_BUTTON, IDC_SAVE_AND_EXIT, "Сохpанить и выйти", 6, 46, 118, 15,
     WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT | WS_GROUP, 0, nullptr, PM_NOCOLOR,
     PM_NOCOLOR},
    {WC_BUTTON, IDC_EXIT_NO_SAVE, "Выйти без сохpанения", 6, 26, 118, 15,
     WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, IDC_EXIT_CANCEL, "Отмена", 6, 6, 118, 15,
     WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
};
}  // namespace

const PmDialogDef promptExitDialog = {IDD_PROMPT_EXIT, items, sizeof items / sizeof items[0]};
