// Dialog template 150 (placeholder until its subsystem fills it in).
#include "resources/resource_parts.h"

namespace {
const PmDlgItemDef items[] = {
    {WC_FRAME, 150, "", 0, 0, 100, 50, FS_DLGBORDER, FCF_TITLEBAR, nullptr, PM_NOCOLOR, PM_NOCOLOR},
};
}

const PmDialogDef dialog150 = {150, items, sizeof items / sizeof items[0]};
