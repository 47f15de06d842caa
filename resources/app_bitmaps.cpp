// The main frame's icon (ID_MAIN_WINDOW) and the About picture (IDB_ABOUT), as XPM images.
#include "resources/ids.h"
#include "resources/resource_parts.h"

#include "resources/bitmaps/about.xpm"
#include "resources/bitmaps/icon.xpm"

const PmBitmapDef appBitmaps[] = {
    {ID_MAIN_WINDOW, iconMain},
    {IDB_ABOUT, aboutPicture},
};
const ULONG appBitmapCount = sizeof appBitmaps / sizeof appBitmaps[0];
