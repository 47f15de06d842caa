// Icon 1000 of the main frame and the About picture 101, as XPM images.
#include "resources/ids.h"
#include "resources/resource_parts.h"

#include "resources/bitmaps/about_101.xpm"
#include "resources/bitmaps/icon_1000.xpm"

const PmBitmapDef appBitmaps[] = {
    {ID_MAIN_WINDOW, iconMain},
    {IDB_ABOUT, aboutPicture},
};
const ULONG appBitmapCount = sizeof appBitmaps / sizeof appBitmaps[0];
