// Dialog template: "Клавиши и мышь", a list of every key and mouse
// gesture (the lines come from keys_help_text.cpp) and an OK button.
#include "resources/ids.h"
#include "resources/resource_parts.h"

namespace {
const PmDlgItemDef items[] = {
    {WC_FRAME, IDD_KEYS_HELP, "Клавиши и мышь", 20, 20, 380, 190,
     WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER, FCF_TITLEBAR, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_LISTBOX, IDC_KEYS_LIST, nullptr, 4, 22, 372, 164, WS_VISIBLE | WS_TABSTOP, 0, nullptr,
     PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, DID_OK, "OK", 165, 4, 50, 14, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT,
     0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
};
}  // namespace

const PmDialogDef keysHelpDialog = {IDD_KEYS_HELP, items, sizeof items / sizeof items[0]};
